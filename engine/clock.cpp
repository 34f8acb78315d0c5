/*
 * Converts calendar fields to day and second counts and back, and holds the state of two separate
 * clocks in plain globals. The conversions all pass through the day count: to_seconds builds on
 * days_from_civil, and from_seconds splits off whole days for civil_from_days. The date clock
 * reads the machine's local time until set() fixes a moment, after which advance() moves it. The
 * frame clock adds g_delta at each tick() and shares nothing with the date clock, so a loop that
 * wants both to move calls both. Nothing here locks the globals.
 */
#include "engine/clock.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {

// Howard Hinnant's civil-calendar conversions.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from 1 March, which puts the leap day last: January and February belong to
  // the year before, so 2024-02-29 is computed in 2023.
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted first to round down: year -1
  // gives era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  // For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civil_from_days(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365. The last day of an era, 146096, becomes 146096
  // - 100 + 4 - 1 = 145999 and so year 399; without the last term it would be 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March: 0 is March, 10 is January. The next line gives January and
  // February back to the following calendar year.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

int days_in_month(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // Needs m from 1 to 12, as it indexes the table directly. February has 28 days in 1900 and 29 in
  // 2000.
  return m == 2 && leap ? 29 : kDays[m - 1];
}

bool g_fixed = false;
// A set moment: whole seconds plus the game time since, kept apart. One double near 1.8e9 s would
// round every 1/60 s step and lose about a microsecond per second, so 60 frames fell short of 1 s.
std::int64_t g_fixed_whole = 0;
double g_fixed_part = 0;  // 0 ≤ part < 1 after each advance

float g_delta = 1.0f / 60.0f;
double g_time = 0;
std::uint64_t g_frame = 0;

}  // namespace

std::int64_t LocalTime::day_number() const {
  return days_from_civil(year, month, day);
}

std::int64_t LocalTime::to_seconds() const {
  return day_number() * 86400 + hour * 3600 + minute * 60 + second;
}

LocalTime LocalTime::from_seconds(std::int64_t s) {
  std::int64_t days = s / 86400;
  std::int64_t rest = s % 86400;
  // Moments before 1970 leave a negative rest, so a day is borrowed: -1 becomes day -1 with 86399
  // seconds, which is 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  LocalTime t;
  civil_from_days(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

int LocalTime::day_of_week() const {
  const std::int64_t d = day_number();  // 1970-01-01 was a Thursday
  // Adding 7 keeps the remainder from going negative for days before 1970, and 4 is Thursday: day
  // -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
  return static_cast<int>(((d % 7) + 7 + 4) % 7);
}

std::string LocalTime::to_text() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

std::string LocalTime::to_iso() const {
  std::string s = to_text();
  s[10] = 'T';
  return s;
}

std::optional<LocalTime> LocalTime::parse(std::string_view text) {
  // Exactly YYYY-MM-DD[ T]HH:MM:SS.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
      text[13] != ':' || text[16] != ':')
    return std::nullopt;
  auto num = [&](std::size_t pos, std::size_t len, int& out) {
    // Every character is checked first because from_chars would accept a minus sign or stop early
    // at a letter. With at most four digits the value fits an int, so its result needs no check.
    for (std::size_t i = pos; i < pos + len; ++i)
      if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + len, out);
    return true;
  };
  LocalTime t;
  if (!num(0, 4, t.year) || !num(5, 2, t.month) || !num(8, 2, t.day) || !num(11, 2, t.hour) || !num(14, 2, t.minute) ||
      !num(17, 2, t.second))
    return std::nullopt;
  // The month is tested before days_in_month uses it as an index. Hour, minute and second need no
  // lower bound, since digits alone cannot give a negative number.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > days_in_month(t.year, t.month) || t.hour > 23 ||
      t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

double Clock::now_seconds() {
  if (g_fixed) return static_cast<double>(g_fixed_whole) + g_fixed_part;
  const auto now = std::chrono::system_clock::now();
  const std::time_t tt = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&tt, &tm);
  LocalTime t{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  const auto frac = std::chrono::duration<double>(now.time_since_epoch()).count();
  // localtime_r yields whole seconds only, so the fraction comes from the same reading of the
  // system clock and both parts belong to one instant.
  return static_cast<double>(t.to_seconds()) + (frac - static_cast<double>(static_cast<std::int64_t>(frac)));
}

LocalTime Clock::now() {
  if (g_fixed) return LocalTime::from_seconds(g_fixed_whole);
  const double s = now_seconds();
  return LocalTime::from_seconds(static_cast<std::int64_t>(std::floor(s)));
}

void Clock::set(const LocalTime& t) {
  g_fixed = true;
  // A set moment starts on a whole second: any fraction left from earlier advances is dropped.
  g_fixed_whole = t.to_seconds();
  g_fixed_part = 0;
}

void Clock::use_system() {
  g_fixed = false;
}
bool Clock::is_fixed() {
  return g_fixed;
}

void Clock::advance(double seconds) {
  if (!g_fixed) return;
  g_fixed_part += seconds;
  // Whole seconds move over to the integer: 0.75 + 0.5 = 1.25 adds 1 and leaves 0.25. Because
  // floor rounds down, a negative step also keeps the part in range, -0.25 becoming -1 and 0.75.
  const double whole = std::floor(g_fixed_part);
  g_fixed_whole += static_cast<std::int64_t>(whole);
  g_fixed_part -= whole;
}

float Time::delta_time() {
  return g_delta;
}
double Time::time() {
  return g_time;
}
std::uint64_t Time::frame() {
  return g_frame;
}
void Time::set_delta_time(float dt) {
  g_delta = dt;
}
void Time::tick() {
  // Uses the delta in force now, so a set_delta_time made before this call counts for this frame.
  g_time += g_delta;
  ++g_frame;
}
void Time::reset() {
  g_delta = 1.0f / 60.0f;
  g_time = 0;
  g_frame = 0;
}

}  // namespace eng
