// Task progress, activity boxes, skin draws and item grants.
#include <limits>
#include <set>

#include "core/jd.h"
#include "core/jd_json.h"
#include "core_fixture.h"

namespace game::test {
namespace {

using RulesTest = CoreTest;

TEST_F(RulesTest, TaskCompletesAtItsTargetAndThenFreezes) {
  RW task(1);  // "闯关6次", target 6
  int hyd = 10;
  const struct {
    int counter, cs, zt, hyd;
    bool completed;
  } steps[] = {{0, 0, 0, 10, false}, {5, 5, 0, 10, false}, {6, 6, 1, 30, true}, {9, 6, 1, 30, false}};
  for (const auto& s : steps) {
    EXPECT_EQ(task.ztjc(s.counter, hyd), s.completed) << s.counter;
    EXPECT_EQ(task.cs, s.cs);
    EXPECT_EQ(task.zt, s.zt);
    EXPECT_EQ(hyd, s.hyd);
  }
}

TEST_F(RulesTest, TaskUpdateFollowsTemplateCounters) {
  JD jd;
  jd.czlb[0].cs = 2;   // videos: 2 of 3
  jd.czlb[1].cs = 6;   // levels: done
  jd.czlb[3].cs = 11;  // merges of 128: done
  jd.rwgx();
  EXPECT_EQ(jd.rwlb[0].cs, 2);
  EXPECT_EQ(jd.rwlb[0].zt, 0);
  EXPECT_EQ(jd.rwlb[1].zt, 1);
  EXPECT_EQ(jd.rwlb[3].zt, 1);
  EXPECT_EQ(jd.rwlb[3].cs, 11);
  EXPECT_EQ(jd.hyd, 40);
  jd.rwgx();  // done tasks pay once
  EXPECT_EQ(jd.hyd, 40);
  EXPECT_TRUE(jd.rwjc());

  for (CZ& c : jd.czlb) c.cs = 100;
  jd.rwgx();
  EXPECT_EQ(jd.hyd, 100);
  EXPECT_FALSE(jd.rwjc());
  jd.rwlb.clear();
  EXPECT_FALSE(jd.rwjc());
}

TEST_F(RulesTest, TaskWithABrokenTemplateIndexIsSkipped) {
  JD jd;
  jd.rwlb[0].czbh = 17;
  jd.czlb[0].cs = 5;
  jd.rwgx();
  EXPECT_EQ(jd.rwlb[0].zt, 0);
}

TEST_F(RulesTest, BoxBecomesReadyOnceLockedAndReached) {
  const struct { int zt, points, after; } cases[] = {{0, 39, 0}, {0, 40, 1}, {0, 100, 1}, {1, 0, 1}, {2, 100, 2}};
  for (const auto& c : cases) {
    LB box;
    box.tj = 40;
    box.zt = c.zt;
    box.ztjc(c.points);
    EXPECT_EQ(box.zt, c.after) << c.zt << " " << c.points;
  }
}

TEST_F(RulesTest, GrantsByKind) {
  const struct {
    int kind, amount, times;
    int hp, tl, hc;
    std::int64_t jb;
  } cases[] = {
      {0, 5, 1, 25, 2, 2, 0},                                                        // 23 + 5 hearts stops at 25
      {0, 1, 1, 24, 2, 2, 0}, {1, 1, 2, 23, 4, 2, 0},                                // push-up, doubled sign-in
      {2, 2, 1, 23, 2, 4, 0}, {3, 500, 2, 23, 2, 2, 1000}, {6, 99, 1, 23, 2, 2, 0},  // unknown kind: nothing
  };
  for (const auto& c : cases) {
    JD jd;
    jd.hp = 23;
    SP item(c.kind, c.amount);
    EXPECT_EQ(jd.hdsp(item, c.times), item.mc);
    EXPECT_EQ(jd.hp, c.hp) << c.kind;
    EXPECT_EQ(jd.tl, c.tl) << c.kind;
    EXPECT_EQ(jd.hc, c.hc) << c.kind;
    EXPECT_EQ(jd.jb, c.jb) << c.kind;
  }
}

// Counts loaded at their bounds: a grant stops there, so no sum overflows and the saved record
// reads back without a warning.
TEST_F(RulesTest, GrantsStopAtTheBoundsOfALoadedRecord) {
  JD jd;
  jd.tl = kMaxCount;
  jd.hc = kMaxCount - 1;
  jd.jb = kMaxCoins - 100;
  jd.zs = kMaxCount;
  SP push_ups(kPushUp, kMaxCount), merges(kMerge, kMaxCount), coins(kCoins, 500);
  jd.hdsp(push_ups, 2);
  jd.hdsp(merges, 1);
  jd.hdsp(coins, 1);
  EXPECT_EQ(jd.tl, kMaxCount);
  EXPECT_EQ(jd.hc, kMaxCount);
  EXPECT_EQ(jd.jb, kMaxCoins);
  jd.sjgx(std::numeric_limits<std::int64_t>::max(), std::numeric_limits<int>::max());
  EXPECT_EQ(jd.jb, kMaxCoins);
  EXPECT_EQ(jd.zs, kMaxCount);
  for (PF& s : jd.fkpflb) s.zt = 1;  // every skin owned: a skin grant pays its price
  SP skin(kBlockSkin, 0);
  jd.hdsp(skin, 1);
  EXPECT_EQ(jd.jb, kMaxCoins);

  // Five tasks that each pay a full count, all done at once, on a day already at the bound.
  jd.hyd = kMaxCount;
  for (RW& t : jd.rwlb) t.hyd = kMaxCount;
  for (CZ& c : jd.czlb) c.cs = kMaxCount;
  jd.rwgx();
  EXPECT_EQ(jd.hyd, kMaxCount);

  log_.clear();
  ASSERT_TRUE(from_save_text(to_save_text(jd)));
  EXPECT_TRUE(log_.empty());
}

TEST_F(RulesTest, SkinDrawPicksOnlyLockedSkins) {
  JD jd;
  for (PF& s : jd.fkpflb) s.zt = 1;
  jd.fkpflb[3].zt = 0;
  jd.fkpflb[7].zt = 0;
  std::set<int> seen;
  for (int i = 0; i < 64; ++i) seen.insert(jd.fkpfjc());
  EXPECT_EQ(seen, (std::set<int>{3, 7}));
  jd.fkpflb[3].zt = jd.fkpflb[7].zt = 1;
  EXPECT_EQ(jd.fkpfjc(), 0);
  EXPECT_NE(jd.ztpfjc(), 0);  // theme skins 1–20 are all still locked
}

TEST_F(RulesTest, DoubleSkinGrantWithOneLockedSkinPaysTheSecond) {
  for (int kind : {kBlockSkin, kThemeSkin}) {
    JD jd;
    auto& skins = kind == kBlockSkin ? jd.fkpflb : jd.ztpflb;
    for (PF& s : skins) s.zt = 1;
    skins[6].zt = 0;
    SP grant(kind, 0);
    EXPECT_EQ(jd.hdsp(grant, 2), grant.mc);
    EXPECT_EQ(skins[6].zt, 1);
    EXPECT_EQ(jd.jb, 8192);
    EXPECT_EQ(grant.sl, 0);  // the last draw found nothing locked
  }
}

TEST_F(RulesTest, SkinGrantReportsTheSkinAndOwnsIt) {
  JD jd;
  SP grant(kThemeSkin, 0);
  jd.hdsp(grant, 1);
  ASSERT_GT(grant.sl, 0);
  EXPECT_EQ(jd.ztpflb[grant.sl].zt, 1);
  EXPECT_EQ(jd.jb, 0);
}

TEST_F(RulesTest, SkinGrantWithoutASkinListPaysThePrice) {
  JD jd;
  jd.fkpflb.clear();
  SP grant(kBlockSkin, 0);
  jd.hdsp(grant, 1);
  EXPECT_EQ(jd.jb, 8192);
}

TEST_F(RulesTest, WonGameAddsCoinsAndDiamonds) {
  JD jd;
  jd.jb = 100;
  jd.zs = 1;
  jd.sjgx(25, 3);
  EXPECT_EQ(jd.jb, 125);
  EXPECT_EQ(jd.zs, 4);
}

}  // namespace
}  // namespace game::test
