// Transforms: cached world values, re-parenting, sibling order, deactivation.
#include <stdexcept>

#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::Vec2;

using TransformTest = EngineTest;

TEST_F(TransformTest, WorldValuesFollowEveryAncestorChange) {
  GameObject& a = make("a");
  GameObject& b = make("b", &a);
  GameObject& c = make("c", &b);
  c.transform().set_local_position({10, 0});
  // This read fills the cache before any ancestor changes. Without it, the checks below would pass
  // even if stale values were never invalidated.
  EXPECT_EQ(c.transform().position(), Vec2(10, 0));  // cached now
  a.transform().set_local_scale(2);
  b.transform().set_local_position({5, 5});
  // b now sits at 2 × (5,5) = (10,10) in the world, and c's local (10,0) is doubled by a's scale:
  // (10 + 20, 10 + 0).
  EXPECT_EQ(c.transform().position(), Vec2(30, 10));
  EXPECT_EQ(c.transform().lossy_scale(), Vec2(2, 2));
  // A change high up after the lower levels were cached again still reaches the bottom.
  a.transform().set_local_position({100, 0});
  EXPECT_EQ(c.transform().position(), Vec2(130, 10));
  c.transform().set_position({0, 0});
  // The setter works back through the parent: b is at (110,10) with world scale 2, so (0 − 110) /
  // 2 = −55 and (0 − 10) / 2 = −5.
  EXPECT_EQ(c.transform().local_position(), Vec2(-55, -5));
  c.transform().set_size({50, 20});
  const eng::Rect r = c.transform().world_rect();
  // The rect is centred on the position and uses the world scale: 50×20 becomes 100×40, starting
  // half of that to the left and above.
  EXPECT_EQ(r, (eng::Rect{-50, -20, 100, 40}));
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalOnes) {
  GameObject& from = make("from");
  GameObject& to = make("to");
  from.transform().set_local_position({100, 0});
  to.transform().set_local_position({0, 50});
  to.transform().set_local_scale(2);
  GameObject& kept = make("kept", &from);
  GameObject& local = make("local", &from);
  kept.transform().set_local_position({10, 10});
  local.transform().set_local_position({10, 10});
  kept.transform().set_parent(&to.transform());
  local.transform().set_parent(&to.transform(), false);
  // Both children start at world (110,10). The default call keeps that place and the scale of 1
  // although the new parent doubles; passing false keeps local (10,10) instead, which lands at (0
  // + 20, 50 + 20).
  EXPECT_EQ(kept.transform().position(), Vec2(110, 10));
  EXPECT_EQ(kept.transform().lossy_scale(), Vec2(1, 1));
  EXPECT_EQ(local.transform().local_position(), Vec2(10, 10));
  EXPECT_EQ(local.transform().position(), Vec2(20, 70));
  kept.transform().set_parent(nullptr);
  EXPECT_EQ(kept.parent(), nullptr);
  EXPECT_EQ(kept.transform().position(), Vec2(110, 10));
  EXPECT_EQ(kept.path(), "kept");
}

TEST_F(TransformTest, SetParentRefusesLoopsAndDestroyedParents) {
  GameObject& a = make("a");
  GameObject& b = make("b", &a);
  EXPECT_THROW(a.transform().set_parent(&b.transform()), std::logic_error);
  EXPECT_THROW(a.transform().set_parent(&a.transform()), std::logic_error);
  GameObject& gone = make("gone");
  scene.destroy(gone);
  // Unlike a loop, a destroyed parent raises no exception: the call is ignored and b stays under
  // a.
  b.transform().set_parent(&gone.transform());
  EXPECT_EQ(b.parent(), &a);
  // The same parent again leaves the order alone.
  GameObject& c = make("c", &a);
  // Were this handled as a real move, b would be appended behind c and the two indices below would
  // swap.
  b.transform().set_parent(&a.transform());
  EXPECT_EQ(b.transform().sibling_index(), 0);
  EXPECT_EQ(c.transform().sibling_index(), 1);
}

TEST_F(TransformTest, SiblingIndexIsDrawOrder) {
  GameObject& p = make("p");
  for (const char* n : {"a", "b", "c", "d"}) make(n, &p);
  auto order = [&] {
    std::string s;
    for (auto& ch : p.children()) s += ch->name();
    return s;
  };
  // The rows run in sequence on the same children, so each expectation starts from the previous
  // order. The index counts after the child is taken out: "abcd" without a is "bcd", and a at 2
  // gives "bcad". 99 and −5 are clamped to the last and first place.
  const struct {
    const char* who;
    int index;
    const char* expect;
  } cases[] = {{"a", 2, "bcad"}, {"d", 0, "dbca"}, {"b", 99, "dcab"}, {"c", -5, "cdab"}};
  for (auto& k : cases) {
    p.find_child(k.who)->transform().set_sibling_index(k.index);
    EXPECT_EQ(order(), k.expect) << k.who << " -> " << k.index;
  }
  p.find_child("c")->transform().set_as_last_sibling();
  EXPECT_EQ(order(), "dabc");
  p.find_child("b")->transform().set_as_first_sibling();
  EXPECT_EQ(order(), "bdac");
}

TEST_F(TransformTest, MovingUnderAnInactiveParentCountsAsDeactivation) {
  GameObject& shelf = make("shelf");
  shelf.set_active(false);
  GameObject& item = make("item");
  int disabled = 0;
  item.add_component<Hook>().on_disabled = [&] { ++disabled; };
  item.transform().set_parent(&shelf.transform());
  EXPECT_EQ(disabled, 1);
  EXPECT_FALSE(item.active_in_hierarchy());
  // Only the hierarchy state changed; the item's own flag stays set.
  EXPECT_TRUE(item.active_self());
}

TEST_F(TransformTest, DeactivationTellsOnlyThoseThatWereActive) {
  GameObject& a = make("a");
  GameObject& b = make("b", &a);
  GameObject& c = make("c", &a);
  int told_b = 0, told_c = 0;
  b.add_component<Hook>().on_disabled = [&] { ++told_b; };
  c.add_component<Hook>().on_disabled = [&] { ++told_c; };
  // c goes inactive first and is told then. Switching a off afterwards reaches only b, and
  // repeating that call changes nothing, so both counts stay at 1.
  c.set_active(false);
  a.set_active(false);
  a.set_active(false);
  EXPECT_EQ(told_b, 1);
  EXPECT_EQ(told_c, 1);
}

}  // namespace
}  // namespace enginetest
