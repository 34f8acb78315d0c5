// The progress record and its companions: defaults, properties, day start and sign-in streak.
#include <set>

#include "core/jd.h"
#include "core_fixture.h"

namespace game::test {
namespace {

using RecordTest = CoreTest;

// Kinds 0 to 5 have names. An unknown kind, such as 6 or -1, gets empty names but keeps its number
// in bh, and each amount starts at 0.
TEST_F(RecordTest, ItemKindsNameThemselves) {
  const struct {
    int kind;
    const char* wtmc;
    const char* mc;
  } cases[] = {{0, "hp", "生命"},       {1, "tl", "推力器"},     {2, "hc", "合成器"}, {3, "jb", "金币"},
               {4, "fkpf", "方块皮肤"}, {5, "ztpf", "主题皮肤"}, {6, "", ""},         {-1, "", ""}};
  for (const auto& c : cases) {
    const SP p(c.kind);
    EXPECT_EQ(p.wtmc, c.wtmc) << c.kind;
    EXPECT_EQ(p.mc, c.mc) << c.kind;
    EXPECT_EQ(p.bh, c.kind);
    EXPECT_EQ(p.sl + p.cs + p.xhjb, 0);
  }
}

TEST_F(RecordTest, WinCounterAndHeartProperties) {
  JD jd;
  // Writing and reading follow different limits. A value from 0 to 9 is stored as it is, and 10 or
  // more is stored as 0. Reading gives at most 5: after writing 7, swcs holds 7 while SW() returns
  // 5.
  const struct { int write, stored; } sw[] = {{0, 0}, {4, 4}, {7, 7}, {9, 9}, {10, 0}, {12, 0}};
  for (const auto& c : sw) {
    jd.SW(c.write);
    EXPECT_EQ(jd.swcs, c.stored) << c.write;
    EXPECT_EQ(jd.SW(), std::min(c.stored, 5)) << c.write;
  }
  // HP is capped at 25 when written but has no lower limit, so -3 is stored and read back as -3.
  const struct { int write, stored; } hp[] = {{30, 25}, {25, 25}, {24, 24}, {0, 0}, {-3, -3}};
  for (const auto& c : hp) {
    jd.HP(c.write);
    EXPECT_EQ(jd.hp, c.stored) << c.write;
    EXPECT_EQ(jd.HP(), c.stored);
  }
}

TEST_F(RecordTest, NewRecordDefaults) {
  const JD jd;
  EXPECT_EQ(jd.jlsj, "");
  EXPECT_EQ(jd.qdsj, "");
  EXPECT_EQ(jd.id, 0);
  EXPECT_EQ(jd.fhcs, 3);
  EXPECT_EQ(jd.jscs, 1);
  EXPECT_EQ(jd.hp, 25);
  EXPECT_EQ(jd.tl, 2);
  EXPECT_EQ(jd.hc, 2);
  EXPECT_EQ(jd.hfdjs, 180.0f);
  EXPECT_TRUE(jd.kyqd && jd.sykg && jd.xaz);
  EXPECT_FALSE(jd.wjms || jd.qdxy);

  // ASSERT stops the test on a wrong size, because the loops below index into the lists.
  ASSERT_EQ(jd.fkpflb.size(), 10u);
  ASSERT_EQ(jd.ztpflb.size(), 21u);
  for (const auto* list : {&jd.fkpflb, &jd.ztpflb}) {
    int owned = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const PF& s = (*list)[i];
      EXPECT_EQ(s.bh, static_cast<int>(i));
      EXPECT_EQ(s.jg, 8192);
      EXPECT_EQ(s.lx, list == &jd.fkpflb ? 0 : 1);
      // zt is 0 or 1 here, so the sum counts the owned skins. Together with the check on entry 0
      // it proves that the first skin, and no other, is owned at the start.
      owned += s.zt;
    }
    EXPECT_EQ(owned, 1);
    EXPECT_EQ((*list)[0].zt, 1);
  }
  EXPECT_EQ(jd.splb.size(), 7u);
  EXPECT_EQ(jd.qdlb.size(), 7u);
  EXPECT_EQ(jd.rwlb.size(), 5u);
  EXPECT_EQ(jd.lblb.size(), 5u);
  EXPECT_EQ(jd.czlb.size(), 6u);
  ASSERT_EQ(jd.ydlb.size(), 21u);
  for (int i = 0; i < 21; ++i) EXPECT_TRUE(jd.ydlb[i].bh == i && !jd.ydlb[i].wc);
}

TEST_F(RecordTest, ShopBoxesAndSignInDaysAsBuilt) {
  const JD jd;
  // The columns are bh, sl, cs and xhjb, in the order the vector below is put together.
  const int goods[7][4] = {{0, 5, 10, 0}, {0, 5, 5, 200}, {1, 1, 3, 0},  {1, 1, 5, 500},
                           {2, 1, 3, 0},  {2, 1, 5, 500}, {3, 500, 5, 0}};
  for (int i = 0; i < 7; ++i) {
    const SP& g = jd.splb[i];
    EXPECT_EQ((std::vector{g.bh, g.sl, g.cs, g.xhjb}), (std::vector<int>(goods[i], goods[i] + 4))) << i;
  }
  const std::vector<std::vector<std::pair<int, int>>> box_rewards = {
      {{3, 200}}, {{3, 500}}, {{1, 1}, {2, 1}}, {{3, 1000}}, {{1, 2}, {2, 2}}};
  for (int i = 0; i < 5; ++i) {
    // The boxes ask for 20, 40, 60, 80 and 100. The five tasks are worth hyd 20 each, so finishing
    // all of them just reaches the last box.
    EXPECT_EQ(jd.lblb[i].tj, 20 * (i + 1));
    EXPECT_EQ(jd.lblb[i].zt, 0);
    std::vector<std::pair<int, int>> got;
    for (const SP& r : jd.lblb[i].jl) got.emplace_back(r.bh, r.sl);
    EXPECT_EQ(got, box_rewards[i]) << i;
  }
  // Each pair is the kind and the amount, bh and sl. The two skin kinds, 4 and 5, carry the amount
  // 0.
  const std::vector<std::vector<std::pair<int, int>>> day_rewards = {
      {{3, 500}}, {{4, 0}}, {{5, 0}}, {{1, 1}}, {{3, 800}}, {{2, 1}}, {{1, 2}, {2, 2}, {3, 1500}}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(jd.qdlb[i].bh, i);
    EXPECT_FALSE(jd.qdlb[i].qd);
    std::vector<std::pair<int, int>> got;
    for (const SP& r : jd.qdlb[i].jl) got.emplace_back(r.bh, r.sl);
    EXPECT_EQ(got, day_rewards[i]) << i;
  }
}

TEST_F(RecordTest, TasksAndTemplatesAsBuilt) {
  const JD jd;
  const struct {
    const char* mc;
    int tj, czbh;
  } tasks[] = {{"观看视频3次", 3, 0}, {"闯关6次", 6, 1}, {"同时消除6个方块", 6, 2}, {"合出10次128", 10, 3}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(jd.rwlb[i].mc, tasks[i].mc);
    EXPECT_EQ(jd.rwlb[i].tj, tasks[i].tj);
    EXPECT_EQ(jd.rwlb[i].czbh, tasks[i].czbh);
  }
  // The fifth task is checked apart because its czbh is drawn anew for each record;
  // FifthTaskDrawsEitherPropTemplate covers the draw.
  EXPECT_EQ(jd.rwlb[4].mc, "使用1次技能道具");
  EXPECT_EQ(jd.rwlb[4].tj, 1);
  for (const RW& t : jd.rwlb) EXPECT_TRUE(t.hyd == 20 && t.cs == 0 && t.zt == 0);
  const struct {
    const char *mc, *mc1;
    int fjtj;
  } templates[] = {{"观看视频", "次", 0}, {"闯关", "次", 0},         {"同时消除", "个方块", 0},
                   {"合出", "次", 128},   {"使用", "次推力技能", 0}, {"使用", "次合成技能", 0}};
  // A task's czbh is the index of its template here, and the texts fit together: mc, the number,
  // mc1 and, if not 0, fjtj. Template 3 with 10 gives "合出" + 10 + "次" + 128, the text of the
  // fourth task.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(jd.czlb[i].bh, i);
    EXPECT_EQ(jd.czlb[i].mc, templates[i].mc);
    EXPECT_EQ(jd.czlb[i].mc1, templates[i].mc1);
    EXPECT_EQ(jd.czlb[i].fjtj, templates[i].fjtj);
    EXPECT_EQ(jd.czlb[i].cs, 0);
  }
}

TEST_F(RecordTest, FifthTaskDrawsEitherPropTemplate) {
  std::set<int> seen;
  // Each pass builds a new record and so draws again. Comparing the whole set proves two things:
  // both templates turn up, and nothing else does.
  for (int i = 0; i < 64; ++i) seen.insert(JD().rwlb[4].czbh);
  EXPECT_EQ(seen, (std::set<int>{4, 5}));
}

TEST_F(RecordTest, DayStartResetsDailyStateOnly) {
  JD jd;
  // Every field is first moved away from its starting value, so that a reset, or a value that was
  // kept, can be told from a field that was not touched.
  jd.kyqd = false;
  jd.hyd = 80;
  jd.fhcs = 0;
  jd.jscs = 0;
  jd.splb[0].cs = 0;
  jd.lblb[1].zt = 2;
  jd.rwlb[0].zt = 1;
  jd.czlb[2].cs = 9;
  jd.qdts = 4;
  jd.qdlb[3].qd = true;
  jd.fkpflb[5].zt = 1;
  jd.ydlb[2].wc = true;
  jd.jb = 1234;
  jd.xyt();
  EXPECT_TRUE(jd.kyqd);
  EXPECT_EQ(jd.hyd, 0);
  EXPECT_EQ(jd.fhcs, 3);
  EXPECT_EQ(jd.jscs, 1);
  // The shop count returns to the 10 it was built with, not to 0.
  EXPECT_EQ(jd.splb[0].cs, 10);
  EXPECT_EQ(jd.lblb[1].zt, 0);
  EXPECT_EQ(jd.rwlb[0].zt, 0);
  EXPECT_EQ(jd.czlb[2].cs, 0);
  // The task list must be replaced, not added to: still 5 entries, not 10.
  EXPECT_EQ(jd.rwlb.size(), 5u);
  // Streak, skins, tutorial and wallet stay.
  EXPECT_EQ(jd.qdts, 4);
  EXPECT_TRUE(jd.qdlb[3].qd);
  EXPECT_EQ(jd.fkpflb[5].zt, 1);
  EXPECT_TRUE(jd.ydlb[2].wc);
  EXPECT_EQ(jd.jb, 1234);
}

TEST_F(RecordTest, StreakBreaksAfterAWholeDayWithoutSignIn) {
  // The check goes by calendar days, not by hours passed. From 23:59:59 on 9 March to midnight is
  // one second and counts as yesterday. From 23:59:59 on 8 March to midnight on the 10th is a day
  // and a second, but the whole of the 9th lies between, so the streak breaks.
  const struct {
    eng::LocalTime signed_in, today;
    bool breaks;
  } cases[] = {
      {at(2024, 3, 10, 8), at(2024, 3, 10, 23), false},         // same day
      {at(2024, 3, 9, 23, 59, 59), at(2024, 3, 10, 0), false},  // yesterday
      {at(2024, 3, 8, 23, 59, 59), at(2024, 3, 10, 0), true},   // two days ago
      {at(2024, 1, 31), at(2024, 2, 1), false},
      {at(2024, 1, 31), at(2024, 2, 2), true},
      {at(2024, 2, 28), at(2024, 3, 1), true},    // a leap day lies between
      {at(2023, 12, 31), at(2024, 1, 1), false},  // across the new year: still yesterday
      {at(2023, 12, 31), at(2024, 1, 2), true},   // across the new year: the streak breaks
      {at(2023, 3, 10), at(2024, 3, 10), true},   // same date a year ago
      {at(2024, 3, 12), at(2024, 3, 10), false},  // clock set back: not a gap
  };
  for (const auto& c : cases) {
    JD jd;
    jd.qdts = 3;
    // Starts as false, so that a true afterwards can only come from the streak check.
    jd.kyqd = false;
    for (int i = 0; i < 3; ++i) jd.qdlb[i].qd = true;
    jd.qdsj = c.signed_in.to_text();
    // The clock must be set before qdjc runs, since the check compares the stored sign-in with the
    // current day.
    eng::Clock::set(c.today);
    jd.qdjc();
    EXPECT_EQ(jd.qdts, c.breaks ? 0 : 3) << jd.qdsj << " -> " << c.today.to_text();
    // A broken streak also opens the sign-in again and clears the signed days. An unbroken one
    // leaves all three as they were.
    EXPECT_EQ(jd.kyqd, c.breaks);
    EXPECT_EQ(jd.qdlb[0].qd, !c.breaks);
  }
}

TEST_F(RecordTest, StreakCheckLeavesANeverSignedOrUnreadableRecord) {
  // With no date to compare there is no gap to measure. Neither an empty text nor one that is not
  // a date may break the streak or open the sign-in.
  for (const char* text : {"", "yesterday"}) {
    JD jd;
    jd.qdts = 2;
    jd.kyqd = false;
    jd.qdsj = text;
    jd.qdjc();
    EXPECT_EQ(jd.qdts, 2) << text;
    EXPECT_FALSE(jd.kyqd);
  }
}

// Seven consecutive days of signing in walk the streak to 7; then no day is left to sign until a
// day without a sign-in breaks it.
TEST_F(RecordTest, SevenDayStreakSurvivesDayStarts) {
  JD jd;
  // Starting on 28 December takes the seven sign-ins across the new year; the last one falls on 3
  // January.
  eng::LocalTime day = at(2023, 12, 28, 9);
  // The order of a new day: xyt opens the sign-in and resets the daily state, then qdjc judges the
  // streak.
  auto new_day = [&] {
    jd.xyt();
    jd.qdjc();
  };
  for (int i = 0; i < 7; ++i) {
    eng::Clock::set(day);
    new_day();
    ASSERT_TRUE(jd.kyqd);
    ASSERT_EQ(jd.qdts, i);
    // Signs in by hand. qdts counts the days signed so far and is also the index of the next one,
    // so the entry must be marked before the count goes up.
    jd.qdlb[jd.qdts].qd = true;
    jd.kyqd = false;
    jd.qdts += 1;
    jd.qdsj = eng::Clock::now().to_text();
    // Adding a day in seconds lets from_seconds carry over into the next month and year.
    day = eng::LocalTime::from_seconds(day.to_seconds() + 86400);
  }
  EXPECT_EQ(jd.qdts, 7);
  eng::Clock::set(day);  // the eighth day, right after the seventh sign-in
  new_day();
  // The seventh sign-in was yesterday, so the finished streak still stands on 4 January.
  EXPECT_EQ(jd.qdts, 7);
  // Now 5 January, with all of the 4th passed without a sign-in. That is the gap that sets the
  // count to 0 and clears the seven days.
  eng::Clock::set(eng::LocalTime::from_seconds(day.to_seconds() + 86400));  // a day skipped
  jd.qdjc();
  EXPECT_EQ(jd.qdts, 0);
  for (const QD& d : jd.qdlb) EXPECT_FALSE(d.qd);
}

}  // namespace
}  // namespace game::test
