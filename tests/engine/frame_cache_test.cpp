// What the frame pass remembers between questions — component lookups, "active in the
// hierarchy", the list of components a frame walks — must follow every change of the tree.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics2d.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::GameObject;

using FrameCacheTest = EngineTest;

// A second kind of component, to ask for one type among several.
class CachedMarker : public eng::Component {};

TEST_F(FrameCacheTest, ComponentLookupsFollowAddsAndRemovals) {
  GameObject& o = make("o");
  EXPECT_EQ(o.get_component<Hook>(), nullptr);  // a remembered "none" …
  auto& first = o.add_component<Hook>();
  EXPECT_EQ(o.get_component<Hook>(), &first);  // … is forgotten by the add
  auto& marker = o.add_component<CachedMarker>();
  auto& second = o.add_component<Hook>();
  EXPECT_EQ(o.get_component<CachedMarker>(), &marker);
  EXPECT_EQ(o.get_component<eng::Component>(), &first);  // a base type: the first that is one
  o.remove_component(first);
  EXPECT_EQ(o.get_component<Hook>(), &second);
  EXPECT_EQ(o.get_component<eng::Component>(), &marker);
  o.remove_component(marker);
  EXPECT_EQ(o.get_component<CachedMarker>(), nullptr);
  EXPECT_EQ(o.get_component<eng::Collider2D>(), nullptr);
  auto& box = o.add_component<eng::Collider2D>();
  EXPECT_EQ(o.get_component<eng::Collider2D>(), &box);
  scene.reclaim();
}

// Every change that can end an object's activity, made after the object was last seen active.
struct Ending {
  const char* what;
  std::function<void(eng::Scene&, GameObject& top, GameObject& mid, GameObject& shelf)> change;
};

TEST_F(FrameCacheTest, ActiveInTheHierarchyFollowsEveryWayOfEndingIt) {
  const std::vector<Ending> endings{
      {"top deactivated", [](eng::Scene&, GameObject& top, GameObject&, GameObject&) { top.set_active(false); }},
      {"middle deactivated", [](eng::Scene&, GameObject&, GameObject& mid, GameObject&) { mid.set_active(false); }},
      {"middle moved under an inactive object",
       [](eng::Scene&, GameObject&, GameObject& mid, GameObject& shelf) {
         mid.transform().set_parent(&shelf.transform());
       }},
      {"top destroyed", [](eng::Scene& s, GameObject& top, GameObject&, GameObject&) { s.destroy(top); }},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.what);
    GameObject& shelf = make("shelf");
    shelf.set_active(false);
    GameObject& top = make("top");
    GameObject& mid = make("mid", &top);
    GameObject& leaf = make("leaf", &mid);
    ASSERT_TRUE(leaf.active_in_hierarchy());  // seen active: the note is taken
    ASSERT_TRUE(mid.active_in_hierarchy());
    e.change(scene, top, mid, shelf);
    EXPECT_FALSE(leaf.active_in_hierarchy());
    EXPECT_FALSE(mid.active_in_hierarchy());
    scene.destroy(shelf);
    if (!top.destroyed()) scene.destroy(top);
    scene.reclaim();
  }
}

TEST_F(FrameCacheTest, ActiveAgainOnceTheCauseIsUndone) {
  GameObject& top = make("top");
  GameObject& leaf = make("leaf", &make("mid", &top));
  top.set_active(false);
  EXPECT_FALSE(leaf.active_in_hierarchy());  // a "no" is never remembered …
  top.set_active(true);
  EXPECT_TRUE(leaf.active_in_hierarchy());  // … so coming back needs no epoch change
}

// Records "<name>" for each update of the components it is given.
class FrameListTest : public EngineTest {
 protected:
  Hook& hook(GameObject& o) {
    auto& h = o.add_component<Hook>();
    h.on_update = [this, &o] { calls += o.name(); };
    return h;
  }
  std::string frame() {
    calls.clear();
    step();
    return calls;
  }
  std::string calls;
};

TEST_F(FrameListTest, TheFrameFollowsEveryChangeOfTheTreeBetweenFrames) {
  GameObject& a = make("a");
  GameObject& b = make("b");
  hook(a);
  Hook& hb = hook(b);
  EXPECT_EQ(frame(), "ab");
  EXPECT_EQ(frame(), "ab");  // nothing changed: the same list again
  GameObject& c = make("c", &a);
  hook(c);
  EXPECT_EQ(frame(), "acb");  // a new object
  b.transform().set_as_first_sibling();
  EXPECT_EQ(frame(), "bac");  // reordered
  a.set_active(false);
  EXPECT_EQ(frame(), "b");  // deactivated, with what is below
  a.set_active(true);
  EXPECT_EQ(frame(), "bac");  // and back
  c.transform().set_parent(&b.transform());
  EXPECT_EQ(frame(), "bca");  // moved to another parent
  hook(a);
  EXPECT_EQ(frame(), "bcaa");  // a component added
  b.remove_component(hb);
  EXPECT_EQ(frame(), "caa");  // a component removed
  scene.destroy(b);
  EXPECT_EQ(frame(), "aa");  // destroyed, with what is below
}

TEST_F(FrameListTest, ChangesInsideAFrameShowInTheSameOrNextFrameAsBefore) {
  GameObject& a = make("a");
  GameObject& b = make("b");
  hook(b);
  bool once = true;
  a.add_component<Hook>().on_update = [&] {
    if (!once) return;
    once = false;
    b.set_active(false);  // takes effect at once
    hook(make("late"));   // starts next frame
  };
  EXPECT_EQ(frame(), "");
  b.set_active(true);
  EXPECT_EQ(frame(), "blate");
}

}  // namespace
}  // namespace enginetest
