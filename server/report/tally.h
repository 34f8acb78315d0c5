// Tally — what the report counts from the analytics events, one event at a time: players and
// sessions per day, the classic level funnel, props used per level, advertisements by kind and shop
// grants. Writes each table as a CSV file.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/store/store.h"

namespace qs {

// One day's activity.
struct DayRow {
  std::int64_t players = 0;   // distinct players with an event that day
  std::int64_t sessions = 0;  // sessions begun that day
  std::int64_t events = 0;
};

// One classic level's funnel.
struct LevelRow {
  std::int64_t starts = 0;   // games started (a repeated start within kRestartSeconds counts once)
  std::int64_t wins = 0;     // games won
  std::int64_t players = 0;  // distinct players who started it
};

// A prop kind's use, or a shop goods kind's grants.
struct CountRow {
  std::int64_t events = 0;
  std::int64_t items = 0;  // sum of "ItemNumber"
};

class Tally {
 public:
  // A player's events further apart than this begin a new session.
  static constexpr std::int64_t kSessionGapSeconds = 30 * 60;
  // Choosing the next level or a replay on the result panel sends a start, and the game it opens
  // sends another for the same level: starts of one level this close count as one game.
  static constexpr std::int64_t kRestartSeconds = 10;

  void add(const Event& e);
  // Settles what needs all events (sessions, deduplicated starts); call once, after the last add.
  void finish();

  std::int64_t events() const { return events_; }
  std::int64_t skipped() const { return skipped_; }  // events whose time or attributes could not be read
  std::int64_t players() const { return static_cast<std::int64_t>(seen_.size()); }
  std::int64_t sessions() const { return sessions_; }
  std::int64_t endless_starts() const { return endless_starts_; }
  const std::map<std::string, DayRow>& days() const { return days_; }
  const std::map<std::int64_t, LevelRow>& levels() const { return levels_; }
  const std::map<std::pair<std::int64_t, std::string>, CountRow>& props() const { return props_; }
  const std::map<std::string, std::int64_t>& ads() const { return ads_; }
  const std::map<std::string, CountRow>& shop() const { return shop_; }

  // Writes daily.csv, level_funnel.csv, props_by_level.csv, ads_by_kind.csv, shop_purchases.csv
  // into dir; an empty string when all were written, else the error.
  std::string write_csvs(const std::string& dir) const;

 private:
  // A classic level start, settled in finish().
  struct Start {
    std::int64_t when;
    std::int64_t level;
  };
  std::int64_t events_ = 0, skipped_ = 0, sessions_ = 0, endless_starts_ = 0;
  std::set<std::int32_t> seen_;
  std::map<std::int32_t, std::vector<std::int64_t>> times_;  // every event's time, per player
  std::map<std::int32_t, std::vector<Start>> starts_;        // classic starts, per player
  std::map<std::string, std::set<std::int32_t>> day_players_;
  std::map<std::string, DayRow> days_;
  std::map<std::int64_t, LevelRow> levels_;
  std::map<std::pair<std::int64_t, std::string>, CountRow> props_;
  std::map<std::string, std::int64_t> ads_;
  std::map<std::string, CountRow> shop_;
};

// Seconds since 1970 of a "YYYY-MM-DD HH:MM:SS" time read as UTC; -1 when it is not one.
std::int64_t event_seconds(const std::string& time);

}  // namespace qs
