// Physics2D: the grid answers exactly as a plain scan over all colliders would.
#include <algorithm>
#include <optional>

#include "engine/physics2d.h"
#include "engine/random.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::Collider2D;
using eng::GameObject;
using eng::Vec2;

constexpr std::uint32_t kAll = 0xffffffffu;

class PhysicsTest : public EngineTest {
 protected:
  Collider2D& box(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = make(name, parent);
    o.transform().set_local_position(pos);
    auto& c = o.add_component<Collider2D>();
    c.size = size;
    all.push_back(&c);
    return c;
  }
  eng::Physics2D& physics() { return scene.physics(); }

  // The plain scan that the grid must agree with: registration order, every collider looked at.
  static bool usable(const Collider2D* c, std::uint32_t mask) {
    return (mask & (1u << c->game_object().layer())) && c->enabled() && c->game_object().active_in_hierarchy();
  }
  Collider2D* scan_point(Vec2 p, std::uint32_t mask) const {
    for (Collider2D* c : all)
      if (usable(c, mask) && c->world_box().contains(p)) return c;
    return nullptr;
  }

  std::vector<Collider2D*> scan_line(Vec2 a, Vec2 b, std::uint32_t mask) const {
    std::vector<std::pair<float, Collider2D*>> hits;
    for (Collider2D* c : all)
      if (usable(c, mask))
        if (auto t = eng::segment_enters(a, b, c->world_box())) hits.push_back({*t, c});
    std::stable_sort(hits.begin(), hits.end(), [](auto& x, auto& y) { return x.first < y.first; });
    std::vector<Collider2D*> out;
    for (auto& h : hits) out.push_back(h.second);
    return out;
  }
  std::vector<Collider2D*> grid_line(Vec2 a, Vec2 b, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    for (auto& h : physics().linecast_all(a, b, mask)) out.push_back(h.collider);
    return out;
  }
  // Returns how many answers were not empty, so a test can tell it asked real questions.
  int expect_agreement(Vec2 p, Vec2 q, std::uint32_t mask) {
    EXPECT_EQ(physics().overlap_point(p, mask), scan_point(p, mask)) << "point " << p.x << "," << p.y;
    const auto want = scan_line(p, q, mask);
    EXPECT_EQ(grid_line(p, q, mask), want) << "line " << p.x << "," << p.y << " -> " << q.x << "," << q.y;
    const auto first = physics().linecast(p, q, mask);
    EXPECT_EQ(first ? first->collider : nullptr, want.empty() ? nullptr : want.front());
    return (scan_point(p, mask) != nullptr) + !want.empty();
  }

  std::vector<Collider2D*> all;
};

TEST_F(PhysicsTest, GridAgreesWithAPlainScanEverywhere) {
  eng::Random::seed(7);
  auto coord = [](float span) {
    // Half the values land exactly on cell lines (multiples of 64), the rest anywhere.
    const float v = eng::Random::range(-span, span);
    return eng::Random::value() < 0.5f ? std::round(v / 64) * 64 : v;
  };
  const int layer_b = eng::Layers::id("PhysicsTestB");
  for (int i = 0; i < 300; ++i) {
    const float span = i % 10 == 0 ? 12000.0f : 1500.0f;  // some far beyond the grid
    const float w = i % 50 == 0 ? 20000.0f : std::round(eng::Random::range(0, 4)) * 64;
    Collider2D& c =
        box("b" + std::to_string(i), {coord(span), coord(span)}, {w, std::round(eng::Random::range(0, 4)) * 64});
    if (i % 7 == 0) c.game_object().set_layer(layer_b);
    if (i % 11 == 0) c.set_enabled(false);
    if (i % 13 == 0) c.game_object().set_active(false);
  }
  const std::uint32_t masks[] = {kAll, 1u, 1u << layer_b};
  int answers = 0;
  auto ask = [&] {
    for (int i = 0; i < 300; ++i) {
      const float span = i % 4 == 0 ? 15000.0f : 1600.0f;
      Vec2 p{coord(span), coord(span)}, q{coord(span), coord(span)};
      if (i % 9 == 0) q.x = p.x;  // straight up or down a cell line
      if (i % 9 == 1) q.y = p.y;
      if (i % 17 == 0) q = p;  // a point-sized segment
      answers += expect_agreement(p, q, masks[i % 3]);
    }
  };
  ask();
  // Then a third of them move (and some grow) between queries, as blocks do.
  for (std::size_t i = 0; i < all.size(); i += 3) {
    all[i]->transform().set_local_position({coord(1500), coord(1500)});
    if (i % 2 == 0) all[i]->set_size({all[i]->size.x + 64, all[i]->size.y});
  }
  ask();
  EXPECT_GT(answers, 300);
}

TEST_F(PhysicsTest, FirstRegisteredWinsAmongOverlappingBoxes) {
  Collider2D& under = box("under", {0, 0}, {200, 200});
  box("over", {10, 10}, {200, 200});
  EXPECT_EQ(physics().overlap_point({20, 20}, kAll), &under);
  // Moving it re-files it but does not change who came first.
  under.transform().set_local_position({5, 5});
  EXPECT_EQ(physics().overlap_point({20, 20}, kAll), &under);
  auto hits = physics().linecast_all({-500, 20}, {500, 20}, kAll);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, &under);
  EXPECT_FLOAT_EQ(hits[0].distance, 405);
  EXPECT_EQ(hits[0].point, Vec2(-95, 20));
}

TEST_F(PhysicsTest, MovingAParentMovesEveryColliderBelowIt) {
  GameObject& board = make("board");
  std::vector<Collider2D*> blocks;
  for (int i = 0; i < 10; ++i)
    blocks.push_back(&box("k" + std::to_string(i), {i * 150.0f - 700, 0}, {140, 140}, &board));
  EXPECT_EQ(physics().overlap_point({-700, 0}, kAll), blocks[0]);
  board.transform().set_local_position({0, 900});
  EXPECT_EQ(physics().overlap_point({-700, 0}, kAll), nullptr);
  EXPECT_EQ(physics().overlap_point({-700, 900}, kAll), blocks[0]);
  board.transform().set_local_scale(0.5f);
  EXPECT_EQ(physics().overlap_point({-350 + 30, 900}, kAll), blocks[0]);
  EXPECT_EQ(physics().overlap_point({-314, 900}, kAll), nullptr);  // between blocks 0 and 1
  expect_agreement({-2000, 900}, {2000, 900}, kAll);
}

TEST_F(PhysicsTest, IgnoresDisabledInactiveAndDestroyedColliders) {
  GameObject& lane = make("lane");
  Collider2D& a = box("a", {0, 0}, {100, 100}, &lane);
  Collider2D& b = box("b", {0, 0}, {100, 100});
  Collider2D& c = box("c", {0, 0}, {100, 100});
  lane.set_active(false);  // a's parent is off
  b.set_enabled(false);
  EXPECT_EQ(physics().overlap_point({0, 0}, kAll), &c);
  // Destroyed inside a frame: the very next query of that frame no longer finds it.
  Collider2D* found = &c;
  make("game").add_component<Hook>().on_update = [&] {
    scene.destroy(c.game_object());
    found = physics().overlap_point({0, 0}, kAll);
    EXPECT_FALSE(physics().linecast({-200, 0}, {200, 0}, kAll));
  };
  step();
  EXPECT_EQ(found, nullptr);
  lane.set_active(true);
  EXPECT_EQ(physics().overlap_point({0, 0}, kAll), &a);
  // A moved destroyed object is not filed again.
  EXPECT_EQ(physics().size(), 2u);
}

TEST_F(PhysicsTest, LayerMaskSelects) {
  Collider2D& plain = box("plain", {0, 0}, {100, 100});
  Collider2D& wall = box("wall", {0, 0}, {100, 100});
  wall.game_object().set_layer(eng::Layers::id("PhysicsTestWall"));
  EXPECT_EQ(physics().overlap_point({0, 0}, eng::Layers::mask("PhysicsTestWall")), &wall);
  EXPECT_EQ(physics().overlap_point({0, 0}, eng::Layers::mask("Default")), &plain);
  EXPECT_EQ(physics().overlap_point({0, 0}, eng::Layers::mask("PhysicsTestNothing")), nullptr);
}

TEST_F(PhysicsTest, BoxChangesAfterTheFirstQueryTakeEffect) {
  Collider2D& c = box("c", {0, 0}, {100, 100});
  EXPECT_EQ(physics().overlap_point({300, 0}, kAll), nullptr);
  c.set_size({800, 100});
  EXPECT_EQ(physics().overlap_point({300, 0}, kAll), &c);
  c.set_offset({1000, 0});
  EXPECT_EQ(physics().overlap_point({300, 0}, kAll), nullptr);
  EXPECT_EQ(physics().overlap_point({1300, 0}, kAll), &c);
}

TEST_F(PhysicsTest, SmallStepsWithinTheSameCellsMoveTheBoxExactly) {
  // A block creeping down a board by a few units per frame, as the board does during play: most
  // steps keep it in the cells it was filed in, a few cross a cell line.
  GameObject& board = make("board");
  Collider2D& block = box("block", {20, 30}, {184, 180}, &board);
  box("still", {400, 30}, {184, 180}, &board);
  for (int frame = 0; frame < 60; ++frame) {
    SCOPED_TRACE(frame);
    board.transform().set_local_position({0, -7.5f * static_cast<float>(frame)});
    const eng::Rect r = block.world_box();
    EXPECT_EQ(physics().overlap_point({r.x + 1, r.y + 0.5f}, kAll), &block);         // just inside the bottom
    EXPECT_EQ(physics().overlap_point({r.x + 1, r.y - 0.5f}, kAll), nullptr);        // just below it
    EXPECT_EQ(physics().overlap_point({r.x + 1, r.y + r.h + 0.5f}, kAll), nullptr);  // just above it
    expect_agreement({r.x - 100, r.y + 3}, {r.x + 700, r.y + 3}, kAll);
  }
}

// A collision space (a board whose blocks are filed in its own coordinates) answers as the plain
// scan does however the board, the blocks on it and the boxes beside it move, scale and change
// hands; and among boxes of the board and of the world the first registered still wins.
TEST_F(PhysicsTest, SpaceAgreesWithAPlainScanWhileItMoves) {
  eng::Random::seed(11);
  GameObject& board = make("board");
  physics().add_space(board, 128);
  GameObject& row = make("row", &board);  // blocks deeper below the board's origin too
  std::vector<Collider2D*> on_board;
  auto lattice = [](int i) {
    return Vec2{-368.0f + 184.0f * static_cast<float>(i % 5), 180.0f * static_cast<float>(i / 5)};
  };
  for (int i = 0; i < 40; ++i)
    on_board.push_back(&box("k" + std::to_string(i), lattice(i), {184, 180}, i % 3 ? &board : &row));
  for (int i = 0; i < 20; ++i)
    box("w" + std::to_string(i), {eng::Random::range(-900, 900), eng::Random::range(-900, 2000)}, {150, 150});
  int answers = 0;
  auto ask = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const Vec2 p{eng::Random::range(-1200, 1200), eng::Random::range(-2500, 4000)};
      // Half the points on the blocks' edges and centres as the board sees them, where rounding bites.
      const Collider2D* k = on_board[static_cast<std::size_t>(i) % on_board.size()];
      const eng::Rect r = k->world_box();
      const Vec2 edge = i % 2 ? Vec2{r.x, r.y + r.h / 2} : Vec2{r.x + r.w / 2, r.y + r.h};
      const Vec2 q = i % 4 < 2 ? edge : p;
      answers += expect_agreement(q, {q.x + eng::Random::range(-600, 600), q.y + eng::Random::range(-600, 600)}, kAll);
    }
  };
  ask(100);
  for (int step = 0; step < 40; ++step) {
    SCOPED_TRACE(step);
    // The board slides (by fractions, as the play loop moves it) and now and then scales.
    board.transform().set_local_position({step % 7 == 0 ? 50.0f : 0.0f, -7.3f * static_cast<float>(step) - 0.01f});
    if (step % 10 == 5) board.transform().set_local_scale(step % 20 == 5 ? 0.5f : 1.0f);
    if (step % 13 == 12) row.transform().set_local_position({0, 37.5f});
    // A few blocks rise or fall on it, one leaves it and comes back, one grows.
    Collider2D& mover = *on_board[static_cast<std::size_t>(step) % on_board.size()];
    mover.transform().set_position(mover.transform().position() + Vec2{0, step % 2 ? 120.0f : -60.0f});
    if (step % 8 == 3) mover.transform().set_parent(nullptr);
    if (step % 8 == 7) mover.transform().set_parent(&board.transform());
    if (step % 9 == 4) mover.set_size({mover.size.x, mover.size.y + 40});
    ask(25);
  }
  EXPECT_GT(answers, 1000);
}

TEST_F(PhysicsTest, SpaceWithoutExtentOrOriginStillAgrees) {
  GameObject& board = make("board");
  physics().add_space(board, 128);
  Collider2D& a = box("a", {100, 0}, {50, 50}, &board);
  box("b", {300, 0}, {50, 50});
  expect_agreement({-500, 0}, {500, 0}, kAll);
  board.transform().set_local_scale(Vec2{0, 1});  // flat: its blocks shrink to a line at its origin
  expect_agreement({0, 0}, {0, 10}, kAll);
  expect_agreement({-500, 0}, {500, 0}, kAll);
  board.transform().set_local_scale(1.0f);
  EXPECT_EQ(physics().overlap_point({100, 0}, kAll), &a);
  // The space ends with its object; what was below it went with it, and nothing else changes.
  scene.destroy(board);
  std::erase(all, &a);
  step();
  EXPECT_EQ(physics().overlap_point({100, 0}, kAll), nullptr);
  expect_agreement({-500, 0}, {500, 0}, kAll);
  EXPECT_FALSE(physics().is_space(make("next")));
}

TEST_F(PhysicsTest, AnyHitAnswersWhetherAnAcceptedBoxLiesOnTheLine) {
  GameObject& board = make("board");
  physics().add_space(board, 128);
  box("plain", {0, 0}, {100, 100}, &board);
  Collider2D& wanted = box("wanted", {400, 0}, {100, 100}, &board);
  auto is_wanted = [](const Collider2D& c) { return c.game_object().name() == "wanted"; };
  EXPECT_TRUE(physics().linecast_any({-600, 0}, {600, 0}, kAll, is_wanted));
  EXPECT_FALSE(physics().linecast_any({-600, 0}, {200, 0}, kAll, is_wanted));  // stops short of it
  wanted.set_enabled(false);
  EXPECT_FALSE(physics().linecast_any({-600, 0}, {600, 0}, kAll, is_wanted));
  EXPECT_TRUE(physics().linecast_any({-600, 0}, {600, 0}, kAll, [](const Collider2D&) { return true; }));
}

TEST_F(PhysicsTest, LineCastStopsAtTheNearestAcrossManyCells) {
  std::vector<Collider2D*> column;
  for (int i = 0; i < 12; ++i) column.push_back(&box("k" + std::to_string(i), {0, i * 300.0f - 1500}, {100, 100}));
  auto up = physics().linecast({0, -3000}, {0, 100000}, kAll);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->collider, column[0]);
  auto down = physics().linecast({0, 100000}, {0, -3000}, kAll);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider, column[11]);
  EXPECT_EQ(physics().linecast_all({0, -3000}, {0, 100000}, kAll).size(), 12u);
}

}  // namespace
}  // namespace enginetest

namespace {

TEST(SegmentEnters, EntryFractionsOfATable) {
  const eng::Rect box{0, 0, 100, 100};
  struct Case {
    eng::Vec2 a, b;
    std::optional<float> t;
  } cases[] = {
      {{50, 50}, {500, 50}, 0.0f},     // starts inside
      {{-100, 50}, {100, 50}, 0.5f},   // enters halfway
      {{50, -100}, {50, 300}, 0.25f},  // straight up
      {{-100, 200}, {300, 200}, {}},   // passes above
      {{-100, 50}, {-10, 50}, {}},     // stops short
      {{100, 100}, {200, 200}, 0.0f},  // touches the corner
  };
  for (const Case& c : cases) {
    const auto t = eng::segment_enters(c.a, c.b, box);
    ASSERT_EQ(t.has_value(), c.t.has_value()) << c.a.x << "," << c.a.y;
    if (t) {
      EXPECT_FLOAT_EQ(*t, *c.t);
    }
  }
}

}  // namespace
