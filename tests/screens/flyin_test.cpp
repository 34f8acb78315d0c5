// The reward fly-in opened through xt::jpxs: its grow, hold and fly phases, landing and the one
// callback; the mirror landing when the target lies behind the travel direction; a start straight
// above or below the target; rewards started together popping side by side rather than on top of
// each other; and the targets and trails of each reward kind on the game screen.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "board/yxjmkz.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/particle_system.h"
#include "engine/widgets.h"
#include "screens/jljmkz.h"
#include "tests/screens/dialog_overlay_fixture.h"
#include "tests/support/game_scene.h"

namespace game {
namespace {

// Where a fly-in stood when it called back, and how often it did.
struct Landing {
  int calls = 0;
  std::optional<eng::Vec2> at;
};

// Starts a fly-in and returns its controller; the callback records its landing.
jljmkz* start(eng::Vec2 from, int sl, const std::string& p, Landing& l, eng::GameObject& root) {
  xt::jpxs(
      from, sl, [&l] { ++l.calls; }, p);
  jljmkz* f = root.children().back()->get_component<jljmkz>();
  // The landing place: read from the fly-in itself at the moment it calls back.
  f->sj.add([&l, f] { l.at = f->mtr->position(); });
  return f;
}

// Runs frames until the fly-in has landed (at most ten seconds).
template <class Fixture>
int run_until_landed(Fixture& t, const Landing& l) {
  int n = 0;
  while (l.calls == 0 && n < 600) {
    t.frames(1);
    ++n;
  }
  return n;
}

class FlyinTest : public test::OverlayTest {
 public:
  using OverlayTest::frames;
};

TEST_F(FlyinTest, GrowsHoldsWithItsCountThenFliesLandsAndCallsBackOnce) {
  Landing l;
  // No game screen: the target is the origin; start below-left of it.
  jljmkz* f = start({-300, -400}, 5, "zs", l, *root_);
  EXPECT_EQ(f->zt, 1);
  EXPECT_EQ(f->transform().local_scale(), (eng::Vec2{0, 0}));
  EXPECT_EQ(f->transform().position(), (eng::Vec2{-300, -400}));
  EXPECT_EQ(f->slwz->text, "+5");
  ASSERT_EQ(f->jpbj->child_count(), 1);
  EXPECT_EQ(f->jpbj->child(0).name(), "zs");
  EXPECT_FLOAT_EQ(f->a, 400.0f / (300.0f * 300.0f));

  int grow = 0;
  while (f->zt == 1) {
    frames(1);
    ++grow;
  }
  EXPECT_EQ(grow, 16);  // 5 per second up to 1.3: 0.26 s
  EXPECT_GE(f->transform().local_scale().x, 1.3f);
  int hold = 0;
  while (f->zt == 2) {
    EXPECT_EQ(f->slwz->text, "+5");
    EXPECT_EQ(f->transform().position(), (eng::Vec2{-300, -400}));
    frames(1);
    ++hold;
  }
  EXPECT_NEAR(hold, 40, 1);  // from about 1.33 down to 1.0 at 0.5 per second: about 0.67 s
  EXPECT_EQ(f->slwz->text, "");

  run_until_landed(*this, l);
  EXPECT_EQ(l.calls, 1);
  ASSERT_TRUE(l.at);
  EXPECT_LE(eng::Vec2::distance(*l.at, {0, 0}), 10.0f + 1e-3f);
  EXPECT_EQ(overlays(), 0);
  frames(30);
  EXPECT_EQ(l.calls, 1);
}

TEST_F(FlyinTest, FollowsTheParabolaAtFiveHundredUnitsPerSecond) {
  Landing l;
  jljmkz* f = start({-400, -600}, 1, "jb", l, *root_);
  while (f->zt != 3) frames(1);
  frames(30);  // half a second of flight
  const float dt = eng::Time::delta_time();
  const float xx = 30 * dt * 500;
  EXPECT_NEAR(f->xx, xx, 1e-2f);
  const eng::Vec2 p = f->transform().position();
  EXPECT_NEAR(p.x, -400 + xx, 1e-2f);
  EXPECT_NEAR(p.y, -600 + 600.0f / (400.0f * 400.0f) * xx * xx, 1e-2f);
}

TEST_F(FlyinTest, ATargetBehindTheTravelDirectionIsReachedInHeightAtTheMirrorPlace) {
  Landing l;
  // Coins travel to the right; the target (the origin) lies up and to the left of the start.
  start({300, -400}, 10, "jb", l, *root_);
  run_until_landed(*this, l);
  ASSERT_EQ(l.calls, 1);
  EXPECT_GE(l.at->y, 0.0f);
  EXPECT_NEAR(l.at->y, 0.0f, 25.0f);    // one frame's climb near the top of the path
  EXPECT_NEAR(l.at->x, 600.0f, 10.0f);  // start x − dx
}

TEST_F(FlyinTest, StraightBelowOrAboveTheTargetItFliesStraightAndLands) {
  for (eng::Vec2 from : {eng::Vec2{0, -700}, eng::Vec2{0, 500}}) {
    Landing l;
    jljmkz* f = start(from, 1, "", l, *root_);
    EXPECT_EQ(f->dx, 0);
    const int n = run_until_landed(*this, l);
    ASSERT_EQ(l.calls, 1) << from.y;
    EXPECT_LT(n, 600);
    // On the target, from below or from above (within the landing distance).
    EXPECT_EQ(l.at->x, 0.0f);
    EXPECT_LE(std::fabs(l.at->y), 10.0f);
    EXPECT_EQ(overlays(), 0);
  }
}

TEST_F(FlyinTest, StraightFlightMovesAtFiveHundredUnitsPerSecondTowardTheTarget) {
  Landing l;
  jljmkz* f = start({0, -900}, 1, "", l, *root_);
  while (f->zt != 3) frames(1);
  const float y0 = f->transform().position().y;
  frames(30);
  EXPECT_NEAR(f->transform().position().y - y0, 250.0f, 1.0f);
  run_until_landed(*this, l);
  EXPECT_LE(eng::Vec2::distance(*l.at, {0, 0}), 10.0f);
}

TEST_F(FlyinTest, WithoutAnIconTheCountStaysEmptyAndNoTrailShows) {
  Landing l;
  jljmkz* f = start({0, -300}, 7, "", l, *root_);
  EXPECT_EQ(f->slwz->text, "");
  EXPECT_EQ(f->jpbj->child_count(), 0);
  EXPECT_FALSE(f->jbtx->game_object().active_self());
  EXPECT_FALSE(f->zstx->game_object().active_self());
}

// Rewards earned in one frame at one place (endless milestones all start at the centre) pop side
// by side, one stagger step apart, so no count prints over another; each still lands on the
// target and calls back once.
TEST_F(FlyinTest, RewardsStartedTogetherPopSideBySideAndEachLandsOnce) {
  struct Together {
    eng::Vec2 from;
    std::vector<float> xs;  // where each one pops, in the order started
  };
  const float step = jljmkz::kStaggerStep;
  const Together cases[] = {
      {{0, -600}, {0, step, -step, 2 * step, -2 * step}},
      // Near the right edge the next place on the right would leave the screen.
      {{368, -600}, {368, 368 - step, 368 - 2 * step}},
  };
  for (const Together& c : cases) {
    std::vector<Landing> landings(c.xs.size());
    std::vector<jljmkz*> flyins;
    for (Landing& l : landings) flyins.push_back(start(c.from, 10, "jb", l, *root_));
    for (std::size_t i = 0; i < flyins.size(); ++i) {
      EXPECT_EQ(flyins[i]->cswz, (eng::Vec2{c.xs[i], c.from.y})) << c.from.x << " #" << i;
      EXPECT_EQ(flyins[i]->transform().position(), flyins[i]->cswz);
      EXPECT_EQ(flyins[i]->mbd, (eng::Vec2{0, 0}));  // the target stays the counter's
    }
    while (overlays() > 0 && flyins.front()->zt != 3) frames(1);
    for (int n = 0; n < 600 && overlays() > 0; ++n) frames(1);
    EXPECT_EQ(overlays(), 0);
    for (const Landing& l : landings) {
      EXPECT_EQ(l.calls, 1);
      ASSERT_TRUE(l.at);
      EXPECT_GE(l.at->y, -10.0f);  // at the target's height (or on it)
    }
  }
}

// Only a count still showing takes the place: a reward earned while the first one holds moves
// aside, one earned after the first has taken off pops where it was earned.
TEST_F(FlyinTest, APlaceIsFreeAgainOnceItsCountHasFlownOff) {
  Landing first, holding, later;
  jljmkz* a = start({0, -600}, 10, "jb", first, *root_);
  while (a->zt != 2) frames(1);
  jljmkz* b = start({50, -600}, 1, "zs", holding, *root_);
  EXPECT_EQ(b->cswz, (eng::Vec2{50 + jljmkz::kStaggerStep, -600}));
  while (a->zt != 3 || b->zt != 3) frames(1);
  jljmkz* c = start({0, -600}, 1, "zs", later, *root_);
  EXPECT_EQ(c->cswz, (eng::Vec2{0, -600}));
  for (int n = 0; n < 600 && overlays() > 0; ++n) frames(1);
  EXPECT_EQ(first.calls + holding.calls + later.calls, 3);
}

TEST_F(FlyinTest, NoTemplateStartsNothing) {
  yxsj::yzwt.erase("jljm");
  xt::jpxs({0, 0}, 1, {}, "jb");
  EXPECT_EQ(overlays(), 0);
}

// With the game screen: each kind flies to its counter or button, coins and diamonds with their
// trails, the props travelling left and down.
struct KindCase {
  const char* p;
  eng::Vec2 (yxjmkz::*target)() const;
  float fx;
  const char* trail;  // "" for none
};

class FlyinKindTest : public test::GameSceneTest, public ::testing::WithParamInterface<KindCase> {
 public:
  using GameSceneTest::frames;
};

TEST_P(FlyinKindTest, LandsOnItsTargetAndCallsBack) {
  load();
  yxsj::jzzy();
  ASSERT_NE(xt::yxjm, nullptr);
  const KindCase& c = GetParam();
  const eng::Vec2 target = (xt::yxjm->*c.target)();
  Landing l;
  jljmkz* f = start({0, 0}, 3, c.p, l, xt::uihb->game_object());
  EXPECT_EQ(f->mbd, target);
  EXPECT_EQ(f->fx, c.fx);
  for (const char* name : {"jbtx", "zstx"}) {
    eng::ParticleSystem* tx = std::string(name) == "jbtx" ? f->jbtx : f->zstx;
    const bool on = std::string(name) == c.trail;
    EXPECT_EQ(tx->game_object().active_self(), on) << name;
    EXPECT_EQ(tx->is_playing(), on) << name;
  }
  run_until_landed(*this, l);
  ASSERT_EQ(l.calls, 1);
  // It lands on the target, or at the target's height when the path passes it by.
  const bool reached =
      eng::Vec2::distance(*l.at, target) <= 10 || (c.fx > 0 ? l.at->y >= target.y : l.at->y <= target.y);
  EXPECT_TRUE(reached) << l.at->x << "," << l.at->y << " for " << target.x << "," << target.y;
  EXPECT_NEAR(l.at->y, target.y, 40.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FlyinKindTest,
                         ::testing::Values(KindCase{"jb", &yxjmkz::jbtbwz, 1, "jbtx"},
                                           KindCase{"zs", &yxjmkz::zstbwz, 1, "zstx"},
                                           KindCase{"tl", &yxjmkz::tldjwz, -1, ""},
                                           KindCase{"hc", &yxjmkz::hcdjwz, -1, ""}));

}  // namespace
}  // namespace game
