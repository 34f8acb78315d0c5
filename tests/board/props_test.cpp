// Props and pickups: push-up and merge prop with their gates and shared cooldown, freeze and
// speed-up, diamonds and coins, the mark draw for merge results, effects, the merge shake and
// the endless reward fly-ins.
#include <set>

#include "engine/animator.h"
#include "tests/board/play_fixture.h"

namespace game::test {
namespace {

// Every test begins in level mode on an emptied board. Those about endless mode just set xt::yxms
// to 1 afterwards, without a new start.
class Props : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    start_empty(1);
  }
};

TEST_F(Props, PushUpNeedsStockCooldownAndItsTutorialStep) {
  struct Case {
    int tl;
    bool step;
    float cooldown;
    bool used;
  };
  // The first row meets all three conditions; each later row breaks exactly one, in turn stock,
  // tutorial step and cooldown.
  for (const Case& c :
       {Case{1, true, 0, true}, Case{0, true, 0, false}, Case{1, false, 0, false}, Case{1, true, 1, false}}) {
    jd().tl = c.tl;
    jd().ydlb[11].wc = c.step;
    // Written afresh for each row, because the successful use in the first leaves a cooldown of 5
    // and ydzt at 2.
    yx().jndjs = c.cooldown;
    yx().ydzt = 0;
    const int used = jd().czlb[4].cs;
    yx().sytl();
    EXPECT_EQ(yx().ydzt == 2, c.used) << c.tl << c.step << c.cooldown;
    EXPECT_EQ(jd().tl, c.used ? c.tl - 1 : c.tl);
    EXPECT_EQ(jd().czlb[4].cs, used + (c.used ? 1 : 0));
    if (c.used) {
      EXPECT_FLOAT_EQ(yx().tldjs, 2);
      EXPECT_FLOAT_EQ(yx().jndjs, 5);
    }
  }
}

TEST_F(Props, BothPropsShareTheCooldown) {
  complete_step(11);
  complete_step(13);
  jd().tl = jd().hc = 3;
  yx().sytl();
  yx().syhc();
  // Stock and tutorial step are both in order, so only the cooldown started by the push-up can
  // have refused this.
  EXPECT_EQ(jd().hc, 3);
  // The cooldown of 5 s is 300 frames at 60 a second; one more puts the next use safely past its
  // end.
  frames(301);
  yx().syhc();
  EXPECT_EQ(jd().hc, 2);
}

TEST_F(Props, MergePropArmsTheNextLaunch) {
  complete_step(13);
  jd().hc = 2;
  yx().syhc();
  EXPECT_EQ(jd().hc, 1);
  EXPECT_TRUE(yx().fkhctx->active_self());
  EXPECT_FALSE(yx().fk0->game_object().active_self());
  EXPECT_TRUE(yx().fk0->gzfk->hc);
  // Ends the cooldown by hand, or the second use would be refused and the stock would stay at 1.
  yx().jndjs = 0;
  yx().syhc();  // armed already: spends a second prop for nothing more
  EXPECT_EQ(jd().hc, 0);

  // The launch uses up the arming: the preview block shows again and its new record no longer
  // carries the flag.
  yx().fsfk(0);
  const auto all = cells();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_FLOAT_EQ(all[0]->fssd, 60);  // the merge-prop shot
  EXPECT_FALSE(yx().fkhctx->active_self());
  EXPECT_TRUE(yx().fk0->game_object().active_self());
  EXPECT_FALSE(yx().fk0->gzfk->hc);
}

TEST_F(Props, MergePropWaitsForItsTutorialStep) {
  reopen_step(13);
  jd().hc = 2;
  // There is stock and no prop has started a cooldown, so the open step alone must hold this back.
  yx().syhc();
  EXPECT_EQ(jd().hc, 2);
  EXPECT_FALSE(yx().fkhctx->active_self());
}

TEST_F(Props, FreezeAndSpeedUpByTheCurrentMultiplier) {
  struct Case {
    bool freeze;
    float before, after, bddjs;
  };
  // Freeze takes the multiplier one step down and speed-up one step up, within 0 to 2. Only the
  // step from 1 to 0 starts the 3 s timer: a freeze at 0 leaves the remaining 1.5 s as they are,
  // and a speed-up from 0 clears them.
  for (const Case& c : {Case{true, 1, 0, 3}, Case{true, 2, 1, 0}, Case{true, 0, 0, 1.5f}, Case{false, 0, 1, 0},
                        Case{false, 1, 2, 0}, Case{false, 2, 2, 0}}) {
    xt::xlbs = c.before;
    yx().bddjs = c.before == 0 ? 1.5f : 0;  // a running freeze
    if (c.freeze)
      yx().sybd({0, 0});
    else
      yx().syxl({0, 0});
    EXPECT_EQ(xt::xlbs, c.after) << (c.freeze ? "freeze" : "speed-up") << " from " << c.before;
    EXPECT_FLOAT_EQ(yx().bddjs, c.bddjs);
  }
}

TEST_F(Props, FreezeEndsAfterThreeSeconds) {
  xt::xlbs = 1;
  yx().sybd({0, 0});
  EXPECT_EQ(yx().bdcjtx->current_state(), "cx");
  // Three seconds are 180 frames: after 179 the freeze must still hold, after 181 it must be over.
  frames(179);
  EXPECT_EQ(xt::xlbs, 0);
  frames(2);
  EXPECT_EQ(xt::xlbs, 1);
  EXPECT_EQ(yx().bdcjtx->current_state(), "xs");
}

TEST_F(Props, DiamondCountsOnArrivalInLevelsAtOnceInEndless) {
  yx().hdzs({0, 300});
  EXPECT_EQ(xt::dqzs, 0);
  frames(240);
  EXPECT_EQ(xt::dqzs, 1);
  xt::yxms = 1;
  yx().hdzs({0, 300});
  // Read without running a frame, so the diamond cannot have been counted by an arrival.
  EXPECT_EQ(xt::dqzs, 2);
}

TEST_F(Props, CoinsOnlyForAFreshMergeResultInLevels) {
  struct Case {
    int mode;
    bool fresh;
    std::int64_t coins;
  };
  for (const Case& c : {Case{0, true, 64}, Case{0, false, 0}, Case{1, true, 0}}) {
    xt::yxms = c.mode;
    xt::dqjb = 0;
    yx().hdjb({0, 0}, 64, c.fresh);
    EXPECT_EQ(xt::dqjb, c.coins) << c.mode << c.fresh;
  }
}

TEST_F(Props, MarkDrawFollowsLevelAndWins) {
  struct Case {
    int level, wins;
    std::set<int> codes;
  };
  // Both level and wins limit the draw: level 45 gives five codes after 5 wins but only 0 after 1,
  // and level 70 with 3 wins gives fewer than level 45 with 5.
  for (const Case& c : {Case{9, 5, {0}}, Case{45, 1, {0}}, Case{15, 5, {0, 3}}, Case{25, 5, {0, 3, 4}},
                        Case{45, 5, {0, 3, 4, 5, 6}}, Case{70, 3, {0, 3, 4}}}) {
    jd().dqgk = c.level;
    jd().SW(c.wins);
    std::set<int> seen;
    // Many draws keep a rare code from being missed: one with a 2 % chance would stay away from
    // all 400 about three times in 10,000.
    for (int k = 0; k < 400; ++k) seen.insert(yx().scxdj());
    EXPECT_EQ(seen, c.codes) << "level " << c.level << " wins " << c.wins;
  }
}

TEST_F(Props, EffectsAppearOnTheEffectsLayer) {
  yx().cjtxxs("pstx", {100, 200});
  ASSERT_EQ(yx().txbj->child_count(), 1);
  EXPECT_EQ(yx().txbj->child(0).position(), (eng::Vec2{100, 200}));
  yx().cjtxxs("no such effect", {0, 0});
  EXPECT_EQ(yx().txbj->child_count(), 1);
}

TEST_F(Props, MergeShakeBumpsTheBoardUp) {
  // Measured just before the shake and compared with no frame between, so the board's own movement
  // cannot enter the difference.
  const float y = yx().fkbj->position().y;
  yx().zdtx();
  EXPECT_FLOAT_EQ(yx().fkbj->position().y, y + 30);
}

TEST_F(Props, EndlessRewardsArriveByFlyIn) {
  xt::yxms = 1;
  const int tl = jd().tl, hc = jd().hc;
  const auto jb = jd().jb;
  yx().jbjldh(10);
  yx().jbjldh(30);  // both on their way at once
  yx().tljldh();
  yx().hcjldh();
  // Holds the sum of the coins still in flight, 10 + 30; it is back at 0 once both have landed.
  EXPECT_EQ(yx().jljb, 40);
  frames(240);
  EXPECT_EQ(yx().jljb, 0);
  EXPECT_EQ(jd().tl, tl + 1);
  EXPECT_EQ(jd().hc, hc + 1);
  // Each arrival paid its own amount; the play step then moved the coins into the player's purse.
  EXPECT_EQ(xt::dqjb, 0);
  EXPECT_EQ(jd().jb, jb + 40);
}

}  // namespace
}  // namespace game::test
