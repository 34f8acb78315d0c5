// Store — where the score server keeps its players: one small interface, two backends (SQLite, the
// embedded default, and PostgreSQL, which many server processes share). Every write is durable
// before the call returns. Every call may be made from several threads at once.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qs {

// The advertisement counters of one player.
struct Counters {
  std::int32_t kp = 0;  // splash ads shown
  std::int32_t cp = 0;  // interstitials shown
  std::int32_t jl = 0;  // rewarded videos completed
  std::int32_t db = 0;  // banners shown
};

// What the server holds of one player (besides the hash of its secret).
struct Player {
  std::int32_t id = 0;
  std::int32_t fs = 0;  // best endless score
  std::int32_t sj = 0;  // seconds played in the run of that score
  Counters counters;
};

// One leaderboard row.
struct Ranked {
  std::int32_t id = 0;
  std::int32_t fs = 0;
  std::int32_t sj = 0;
};

// One analytics event the game reported: its id (a UUID, unique), name, attributes as a JSON
// array of [key, value] pairs, the player's local time "YYYY-MM-DD HH:MM:SS" and the player id
// (0 before the player has one).
struct Event {
  std::string id, name, attrs_json, time;
  std::int32_t player = 0;
};

// A store that cannot be opened or reached, or a query that failed.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Store {
 public:
  virtual ~Store() = default;

  // Whether the id is held.
  virtual bool exists(std::int32_t id) = 0;
  // Creates the player with the hash of its secret; false (and nothing changed) when the id is held.
  virtual bool create(const Player& p, const std::string& key_hash) = 0;
  // The stored hash of the player's secret; nothing for an id not held.
  virtual std::optional<std::string> key_hash(std::int32_t id) = 0;
  // The player's record; nothing for an id not held.
  virtual std::optional<Player> load(std::int32_t id) = 0;
  // Raises the best score to fs (with its seconds sj) when fs is higher than the stored best;
  // a lower or equal score changes nothing. False for an id not held.
  virtual bool raise_best(std::int32_t id, std::int32_t fs, std::int32_t sj) = 0;
  // Replaces the counters. False for an id not held.
  virtual bool set_counters(std::int32_t id, const Counters& c) = 0;
  // The best n players with a best score above 0: score high first, then seconds low first,
  // then id low first.
  virtual std::vector<Ranked> top(int n) = 0;
  // Players with a best score above 0, and the highest best score (0 when none).
  virtual std::int64_t ranked_count() = 0;
  virtual std::int32_t highest() = 0;
  // Stores the events in one transaction, durable before the return; an event whose id is held
  // already is skipped. Returns how many were new. A store that keeps no events (a test's
  // stand-in) refuses with StoreError.
  virtual std::int64_t add_events(const std::vector<Event>&) { throw StoreError("this store keeps no events"); }
  // Every stored event, in the order received (for the report).
  virtual void each_event(const std::function<void(const Event&)>&) { throw StoreError("this store keeps no events"); }
  // The schema version the store is at (created or migrated when it was opened).
  virtual int schema_version() = 0;
};

// Opens the store a --db value names: "sqlite:FILE" or "postgresql://…" (a libpq connection URI).
// Creates or migrates the schema. Throws StoreError naming the problem.
std::unique_ptr<Store> open_store(const std::string& db);

}  // namespace qs
