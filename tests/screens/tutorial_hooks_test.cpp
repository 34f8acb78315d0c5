// Where the game raises tutorial steps: merges (coin block, first launch of levels 0 and 3), the
// first blocked lane, and the game starts (first classic start, level 4's 2048).
#include "board/wzgzkz.h"
#include "tests/screens/tutorial_fixture.h"

namespace game::test {
namespace {

using TutorialHooks = TutorialTest;

// Setting xt::xcsl to 3 by hand before hcjs() takes the place of playing out a long chain. The
// first merge raises the hint and sets xt::yxzt to 4; gb() marks the step done, so the same setup
// elsewhere on the board shows nothing.
TEST_F(TutorialHooks, ALongChainMakesACoinBlockAndIntroducesIt) {
  play(1);
  yx().fkqc();
  fkgzkz& checker = block(2, 2, 4);
  block(2, 3, 4);
  xt::xcsl = 3;
  checker.hcjs();
  EXPECT_EQ(showing(), "jbyd");
  EXPECT_EQ(xt::yxzt, 4);
  yd->gb();
  fkgzkz& again = block(0, 2, 8);
  block(0, 3, 8);
  xt::xcsl = 3;
  again.hcjs();
  EXPECT_EQ(showing(), "");  // shown once per save file
}

// Only the first row meets all three conditions: level 0, xt::fssl at 1 and a launched checker.
// Each other row breaks exactly one.
TEST_F(TutorialHooks, TheFirstLaunchOfLevelZeroMergingShowsTheSecondLaunch) {
  const struct {
    int level;
    int fssl;
    bool launched;
    const char* shown;
  } cases[] = {{0, 1, true, "sjyd2"}, {0, 2, true, ""}, {0, 1, false, ""}, {1, 1, true, ""}};
  play(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.fssl << " " << c.launched);
    jd().dqgk = c.level;
    // gb() marked the step done in the first row; without reopening it, the later rows would show
    // nothing whatever their conditions were.
    jd().ydlb[20].wc = false;
    for (int a = 6; a <= 10; ++a) complete_step(a);  // whatever mark the merge draws
    yx().fkqc();
    fkgzkz& checker = block(0, 2, 2);
    block(0, 3, 2);
    checker.xfs = c.launched;
    xt::fssl = c.fssl;
    checker.hcjs();
    EXPECT_EQ(showing(), c.shown);
    yd->gb();
  }
}

// A 2 beside an 8 leaves hcjs() without a pair, and the rows after the first change either
// xt::fssl or the level.
TEST_F(TutorialHooks, NothingToMergeOnLevelThreesFirstLaunchIntroducesTheMergeProp) {
  const struct {
    int level;
    int fssl;
    const char* shown;
  } cases[] = {{3, 1, "hcyd1"}, {3, 2, ""}, {2, 1, ""}};
  play(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level * 10 + c.fssl);
    jd().dqgk = c.level;
    jd().ydlb[13].wc = false;
    yx().fkqc();
    fkgzkz& checker = block(1, 2, 2);
    block(1, 3, 8);
    checker.xfs = true;
    xt::fssl = c.fssl;
    checker.hcjs();
    EXPECT_EQ(showing(), c.shown);
    yd->gb();
  }
}

TEST_F(TutorialHooks, TheFirstBlockedLaneIntroducesThePushUp) {
  play(1);
  yx().fkqc();
  wzgzkz* lane = yx().wzgzlb.at(0);
  rest(eng::Vec2{lane->transform().position().x, -460.0f}, rec(2));
  lane->update();  // one lane step, the resting block still in place
  EXPECT_EQ(lane->zt, 1);
  EXPECT_EQ(showing(), "tlyd1");
  EXPECT_EQ(xt::yxzt, 4);
}

TEST_F(TutorialHooks, AClassicStartShowsTheFirstLaunchOnce) {
  play(1);
  // play() has already marked step 19 done, so it must be reopened for yxks() to raise it.
  reopen_step(19);
  yx().yxks();
  EXPECT_EQ(showing(), "sjyd1");
  yd->gb();
  yx().yxzb();
  yx().yxks();
  EXPECT_EQ(showing(), "");
  EXPECT_EQ(xt::yxzt, 1);
}

TEST_F(TutorialHooks, Level4WithA2048IntroducesTheExplosionWithAMergeProp) {
  play(4);
  complete_step(19);
  yx().fkqc();
  block(2, 4, 2048);
  // Starting from zero shows that the one prop comes from yxks() itself.
  jd().hc = 0;
  yx().yxks();
  EXPECT_EQ(jd().hc, 1);
  EXPECT_EQ(showing(), "bjyd");
}

}  // namespace
}  // namespace game::test
