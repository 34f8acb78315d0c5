// The level-flow panel before play: the classic and endless preparations with their figures, the
// free-prop choice, the heart cost of a start and the hearts panel, pause and resume, the sound
// switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/yxjmkz.h"
#include "screens/jbxxkz.h"
#include "screens/zjmkz.h"
#include "tests/screens/flow_fixture.h"

namespace game::test {
namespace {

using Names = std::vector<std::string>;

// Drives the level-flow panel through its own buttons and checks three things together: which
// named children show, what the saved record holds, and the play state xt::yxzt. Each test opens a
// preparation with jdmszb (classic) or wjmszb (endless) before pressing anything, because a press
// only counts on a button that is showing. From there a start either takes hearts and hides the
// panel, or is refused and leaves it open.
class FlowPrep : public FlowTest {};

TEST_F(FlowPrep, ClassicPreparationShowsTheLevelItsTargetsAndTheOwnedProps) {
  struct Case {
    int dqgk;
    const char* lv;
    const char* fstj;
  };
  // Levels count from 0 but are shown from 1. Level 40 would ask for 41 × 128 = 5248 points, so it
  // shows the 3500 cap.
  for (const Case c : {Case{0, "lv.1", "128"}, Case{2, "lv.3", "384"}, Case{40, "lv.41", "3500"}}) {
    jd->dqgk = c.dqgk;
    jd->tl = 7;
    zb->jdmszb();
    EXPECT_EQ(visible(), (Names{"jdksyq", "lpxx", "kskg"})) << c.dqgk;
    EXPECT_EQ(text("lvwz"), c.lv);
    EXPECT_EQ(text("gkfswz"), c.fstj);
    EXPECT_EQ(text("gkzswz"), std::to_string(yxsj::dqgk.zstj));
    EXPECT_EQ(text("tlwz"), "7");
    EXPECT_EQ(text("gglpwz"), "选择一个道具，观看广告后即可领取");
    EXPECT_TRUE(showing("zjmkg"));
  }
}

TEST_F(FlowPrep, EndlessPreparationPlaysLevelTwoAndKeepsTheLastPrompt) {
  xt::yxms = 1;
  // The text is planted first because wjmszb leaves this prompt alone, whereas jdmszb writes its
  // own.
  named("gglpwz").get_component<eng::Text>()->text = "观看广告可以复活\n并领取选择的道具";
  zb->wjmszb();
  EXPECT_EQ(visible(), (Names{"wjksyq", "lpxx", "kskg"}));
  EXPECT_EQ(yxsj::dqgk.bh, 2);
  EXPECT_EQ(text("gglpwz"), "观看广告可以复活\n并领取选择的道具");
}

TEST_F(FlowPrep, ChoosingAPropTwiceWithdrawsItAndAnotherPropTakesOver) {
  zb->jdmszb();
  ASSERT_TRUE(press("tlkg"));
  EXPECT_EQ(zb->kslp, 1);
  EXPECT_TRUE(showing("ggkskg"));
  EXPECT_TRUE(showing("tllpxz"));
  ASSERT_TRUE(press("hckg"));
  EXPECT_EQ(zb->kslp, 2);
  EXPECT_FALSE(showing("tllpxz"));
  EXPECT_TRUE(showing("hclpxz"));
  ASSERT_TRUE(press("hckg"));
  // -1 means no prop is chosen, which also takes the video start button away.
  EXPECT_EQ(zb->kslp, -1);
  EXPECT_FALSE(showing("ggkskg"));
  EXPECT_FALSE(showing("hclpxz"));
}

TEST_F(FlowPrep, StartCostsFiveHeartsOrShowsTheHeartsPanel) {
  struct Case {
    int hp;
    bool starts;
    int hp_after;
  };
  for (const Case c : {Case{5, true, 0}, Case{25, true, 20}, Case{4, false, 4}}) {
    // A successful start in the previous round left the state at 1, so it is put back before the
    // panel opens again.
    xt::yxzt = 0;
    jd->hp = c.hp;
    // 125.4 seconds reads as 02:05: two minutes and five seconds, the fraction dropped. The text
    // is checked after a frame has run.
    jd->hfdjs = 125.4f;
    zb->jdmszb();
    ASSERT_TRUE(press("kskg"));
    EXPECT_EQ(jd->hp, c.hp_after) << c.hp;
    EXPECT_EQ(zb->go->active_self(), !c.starts);
    EXPECT_EQ(xt::yxzt, c.starts ? 1 : 0);
    EXPECT_TRUE(zb->isReturnMeun);
    if (c.starts) continue;
    // The names come in the order of the fixture's list, not in the order they appeared, so djsyq
    // stands before kskg.
    EXPECT_EQ(visible(), (Names{"jdksyq", "lpxx", "djsyq", "kskg"}));
    frames(1);
    EXPECT_EQ(text("djswz"), "02:05");
    ASSERT_TRUE(press("djsgb"));
    EXPECT_FALSE(showing("djsyq"));
  }
}

TEST_F(FlowPrep, TheShopButtonOfTheHeartsPanelLeavesForTheMenuAndItsShop) {
  jd->hp = 2;
  zb->jdmszb();
  ASSERT_TRUE(press("kskg"));
  xt::dqfs = 40;
  ASSERT_TRUE(press("gmdj"));
  EXPECT_FALSE(zb->go->active_self());
  EXPECT_EQ(xt::dqfs, 0);
  ASSERT_NE(xt::zjm, nullptr);
  ASSERT_NE(xt::jbxx, nullptr);
  EXPECT_TRUE(xt::zjm->game_object().active_self());
  EXPECT_TRUE(xt::jbxx->game_object().active_self());
  EXPECT_FALSE(xt::yxjm->game_object().active_self());
}

TEST_F(FlowPrep, TheHeartsTakenAtTheStartAreSavedAtOnce) {
  jd->hp = 12;
  zb->jdmszb();
  ASSERT_TRUE(press("kskg"));
  // Dropping the record and loading it again proves that 12 - 5 = 7 reached storage. The fixture's
  // jd still points at the dropped record, so read through yxsj::jd from here on.
  yxsj::jd.reset();
  yxsj::jzjd();
  EXPECT_EQ(yxsj::jd->hp, 7);
}

TEST_F(FlowPrep, PauseStopsPlayAndContinueResumesButNeverAFailedGame) {
  zb->jdmszb();
  ASSERT_TRUE(press("kskg"));
  ASSERT_EQ(xt::yxzt, 1);
  // This is the panel's pause method; xt::yxzt is the play state it sets to 0.
  zb->yxzt();
  EXPECT_EQ(xt::yxzt, 0);
  EXPECT_EQ(visible(), (Names{"jdksyq", "jxkg", "gbkg", "cxkg"}));
  EXPECT_EQ(zb->mbwt->local_position().y, -100.0f);
  ASSERT_TRUE(press("jxkg"));
  EXPECT_EQ(xt::yxzt, 1);
  EXPECT_FALSE(zb->go->active_self());

  xt::yxms = 1;
  zb->yxzt();
  EXPECT_EQ(visible(), (Names{"wjksyq", "jxkg", "gbkg", "cxkg"}));
  // State 2 is a failed game. Closing the panel must leave it at 2, since resuming to 1 would
  // bring a lost game back to life.
  xt::yxzt = 2;
  ASSERT_TRUE(press("gbkg"));
  EXPECT_EQ(xt::yxzt, 2);
}

TEST_F(FlowPrep, SoundButtonsSwitchTheSettingAndShowTheMatchingButton) {
  jd->sykg = true;
  zb->jdmszb();
  EXPECT_TRUE(showing("sykq"));
  ASSERT_TRUE(press("sykq"));
  EXPECT_FALSE(jd->sykg);
  EXPECT_FALSE(showing("sykq"));
  EXPECT_TRUE(showing("sygb"));
  // Opening the panel again must take the button from the stored setting, not bring back the
  // default one.
  zb->jdmszb();
  EXPECT_FALSE(showing("sykq"));
  ASSERT_TRUE(press("sygb"));
  EXPECT_TRUE(jd->sykg);
  EXPECT_TRUE(showing("sykq"));
}

}  // namespace
}  // namespace game::test
