// The level-flow panel after a game: the classic win with its gains and the next level, the
// endless unlock after the fifth level, the classic and endless revive offers (the endless
// two-video revive with its props), the final failures, and the ways back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ggxt.h"
#include "core/jd_json.h"
#include "screens/ydjmkz.h"
#include "screens/zjmkz.h"
#include "tests/screens/flow_fixture.h"

namespace game::test {
namespace {

using Names = std::vector<std::string>;

class FlowResult : public FlowTest {
 protected:
  // Opens the preparation of the mode and starts with enough hearts. An endless start shows the
  // endless introduction (halting play) every time; its button closes it as a player would.
  void start(int mode) {
    xt::yxms = mode;
    if (jd->hp < xt::yxxh) jd->hp = xt::yxxh;
    mode == 1 ? zb->wjmszb() : zb->jdmszb();
    ASSERT_TRUE(press("kskg"));
    if (mode == 1) {
      ASSERT_EQ(xt::yxzt, 4);
      ASSERT_TRUE(xt::ydjm && xt::ydjm->wjwfyd && xt::ydjm->wjwfyd->active_in_hierarchy());
      eng::GameObject* close = xt::ydjm->wjwfyd->find_descendant("gb");
      ASSERT_NE(close, nullptr);
      ASSERT_TRUE(eng::Input::click(*close));
    }
    ASSERT_EQ(xt::yxzt, 1);
  }
};

TEST_F(FlowResult, TheLastLevelWonIsPlayedAgain) {
  jd->dqgk = kMaxLevel;
  start(0);  // a classic game
  zb->yxsl();
  EXPECT_EQ(xt::yxzt, 3);
  EXPECT_EQ(jd->dqgk, kMaxLevel);  // the next load would clamp anything beyond it
}

TEST_F(FlowResult, ClassicWinPaysTheGameAndOpensTheNextLevel) {
  jd->dqgk = 0;
  jd->jb = 100;
  jd->zs = 3;
  start(0);
  jd->hp = 23;
  xt::dqjb = 45;
  xt::dqzs = 2;
  xt::dqfs = 140;
  const int cleared = jd->czlb[1].cs;
  zb->yxsl();
  EXPECT_EQ(xt::yxzt, 3);
  EXPECT_EQ(jd->jb, 145);
  EXPECT_EQ(jd->zs, 5);
  EXPECT_EQ(jd->hp, 25);
  EXPECT_EQ(jd->dqgk, 1);
  EXPECT_EQ(jd->czlb[1].cs, cleared + 1);
  EXPECT_EQ(jd->swcs, 1);
  EXPECT_EQ(visible(), (Names{"jdslyq", "sjxx", "xygkg"}));
  EXPECT_EQ(text("dqfswz"), "140");
  EXPECT_EQ(text("lvwz"), "lv.2");
  EXPECT_EQ(text("gkfswz"), "256");
  EXPECT_TRUE(dialogs().empty());

  ASSERT_TRUE(press("xygkg"));
  EXPECT_EQ(visible(), (Names{"jdksyq", "lpxx", "kskg"}));
  EXPECT_EQ(text("lvwz"), "lv.2");
  EXPECT_EQ(yxsj::dqgk.bh, 1);
  // The next level's button saved the gains.
  yxsj::jd.reset();
  yxsj::jzjd();
  EXPECT_EQ(yxsj::jd->jb, 145);
  EXPECT_EQ(yxsj::jd->dqgk, 1);
}

TEST_F(FlowResult, TheFifthWinUnlocksEndlessModeOnceAndItsDialogLeadsToTheMenu) {
  jd->dqgk = 4;
  start(0);
  zb->yxsl();
  EXPECT_TRUE(jd->wjms);
  EXPECT_EQ(dialog_texts(), (Names{"无尽模式已开启\n快去挑战吧～"}));
  confirm(0);
  EXPECT_FALSE(zb->go->active_self());
  ASSERT_NE(xt::zjm, nullptr);
  EXPECT_TRUE(xt::zjm->game_object().active_self());

  frames(1);
  start(0);
  zb->yxsl();
  EXPECT_EQ(jd->dqgk, 6);
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(FlowResult, ClassicFailureOffersARevivePaidByAVideoAndLosesTheGameGains) {
  jd->jb = 100;
  jd->fhcs = 0;
  start(0);
  xt::dqjb = 30;
  zb->yxsb();
  EXPECT_EQ(xt::yxzt, 2);
  EXPECT_EQ(visible(), (Names{"jdjxyq", "sjxx", "ggjxkg", "fhgbkg"}));
  EXPECT_EQ(text("fhcswz"), "复活");
  EXPECT_EQ(jd->jb, 100);

  next_video_pays();
  ASSERT_TRUE(press("ggjxkg"));
  EXPECT_EQ(xt::yxzt, 1);
  EXPECT_FALSE(zb->go->active_self());
  EXPECT_EQ(jd->fhcs, -1);

  zb->yxsb();
  ASSERT_TRUE(press("fhgbkg"));
  EXPECT_EQ(visible(), (Names{"jdsbyq", "sjxx", "cxkg"}));
  ASSERT_TRUE(press("cxkg"));
  EXPECT_EQ(visible(), (Names{"jdksyq", "lpxx", "kskg"}));
}

TEST_F(FlowResult, EndlessOneVideoRevivesWithTheChosenProp) {
  jd->fhcs = 1;
  jd->tl = 2;
  start(1);
  zb->yxsb();
  EXPECT_EQ(visible(), (Names{"wjjxyq", "lpxx", "ggjxkg", "fhgbkg"}));
  EXPECT_EQ(text("fhcswz"), "复活x1");
  EXPECT_EQ(text("gglpwz"), "观看广告可以复活\n并领取选择的道具");
  EXPECT_TRUE(showing("hplpxz"));
  EXPECT_EQ(zb->fhlp, 0);
  ASSERT_TRUE(press("tlkg"));
  EXPECT_EQ(zb->fhlp, 1);
  EXPECT_FALSE(showing("ggkskg"));

  next_video_pays();
  ASSERT_TRUE(press("ggjxkg"));
  EXPECT_EQ(jd->tl, 3);
  EXPECT_EQ(zb->ggcs, 1);
  EXPECT_EQ(dialog_texts(), (Names{"恭喜获得!\n推力器:1"}));
  EXPECT_EQ(text("gglpwz"), "再观看一次广告\n可领取剩余道具");
  EXPECT_TRUE(showing("tllplq"));
  // The choice is frozen after the first video.
  ASSERT_TRUE(press("hckg"));
  EXPECT_EQ(zb->fhlp, 1);

  ASSERT_TRUE(press("fhgbkg"));
  EXPECT_EQ(xt::yxzt, 1);
  EXPECT_EQ(zb->ggcs, 0);
  EXPECT_EQ(jd->fhcs, 0);
  EXPECT_FALSE(zb->go->active_self());

  // No revive left: the next failure is final.
  zb->yxsb();
  EXPECT_EQ(visible(), (Names{"wjsbyq", "sjxx", "sbcxkg"}));
  EXPECT_EQ(text("fhcswz"), "复活x0");
  ASSERT_TRUE(press("sbcxkg"));
  EXPECT_EQ(visible(), (Names{"wjksyq", "lpxx", "kskg"}));
}

TEST_F(FlowResult, EndlessSecondVideoGivesTheOtherTwoPropsAndTheFirstDialogRevives) {
  jd->fhcs = 2;
  jd->hp = 10;
  jd->tl = 2;
  jd->hc = 2;
  start(1);
  zb->yxsb();
  next_video_pays();
  ASSERT_TRUE(press("ggjxkg"));
  confirm(0);
  next_video_pays();
  ASSERT_TRUE(press("ggjxkg"));
  EXPECT_EQ(jd->hp, 6);  // 10 − 5 for the start + 1
  EXPECT_EQ(jd->tl, 3);
  EXPECT_EQ(jd->hc, 3);
  EXPECT_EQ(dialog_texts(), (Names{"恭喜获得!\n推力器:1", "恭喜获得!\n合成器:1"}));
  EXPECT_EQ(xt::yxzt, 2);
  confirm(0);
  EXPECT_EQ(xt::yxzt, 1);
  EXPECT_EQ(zb->ggcs, 0);
  EXPECT_EQ(jd->fhcs, 1);
}

TEST_F(FlowResult, EndlessDeclineWithoutAVideoEndsTheGame) {
  jd->fhcs = 3;
  start(1);
  zb->yxsb();
  ASSERT_TRUE(press("fhgbkg"));
  EXPECT_EQ(visible(), (Names{"wjsbyq", "sjxx", "sbcxkg"}));
  EXPECT_EQ(jd->fhcs, 3);
}

// Leaving an endless offer for the menu after its first video must not freeze later choices.
TEST_F(FlowResult, TheWayToTheMenuClearsAHalfWatchedRevive) {
  jd->fhcs = 2;
  start(1);
  zb->yxsb();
  next_video_pays();
  ASSERT_TRUE(press("ggjxkg"));
  ASSERT_EQ(zb->ggcs, 1);
  ASSERT_TRUE(press("zjmkg"));
  EXPECT_EQ(zb->ggcs, 0);
  EXPECT_EQ(xt::yxzt, 0);

  zb->wjmszb();
  ASSERT_TRUE(press("hckg"));
  EXPECT_EQ(zb->kslp, 2);
  EXPECT_TRUE(showing("ggkskg"));
}

// A restart after a failure opens a preparation while the play state is still "failed": the
// prop choice must still offer the video start.
TEST_F(FlowResult, APreparationAfterAFailureOffersTheVideoStart) {
  for (int mode : {0, 1}) {
    jd->fhcs = 0;
    start(mode);
    zb->yxsb();
    if (mode == 0) {
      ASSERT_TRUE(press("fhgbkg"));
    }
    ASSERT_EQ(xt::yxzt, 2);
    ASSERT_TRUE(press(mode == 0 ? "cxkg" : "sbcxkg"));
    const int fhlp = zb->fhlp;
    ASSERT_TRUE(press("tlkg"));
    EXPECT_EQ(zb->kslp, 1) << mode;
    EXPECT_TRUE(showing("ggkskg")) << mode;
    EXPECT_EQ(zb->fhlp, fhlp) << mode;
    zb->kslp = -1;
  }
}

TEST_F(FlowResult, VideoStartGrantsTheChosenPropThenStartsAtTheUsualCost) {
  struct Case {
    const char* button;
    int hp;
    const char* dialog;
    int hp_after;
  };
  for (const Case c : {Case{"hpkg", 25, "恭喜获得!\n生命:1", 20}, Case{"hpkg", 9, "恭喜获得!\n生命:1", 5},
                       Case{"tlkg", 9, "恭喜获得!\n推力器:1", 4}}) {
    xt::yxzt = 0;
    jd->hp = c.hp;
    zb->jdmszb();
    zb->kslp = -1;
    ASSERT_TRUE(press(c.button));
    next_video_pays();
    ASSERT_TRUE(press("ggkskg"));
    EXPECT_EQ(dialog_texts(), (Names{c.dialog})) << c.button << c.hp;
    EXPECT_EQ(xt::yxzt, 0);
    confirm(0);
    frames(1);
    EXPECT_EQ(xt::yxzt, 1);
    EXPECT_EQ(jd->hp, c.hp_after);
    EXPECT_FALSE(zb->go->active_self());
  }
}

// The video start hides the panel before it starts; a refusal for hearts must bring it back.
TEST_F(FlowResult, AVideoStartWithTooFewHeartsKeepsThePreparationUnderTheHeartsPanel) {
  jd->hp = 3;
  jd->hc = 2;
  zb->jdmszb();
  ASSERT_TRUE(press("hckg"));
  next_video_pays();
  ASSERT_TRUE(press("ggkskg"));
  confirm(0);
  EXPECT_EQ(jd->hc, 3);
  EXPECT_EQ(jd->hp, 3);
  EXPECT_EQ(visible(), (Names{"jdksyq", "lpxx", "djsyq", "kskg", "ggkskg"}));
  EXPECT_EQ(xt::yxzt, 0);
}

TEST_F(FlowResult, OnlyTheFirstReturnToTheMenuAfterAStartShowsAnInterstitial) {
  ASSERT_NE(xt::gg, nullptr);
  start(0);
  EXPECT_EQ(xt::gg->intersititialType, "插屏_进入游戏");
  zb->yxsb();
  ASSERT_TRUE(press("zjmkg"));
  EXPECT_EQ(xt::gg->intersititialType, "插屏_返回主界面");
  EXPECT_FALSE(zb->go->active_self());
  EXPECT_EQ(xt::yxzt, 0);

  xt::gg->intersititialType.clear();
  zb->jdmszb();
  ASSERT_TRUE(press("zjmkg"));
  EXPECT_EQ(xt::gg->intersititialType, "");
}

}  // namespace
}  // namespace game::test
