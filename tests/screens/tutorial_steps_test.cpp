// The tutorial panel: each step's hint, its finishing button and follow-up, the saves at each shown
// step, step 16 at every endless start, a done step never raised again, the menu's steps 0 and 15.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "board/fkkz.h"
#include "screens/jbxxkz.h"
#include "screens/zbjmkz.h"
#include "screens/zjmkz.h"
#include "tests/screens/tutorial_fixture.h"

namespace game::test {
namespace {

using TutorialSteps = TutorialTest;

// Steps whose button only closes the hint, or chains on to the next hint.
struct ChainCase {
  int step;
  const char* hint;
  const char* button;
  const char* next;  // hint shown afterwards, "" for a closed panel
};

TEST_F(TutorialSteps, EachHintFinishesWithItsButtonAndChainsOn) {
  const ChainCase cases[] = {
      {0, "zbyd", "zbkg", "fkyd"},     {3, "fkyd", "fkkg", "zsyd"},     {4, "zsyd", "zskg", "fsyd"},
      {11, "tlyd1", "tlkg1", "tlyd2"}, {13, "hcyd1", "hckg1", "hcyd2"}, {6, "jbyd", "gb", ""},
      {7, "sdyd", "gb", ""},           {8, "bdyd", "gb", ""},           {9, "xlyd", "gb", ""},
      {10, "zdyd", "gb", ""},          {16, "wjwfyd", "gb", ""},        {17, "rwyd", "gb", ""},
      {18, "bjyd", "gb", ""}};
  play(1);
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.step);
    yd->ydxs(YdStep{c.step});
    EXPECT_EQ(showing(), c.hint);
    EXPECT_EQ(xt::yxzt, 4);
    EXPECT_EQ(yd->dqyd, YdStep{c.step});
    ASSERT_TRUE(press(c.button));
    EXPECT_TRUE(done(c.step));
    EXPECT_EQ(showing(), c.next);
    if (*c.next) {
      EXPECT_FALSE(done(static_cast<int>(yd->dqyd)));  // the next step is open, not done
    }
    EXPECT_EQ(xt::yxzt, *c.next ? 4 : 1);  // closing any step leaves play running
  }
}

TEST_F(TutorialSteps, HintsShowTheCountsAndTargetsTheyTeach) {
  play(1);
  jd().tl = 3;
  jd().hc = 2;
  xt::dqfs = 40;
  xt::dqzs = 1;
  yd->ydxs(YdStep::UsePushUp);
  for (eng::Text* t : yd->tlslwz) EXPECT_EQ(t->text, "3");
  EXPECT_GE(yd->tlslwz.size(), 2u);  // the blocked-lane hint and the push-up button copy
  yd->ydxs(YdStep::UseMerge);
  for (eng::Text* t : yd->hcslwz) EXPECT_EQ(t->text, "2");
  yd->ydxs(YdStep::Diamonds);
  EXPECT_EQ(yd->dqzswz->text, "1/" + std::to_string(yxsj::dqgk.zstj));
  EXPECT_EQ(yd->zstb->position(), yx().zstbwz());  // the copy lies over the game's diamond icon
  yd->ydxs(YdStep::Score);
  EXPECT_EQ(yd->dqfswz->text, "40");
  EXPECT_EQ(yd->gkfswz->text, std::to_string(yxsj::dqgk.fstj));
  EXPECT_EQ(yd->yxfs->position(), yx().yxfswz());
  xt::qqzgf = 5120;
  yd->ydxs(YdStep::EndlessRules);
  EXPECT_EQ(yd->wjfssm->text, "当前最高分是5120\n看看你能得多少分吧！\n无尽模式中达到一定分数会获得金币、道具等奖励！");
  // A later step replaces the shown one; only that one is done when the panel closes.
  yd->gb();
  EXPECT_TRUE(done(16));
  EXPECT_FALSE(done(12));
  EXPECT_FALSE(done(14));
}

TEST_F(TutorialSteps, LaunchHintsLaunchInTheirColumn) {
  const struct {
    int step;
    const char* button;
    float x;
  } cases[] = {{19, "sjkg1", -368}, {20, "sjkg2", -184}, {2, "sjkg", 0}};
  play(1);
  yx().fkqc();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    frames(20);  // past the launch cooldown
    const int before = xt::fssl;
    yd->ydxs(YdStep{c.step});
    ASSERT_TRUE(press(c.button));
    EXPECT_EQ(xt::fssl, before + 1);
    ASSERT_FALSE(cells().empty());
    EXPECT_FLOAT_EQ(cells().back()->transform().position().x, c.x);
    EXPECT_EQ(xt::yxzt, 1);
    yx().fkqc();
  }
}

TEST_F(TutorialSteps, TheLaunchCooldownNeverSwallowsALaunchHint) {
  // A hint tapped quickly meets the cooldown still running: the screen's own at the start of a
  // game (step 19), or that of the launch whose block raised the hint (steps 20 and 2).
  const struct {
    int step;
    const char* button;
    float cooldown;
  } cases[] = {{19, "sjkg1", 0.3f}, {20, "sjkg2", 0.2f}, {2, "sjkg", 0.1f}};
  play(1);
  yx().fkqc();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    yx().fsdjs = c.cooldown;
    const int before = xt::fssl;
    yd->ydxs(YdStep{c.step});
    frames(2);
    ASSERT_TRUE(press(c.button));
    EXPECT_EQ(xt::fssl, before + 1);
    EXPECT_EQ(cells().size(), 1u);
    EXPECT_EQ(showing(), "");
    // The launch spaces the next taps on the lanes as any launch does.
    yx().wzgzlb[4]->fsfk();
    EXPECT_EQ(xt::fssl, before + 1);
    yx().fkqc();
  }
}

TEST_F(TutorialSteps, PropHintsUseTheirProp) {
  play(1);
  jd().tl = 2;
  jd().hc = 2;
  yd->ydxs(YdStep::UsePushUp);
  ASSERT_TRUE(press("tlkg2"));  // closing marks step 11's sequel done; the push-up goes
  EXPECT_EQ(jd().tl, 2);        // … only once step 11 itself is done: the gate holds
  complete_step(11);
  yd->ydxs(YdStep::UsePushUp);
  ASSERT_TRUE(press("tlkg2"));
  EXPECT_EQ(jd().tl, 1);
  EXPECT_EQ(yx().ydzt, 2);

  yx().jndjs = 0;
  complete_step(13);
  yd->ydxs(YdStep::UseMerge);
  ASSERT_TRUE(press("hckg2"));
  EXPECT_EQ(jd().hc, 1);
  EXPECT_TRUE(yx().fk0->gzfk->hc);  // the next launch is armed
  EXPECT_EQ(showing(), "sjyd");     // and the middle-column launch hint follows
  EXPECT_EQ(xt::yxzt, 4);
}

TEST_F(TutorialSteps, TheWelcomeChainStartsTheLevelWithoutHearts) {
  play(1);
  reopen_step(19);
  jd().dqgk = 0;
  xt::zjmxs();  // step 0 pending: the welcome over the prepared level 0 instead of the menu
  EXPECT_EQ(showing(), "zbyd");
  EXPECT_FALSE(xt::zjm->go->active_self());
  EXPECT_FALSE(xt::jbxx->game_object().active_self());
  EXPECT_TRUE(yx().go->active_self());
  EXPECT_EQ(yxsj::dqgk.bh, 0);
  EXPECT_FALSE(cells().empty());
  EXPECT_EQ(xt::yxzt, 4);
  ASSERT_TRUE(press("zbkg"));
  ASSERT_TRUE(press("fkkg"));
  ASSERT_TRUE(press("zskg"));
  ASSERT_TRUE(press("fskg"));
  EXPECT_EQ(jd().hp, 25);
  EXPECT_FALSE(xt::zbjm->go->active_self());
  EXPECT_EQ(showing(), "sjyd1");  // the start raised the first-launch hint
  EXPECT_EQ(xt::yxzt, 4);
  yd->gb();
  EXPECT_EQ(xt::yxzt, 1);

  xt::zjmxs();  // step 0 done: the menu
  EXPECT_EQ(showing(), "");
  EXPECT_TRUE(xt::zjm->go->active_self());
}

TEST_F(TutorialSteps, EndlessUnlockedShowsItsIntroductionOverTheMenuOnce) {
  play(1);
  complete_step(0);
  jd().wjms = true;
  xt::zjmxs();
  EXPECT_TRUE(xt::zjm->go->active_self());
  EXPECT_EQ(showing(), "wjmsyd");
  EXPECT_EQ(yd->mtr->sibling_index(), yd->mtr->parent()->child_count() - 1);  // above the coin bar
  ASSERT_TRUE(press("wjmskg"));
  EXPECT_EQ(xt::yxms, 1);
  EXPECT_TRUE(xt::zbjm->go->active_self());  // the endless preparation
  EXPECT_EQ(xt::yxzt, 1);                    // as the step closes, also over the menu
  xt::zbjm->gb();
  xt::zjmxs();
  EXPECT_EQ(showing(), "");
}

TEST_F(TutorialSteps, EveryEndlessStartShowsItsIntroduction) {
  play(1);
  xt::yxms = 1;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    yx().yxzb();
    yx().yxks();
    EXPECT_EQ(showing(), "wjwfyd");
    EXPECT_EQ(xt::yxzt, 4);
    ASSERT_TRUE(press("gb"));
    EXPECT_EQ(xt::yxzt, 1);
  }
}

TEST_F(TutorialSteps, ADoneStepIsNeverRaisedAgain) {
  play(1);
  reopen_step(19);
  for (int a : {0, 6, 11, 13, 19, 20}) {
    SCOPED_TRACE(a);
    ASSERT_TRUE(yd->raise(YdStep{a}));
    yd->gb();
    EXPECT_FALSE(yd->raise(YdStep{a}));
    EXPECT_EQ(showing(), "");
    EXPECT_EQ(xt::yxzt, 1);
  }
  yx().yxks();  // a classic start after step 19 is done shows nothing
  EXPECT_EQ(showing(), "");
  EXPECT_EQ(xt::yxzt, 1);
}

TEST_F(TutorialSteps, EachShownStepIsSavedAtOnce) {
  play(1);
  yd->ydxs(YdStep::Welcome);
  ASSERT_TRUE(press("zbkg"));  // step 3 shows: the file holds step 0 as done
  nlohmann::json s = saved();
  EXPECT_EQ(s["ydlb"][0]["wc"], true);
  EXPECT_EQ(s["ydlb"][3]["wc"], false);
  yd->gb();  // the close alone waits for the next save
  EXPECT_EQ(saved()["ydlb"][3]["wc"], false);
  jd().jb = 777;
  yd->ydxs(YdStep::LockBlock);
  s = saved();
  EXPECT_EQ(s["jb"], 777);
  EXPECT_EQ(s["ydlb"][3]["wc"], true);
}

TEST_F(TutorialSteps, DirectStartsSkipTheWelcomeButRaisePendingSteps) {
  const struct {
    int level;  // -1: --play-endless
    const char* shown;
  } cases[] = {{1, "sjyd1"}, {-1, "wjwfyd"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    load_game();  // a new player: every step pending, the welcome too
    direct_start(c.level);
    yd = xt::ydjm;
    ASSERT_NE(yd, nullptr);
    // The start-up route is the only change: the game starts at once, and its start raises the
    // step it owns instead of the welcome chain.
    EXPECT_TRUE(yx().go->active_self());
    EXPECT_FALSE(xt::zjm->go->active_self());
    EXPECT_EQ(showing(), c.shown);
    EXPECT_FALSE(done(0));
    EXPECT_EQ(xt::yxzt, 4);
    yd->gb();
    EXPECT_EQ(xt::yxzt, 1);
    // Later situations raise their pending steps as in any game.
    EXPECT_TRUE(yd->raise(YdStep::CoinBlock));
    EXPECT_EQ(showing(), "jbyd");
    scene_.reset();
    reset_run_state();
    std::filesystem::remove_all(dir_);
  }
}

TEST_F(TutorialSteps, BadNumbersShowNothing) {
  start(1);
  ASSERT_NE(xt::ydjm, nullptr);
  EXPECT_TRUE(ydjmkz::ydjc(YdStep{21}));
  EXPECT_TRUE(ydjmkz::ydjc(YdStep{-1}));
  xt::ydjm->ydxs(YdStep{21});
  EXPECT_FALSE(xt::ydjm->go->active_self());
}

}  // namespace
}  // namespace game::test
