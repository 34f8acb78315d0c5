// The camera shake: offsets while it runs, a restart by a second merge, the full screen after it,
// and the shake controller on the scene's main camera.
#include <gtest/gtest.h>

#include "board/sxjkz.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "tests/support/game_scene.h"

namespace game {
namespace {

constexpr eng::Rect kFull{0, 0, 1, 1};

class FeelShakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sxjkz::reset();
    eng::Time::reset();
    eng::Random::seed(7);
    eng::GameObject& o = scene_.create("Main Camera");
    camera_ = &o.add_component<eng::Camera>();
    o.add_component<sxjkz>();
    frames(1);
  }
  void TearDown() override { sxjkz::reset(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      eng::Time::tick();
      scene_.update();
    }
  }
  // Frames run until the shake has ended (at most `limit`).
  int frames_until_still(int limit) {
    int n = 0;
    while (sxjkz::zd && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }

  eng::Scene scene_;
  eng::Camera* camera_ = nullptr;
};

TEST_F(FeelShakeTest, StartSetsTheShakeValues) {
  sxjkz::kszd();
  EXPECT_TRUE(sxjkz::zd);
  EXPECT_FLOAT_EQ(sxjkz::fps, 30);
  EXPECT_FLOAT_EQ(sxjkz::shakeTime, 0.15f);
  EXPECT_FLOAT_EQ(sxjkz::shakeLevel, 2.7f);
  EXPECT_FLOAT_EQ(sxjkz::frameTime, 0.02f);
  EXPECT_FLOAT_EQ(sxjkz::shakeDelta, 0.01f);
}

TEST_F(FeelShakeTest, OffsetsStayInTheirRangeAndTheViewportIsExactlyFullAfterwards) {
  sxjkz::kszd();
  int moved = 0;
  while (sxjkz::zd) {
    frames(1);
    const eng::Rect v = camera_->viewport;
    EXPECT_EQ(v.w, 1);
    EXPECT_EQ(v.h, 1);
    // shakeDelta × (2.7 r − 1) for r in [0, 1]
    EXPECT_GE(v.x, -0.01f);
    EXPECT_LE(v.x, 0.017f + 1e-6f);
    EXPECT_GE(v.y, -0.01f);
    EXPECT_LE(v.y, 0.017f + 1e-6f);
    if (!(v == kFull)) ++moved;
  }
  EXPECT_GT(moved, 0);
  EXPECT_EQ(camera_->viewport, kFull);
  // Nothing moves once it has ended.
  frames(30);
  EXPECT_EQ(camera_->viewport, kFull);
}

TEST_F(FeelShakeTest, TheOffsetChangesOnlyOnceMoreThanAThirtiethOfASecondHasPassed) {
  sxjkz::kszd();
  sxjkz::shakeTime = 10;  // a long shake, to count changes over one second
  int changes = 0;
  eng::Rect last = camera_->viewport;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    if (!(camera_->viewport == last)) ++changes;
    last = camera_->viewport;
  }
  // Two frames at 60 per second make exactly 1/30 s, which does not exceed it: a new offset
  // comes every third frame (the first one at once, the start value 0.02 being near).
  EXPECT_EQ(changes, 20);
}

TEST_F(FeelShakeTest, ASecondMergeRestartsTheShakeWhichEndsItsFullTimeAfterIt) {
  const float dt = eng::Time::delta_time();
  sxjkz::kszd();
  const int full = frames_until_still(1000);  // one shake on its own
  sxjkz::kszd();
  frames(6);  // 0.1 s later
  ASSERT_TRUE(sxjkz::zd);
  sxjkz::kszd();
  const int after_second = frames_until_still(1000);
  EXPECT_EQ(after_second, full);
  EXPECT_NEAR(static_cast<float>(after_second) * dt, 0.15f, dt);
  EXPECT_EQ(camera_->viewport, kFull);
}

TEST_F(FeelShakeTest, AShakeWithoutACameraRunsOutQuietly) {
  eng::Scene other;
  other.create("nothing").add_component<sxjkz>();
  sxjkz::kszd();
  for (int i = 0; i < 20; ++i) {
    eng::Time::tick();
    other.update();
  }
  EXPECT_FALSE(sxjkz::zd);
}

class FeelShakeSceneTest : public test::GameSceneTest {};

TEST_F(FeelShakeSceneTest, TheMainCameraCarriesTheShake) {
  load();
  eng::Camera* cam = eng::Camera::main();
  ASSERT_NE(cam, nullptr);
  sxjkz* shake = cam->game_object().get_component<sxjkz>();
  ASSERT_NE(shake, nullptr);
  EXPECT_EQ(shake->sxj, cam);
  sxjkz::kszd();
  frames(3);
  EXPECT_FALSE(cam->viewport == kFull);
  frames(10);
  EXPECT_EQ(cam->viewport, kFull);
}

}  // namespace
}  // namespace game
