// Clock: local date and time. Either the machine's clock or a set moment that then advances with
// game time (headless runs and tests), so day rules can be played through deterministically.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A local calendar moment, without time zone.
struct LocalTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const LocalTime&) const = default;

  // Seconds since 1970-01-01 00:00:00 of the same (local) calendar; exact for any Gregorian date.
  std::int64_t to_seconds() const;
  static LocalTime from_seconds(std::int64_t s);
  // Days since 1970-01-01; comparing them compares calendar dates, year included.
  std::int64_t day_number() const;
  int day_of_week() const;  // 0 Sunday … 6 Saturday

  // "YYYY-MM-DD HH:MM:SS", the form the save file uses.
  std::string to_text() const;
  // "YYYY-MM-DDTHH:MM:SS", the form of the driver's --clock and "clock".
  std::string to_iso() const;
  // Accepts both forms above; nullopt for anything else or an impossible date.
  static std::optional<LocalTime> parse(std::string_view text);
};

class Clock {
 public:
  static LocalTime now();
  // Local time in seconds (see LocalTime::to_seconds) with the fraction of the current second.
  static double now_seconds();
  // Fix the clock at a moment; from then on it advances only through advance().
  static void set(const LocalTime& t);
  // Back to the machine's clock.
  static void use_system();
  static bool is_fixed();
  // Called once per frame with the frame's game time.
  static void advance(double seconds);
};

// Time: the frame clock of the game loop (fixed 1/60 s steps).
class Time {
 public:
  static float delta_time();
  static double time();          // game seconds since start
  static std::uint64_t frame();  // frames run since start
  static void set_delta_time(float dt);
  static void tick();  // advance by one frame of delta_time
  static void reset();
};

}  // namespace eng
