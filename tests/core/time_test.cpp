// Time away (the heart countdown over an absence) and duration texts.
#include <cmath>

#include "core_fixture.h"

namespace game::test {
namespace {

using TimeTest = CoreTest;

// The rule as it reads: one second at a time.
void step_by_step(JD& jd, int sj) {
  for (int i = 0; i < sj; ++i) {
    jd.hfdjs -= 1.0f;
    // The refill restarts at exactly 180 and drops any fraction below zero: from 0.75 one second
    // gives -0.25, then 180. A countdown already at 0 or less still needs one step to pay its
    // heart.
    if (jd.hfdjs <= 0) {
      jd.hfdjs = 180;
      jd.HP(jd.hp + 1);
    }
  }
}

TEST_F(TimeTest, TenMinutesAwayAtTwentyHearts) {
  yxsj::jd = std::make_unique<JD>();
  yxsj::jd->hp = 20;
  // The new record's countdown is 180, so 540 s give three hearts and the other 60 s leave 120.
  yxsj::lxcz(600);
  EXPECT_EQ(yxsj::jd->hp, 23);
  EXPECT_EQ(yxsj::jd->hfdjs, 120.0f);
}

// Floats are compared exactly, so lxcz must match the loop's result to the bit.
void expect_same_as_steps(int sj, float h, int hp) {
  JD expected;
  expected.hfdjs = h;
  expected.hp = hp;
  step_by_step(expected, sj);
  yxsj::jd = std::make_unique<JD>();
  yxsj::jd->hfdjs = h;
  yxsj::jd->hp = hp;
  yxsj::lxcz(sj);
  EXPECT_EQ(yxsj::jd->hfdjs, expected.hfdjs) << sj << " s from " << h << " at " << hp;
  EXPECT_EQ(yxsj::jd->hp, expected.hp) << sj << " s from " << h << " at " << hp;
}

TEST_F(TimeTest, AbsenceEqualsTheOneSecondRule) {
  // Zero and negative spans run no step, so the record must stay untouched.
  const int spans[] = {0, -5, 1, 2, 179, 180, 181, 359, 360, 361, 600, 3599, 86400, 604800};
  const float countdowns[] = {180.0f, 179.25f, 100.0f, 1.5f, 1.0f, 0.75f, 0.0f, -3.5f, 1e-7f};
  const int hearts[] = {0, 20, 24, 25, 30, -3};
  for (int sj : spans)
    for (float h : countdowns)
      for (int hp : hearts) expect_same_as_steps(sj, h, hp);
}

TEST_F(TimeTest, AYearAwayEqualsTheOneSecondRule) {
  // 31,536,000 is 175,200 times 180, so the countdown ends back at 180.
  expect_same_as_steps(31'536'000, 180.0f, 0);
  expect_same_as_steps(31'536'000 + 77, 33.6f, -3);
  expect_same_as_steps(31'622'400, 0.5f, 25);  // a leap year
}

TEST_F(TimeTest, AbsenceWithoutARecordDoesNothing) {
  yxsj::lxcz(600);
  EXPECT_FALSE(yxsj::jd);
}

TEST_F(TimeTest, DurationTexts) {
  // Halves round to even (59.5 to 60, 58.5 to 58), and hours wrap at 24: 90000 s is 25 h, shown as
  // 01.
  const struct {
    float s;
    int lx;
    const char* text;
  } cases[] = {
      {59.5f, 1, "01:00"}, {58.5f, 1, "00:58"}, {3725, 1, "02:05"}, {3725, 2, "01:02:05"},  {3725, 0, "05"},
      {180, 1, "03:00"},   {0, 1, "00:00"},     {9.4f, 0, "09"},    {90000, 2, "01:00:00"}, {3725, 3, ""},
      {3725, -1, ""},      {-5, 1, "00:00"},    {NAN, 1, "00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(yxsj::sjgsh(c.s, c.lx), c.text) << c.s << " form " << c.lx;
}

}  // namespace
}  // namespace game::test
