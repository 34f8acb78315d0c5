// The loading screen on the shipped scene: its states, the bar, the sound setting and resources it
// applies, the 1.2-second minimum, and the hand-over to the main menu.
#include <gtest/gtest.h>

#include "core/xt.h"
#include "engine/input.h"
#include "screens/jzjmkz.h"
#include "screens/syjmkz.h"
#include "screens/xyjmkz.h"
#include "tests/screens/menu_scene.h"

namespace game {
namespace {

class LoadingTest : public test::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    load();
    for (YD& y : yxsj::jd->ydlb) y.wc = true;  // the tutorial is behind this player
    xt::xyjm->gb();
    eng::Application::set_target_frame_rate(30);
    jz = xt::jzjm;
    ASSERT_NE(jz, nullptr);
  }
  float fill() const { return jz->jzjdt->fill_amount; }
  jzjmkz* jz = nullptr;
};

TEST_F(LoadingTest, ShowingAsksForLoadingAt60FramesPerSecond) {
  EXPECT_EQ(jz->jzzt, 0);
  jz->xs();
  EXPECT_EQ(jz->jzzt, 1);
  EXPECT_EQ(eng::Application::target_frame_rate(), 60);
  EXPECT_TRUE(shown("jzjm"));
  EXPECT_EQ(place("jzjm"), last_place());
  EXPECT_EQ(fill(), 0.0f);
}

TEST_F(LoadingTest, StaysAtLeastOnePointTwoSecondsWhileTheBarFills) {
  ASSERT_TRUE(yxsj::uiyx.empty());
  jz->xs();
  frames(1);
  EXPECT_GE(jz->jzzt, 2);
  EXPECT_FALSE(yxsj::uiyx.empty());  // resources are loaded in the first step
  frames(3);
  EXPECT_EQ(jz->jzzt, 3);  // the work is done long before the minimum time
  frames(26);              // 0.5 s
  EXPECT_NEAR(fill(), 0.5f, 0.02f);
  frames(40);  // 70 frames: 1.17 s
  EXPECT_EQ(fill(), 1.0f);
  EXPECT_TRUE(shown("jzjm"));
  EXPECT_FALSE(shown("zjm"));
  frames(3);  // past 1.2 s
  EXPECT_FALSE(shown("jzjm"));
  EXPECT_EQ(place("jzjm"), 0);
  EXPECT_FALSE(jz->has_routines());
  EXPECT_EQ(yxsj::kpggcs, 1);  // the splash before it is counted as shown
  // On to the main menu, the sign-in of a new day over it and the coin bar in front of both.
  EXPECT_TRUE(shown("zjm"));
  EXPECT_TRUE(shown("jbxxjm"));
  EXPECT_EQ(place("jbxxjm"), last_place());
  EXPECT_EQ(place("qdjm"), last_place() - 1);
  EXPECT_EQ(place("zjm"), last_place() - 2);
}

TEST_F(LoadingTest, AppliesTheSavedSoundSetting) {
  for (const bool sykg : {true, false}) {
    SCOPED_TRACE(sykg);
    yxsj::jd->sykg = sykg;
    jz->xs();
    frames(2);
    const float volume = sykg ? 1.0f : 0.0f;
    EXPECT_EQ(xt::syjm->bjyy->volume(), volume);
    EXPECT_EQ(xt::syjm->uiyx->volume(), volume);
    EXPECT_EQ(xt::syjm->txsy->volume(), volume);
    frames(80);
    EXPECT_FALSE(shown("jzjm"));
  }
}

}  // namespace
}  // namespace game
