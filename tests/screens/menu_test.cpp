// The main menu and the coin bar on the shipped scene: texts and marks from the record, the heart
// countdown, the mode buttons, the idle countdown before an interstitial, and the coin bar.
#include <gtest/gtest.h>

#include "ads/ggxt.h"
#include "core/xt.h"
#include "screens/jbxxkz.h"
#include "screens/syjmkz.h"
#include "screens/xyjmkz.h"
#include "screens/zbjmkz.h"
#include "screens/zjmkz.h"
#include "tests/screens/menu_scene.h"
#include "tests/screens/recording_audio.h"

namespace game {
namespace {

class MenuTest : public test::VeteranMenuTest {
 protected:
  void SetUp() override {
    VeteranMenuTest::SetUp();
    zjm = xt::zjm;
    ASSERT_NE(zjm, nullptr);
  }
  // Seconds of frames.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  test::RecordingAudio audio;
  zjmkz* zjm = nullptr;
};

TEST_F(MenuTest, ANewRecordShowsItsCountsAndMarks) {
  frames(1);
  EXPECT_EQ(text("lvwz"), "lv.1");
  EXPECT_EQ(zjm->hpwz->text, "25");
  EXPECT_EQ(zjm->tlwz->text, "2");
  EXPECT_EQ(zjm->hcwz->text, "2");
  EXPECT_EQ(zjm->djswz->text, "");
  EXPECT_FALSE(zjm->hphftb->active_self());
  EXPECT_TRUE(zjm->qdts->active_self());
  EXPECT_TRUE(zjm->rwts->active_self());
  EXPECT_TRUE(zjm->wjmssd->active_self());
}

TEST_F(MenuTest, TheRefreshFollowsTheRecord) {
  jd->dqgk = 11;
  jd->hp = 7;
  jd->tl = 0;
  jd->hc = 13;
  jd->wjms = true;
  jd->kyqd = false;
  for (RW& r : jd->rwlb) r.zt = 1;  // every task done
  xt::sjgx();
  EXPECT_EQ(zjm->lvwz->text, "lv.12");
  EXPECT_EQ(zjm->hpwz->text, "7");
  EXPECT_EQ(zjm->tlwz->text, "0");
  EXPECT_EQ(zjm->hcwz->text, "13");
  EXPECT_TRUE(zjm->hphftb->active_self());
  EXPECT_FALSE(zjm->qdts->active_self());
  EXPECT_FALSE(zjm->rwts->active_self());
  EXPECT_FALSE(zjm->wjmssd->active_self());

  zjm->gb();  // hidden: the refresh leaves it alone
  jd->dqgk = 20;
  xt::sjgx();
  EXPECT_EQ(zjm->lvwz->text, "lv.12");
}

TEST_F(MenuTest, TheHeartCountdownShowsMinutesAndSecondsBelow25Hearts) {
  struct Case {
    int hp;
    float hfdjs;
    const char* shown;
  };
  for (const Case& c : {Case{24, 125.0f, "02:05"}, Case{0, 180.0f, "03:00"}, Case{25, 125.0f, ""}}) {
    SCOPED_TRACE(c.hp);
    yxsj::jd->hp = c.hp;
    yxsj::jd->hfdjs = c.hfdjs;
    frames(1);
    EXPECT_EQ(zjm->djswz->text, c.shown);
  }
}

TEST_F(MenuTest, TheClassicButtonOpensTheClassicPreparation) {
  xt::yxms = 1;
  ASSERT_TRUE(press("jdmskg"));
  EXPECT_EQ(xt::yxms, 0);
  EXPECT_TRUE(shown("zbjm"));
  EXPECT_EQ(audio.of(xt::syjm->uiyx).starts, 1);
}

TEST_F(MenuTest, TheEndlessButtonOnlyClicksWhileLocked) {
  // The menu's own endless button: the tutorial panel has one of that name too.
  eng::GameObject* wjmskg = obj("zjm").find_descendant("wjmskg");
  ASSERT_NE(wjmskg, nullptr);
  const auto press_endless = [&] { return eng::Input::click(*wjmskg); };
  ASSERT_TRUE(press_endless());
  EXPECT_EQ(xt::yxms, 0);
  EXPECT_FALSE(shown("zbjm"));
  EXPECT_EQ(audio.of(xt::syjm->uiyx).starts, 1);

  yxsj::jd->wjms = true;
  ASSERT_TRUE(press_endless());
  EXPECT_EQ(xt::yxms, 1);
  EXPECT_TRUE(shown("zbjm"));
  EXPECT_EQ(audio.of(xt::syjm->uiyx).starts, 2);
}

TEST_F(MenuTest, TheIdleCountdownRunsOnlyWhileTheMenuIsInFront) {
  seconds(10);
  EXPECT_NEAR(zjm->cpggdjs, 5.0f, 0.05f);
  ASSERT_TRUE(press("bjt"));  // touching the background starts the 15 seconds again
  EXPECT_EQ(zjm->cpggdjs, zjmkz::kIdleSeconds);
  seconds(4);
  EXPECT_NEAR(zjm->cpggdjs, 11.0f, 0.05f);

  xt::zbjm->xs();  // another screen in front of the menu (and the coin bar)
  frames(1);
  EXPECT_EQ(zjm->cpggdjs, zjmkz::kIdleSeconds);
  seconds(20);
  EXPECT_EQ(zjm->cpggdjs, zjmkz::kIdleSeconds);

  xt::zbjm->gb();
  seconds(14);
  EXPECT_NEAR(zjm->cpggdjs, 1.0f, 0.05f);
  ASSERT_TRUE(xt::gg->cpggjs);
  seconds(1.1f);  // it ran out: an interstitial is asked for and the 15 seconds start again
  EXPECT_FALSE(xt::gg->cpggjs);
  EXPECT_GT(zjm->cpggdjs, 14.0f);
}

TEST_F(MenuTest, TheCoinBarShowsTheCoinsAboveTheMenu) {
  ASSERT_NE(xt::jbxx, nullptr);
  EXPECT_EQ(place("jbxxjm"), last_place());
  EXPECT_EQ(text("jbwz"), "0");
  EXPECT_FALSE(xt::jbxx->kggb->active_self());
  yxsj::jd->jb = 1234567;
  xt::sjgx();
  EXPECT_EQ(xt::jbxx->jbwz->text, "1234567");

  xt::jbxx->gb();
  EXPECT_EQ(place("jbxxjm"), 0);
  yxsj::jd->jb = 5;
  xt::sjgx();
  EXPECT_EQ(xt::jbxx->jbwz->text, "1234567");
  xt::jbxx->xs();
  EXPECT_EQ(xt::jbxx->jbwz->text, "5");
}

}  // namespace
}  // namespace game
