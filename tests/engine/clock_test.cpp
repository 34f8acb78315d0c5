// LocalTime text forms, calendar arithmetic, the fixed clock and the frame clock.
#include "engine/clock.h"

#include <gtest/gtest.h>

namespace {

using eng::Clock;
using eng::LocalTime;

// The cases include leap days, one of them in the century year 2000, and the second before 1970,
// whose count of seconds is negative.
TEST(ClockTest, ParseAndFormatRoundTrip) {
  const char* texts[] = {"2024-02-29 23:59:59", "1970-01-01 00:00:00", "2023-12-31 12:00:05", "2000-02-29 07:08:09",
                         "1969-12-31 23:59:59"};
  for (const char* t : texts) {
    auto parsed = LocalTime::parse(t);
    ASSERT_TRUE(parsed) << t;
    EXPECT_EQ(parsed->to_text(), t);
    std::string iso = t;
    // Index 10 is the separator after the ten characters of the date. parse() takes a space or a
    // 'T' there and gives equal values for both.
    iso[10] = 'T';
    EXPECT_EQ(parsed->to_iso(), iso);
    EXPECT_EQ(LocalTime::parse(iso), parsed);
    EXPECT_EQ(LocalTime::from_seconds(parsed->to_seconds()), *parsed) << t;
  }
}

// Fields have a fixed width and hold digits only, so a one-digit month, a sign or a trailing space
// is refused. 1900 has no leap day, being divisible by 100 but not by 400.
TEST(ClockTest, RefusesInvalidDatesAndForms) {
  const char* bad[] = {"2023-02-29 00:00:00",  "1900-02-29 00:00:00", "2024-13-01 00:00:00", "2024-00-10 00:00:00",
                       "2024-04-31 00:00:00",  "2024-01-01 24:00:00", "2024-01-01 00:60:00", "2024-01-01 00:00:60",
                       "2024-1-01 00:00:00",   "2024-01-01_00:00:00", "2024-01-01 00:00",    "",
                       "2024-01-01 00:00:00 ", "+024-01-01 00:00:00", "2024-01-0a 00:00:00"};
  for (const char* t : bad) EXPECT_FALSE(LocalTime::parse(t)) << "'" << t << "'";
}

// Day numbers compare dates and ignore the time of day. One second across midnight counts as 1,
// and the 47 hours from 28 February 10:00 to 1 March 09:00 in 2024 count as 2.
TEST(ClockTest, DayNumbersCountAcrossTheNewYear) {
  const struct {
    const char* a;
    const char* b;
    int days;
  } cases[] = {{"2023-12-31 23:59:59", "2024-01-01 00:00:00", 1},
               {"2024-02-28 10:00:00", "2024-03-01 09:00:00", 2},
               {"2023-02-28 10:00:00", "2023-03-01 09:00:00", 1},
               {"2024-01-01 00:00:00", "2025-01-01 00:00:00", 366}};
  for (auto& k : cases)
    EXPECT_EQ(LocalTime::parse(k.b)->day_number() - LocalTime::parse(k.a)->day_number(), k.days) << k.a;
  EXPECT_EQ(LocalTime::parse("1970-01-01 00:00:00")->day_of_week(), 4);  // a Thursday
  EXPECT_EQ(LocalTime::parse("2024-06-02 00:00:00")->day_of_week(), 0);  // a Sunday
}

TEST(ClockTest, FixedClockAdvancesOnlyWithGameTime) {
  Clock::set(*LocalTime::parse("2023-12-31 23:59:59"));
  EXPECT_TRUE(Clock::is_fixed());
  // Half a second is kept but not yet shown. The second half completes it and carries through to
  // the new year.
  Clock::advance(0.5);
  EXPECT_EQ(Clock::now().to_text(), "2023-12-31 23:59:59");
  Clock::advance(0.5);
  EXPECT_EQ(Clock::now().to_text(), "2024-01-01 00:00:00");
  Clock::set(*LocalTime::parse("1969-12-31 23:59:59"));
  EXPECT_EQ(Clock::now().to_text(), "1969-12-31 23:59:59");  // whole seconds round down
  // The clock is shared by the whole process, so it is handed back to the system time before the
  // test ends.
  Clock::use_system();
  EXPECT_FALSE(Clock::is_fixed());
  EXPECT_GE(Clock::now().year, 2024);
}

TEST(ClockTest, FrameClockTicks) {
  eng::Time::reset();
  // A quarter is exact in binary, so four ticks add up to 1.0 without rounding error.
  eng::Time::set_delta_time(0.25f);
  for (int i = 0; i < 4; ++i) eng::Time::tick();
  EXPECT_EQ(eng::Time::frame(), 4u);
  EXPECT_DOUBLE_EQ(eng::Time::time(), 1.0);
  eng::Time::reset();
  // reset() restores the default frame length too, so a custom one has to be set after it.
  EXPECT_FLOAT_EQ(eng::Time::delta_time(), 1.0f / 60.0f);
}

}  // namespace
