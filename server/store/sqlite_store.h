// SqliteStore — the score server's players in one SQLite file: WAL journal with synchronous=FULL
// (a write is on disk before the call returns), a versioned schema created or migrated at open,
// prepared statements only. Reads run at once on a pool of reading connections; writes go through
// one writing connection in group commits: writes arriving together share one transaction and one
// sync, and each returns only once that transaction is on disk.
#pragma once
#include <sqlite3.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/store/store.h"

namespace qs {

class SqliteStore : public Store {
 public:
  // Opens (creating when missing) and migrates the file. Throws StoreError.
  explicit SqliteStore(const std::string& file);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool exists(std::int32_t id) override;
  bool create(const Player& p, const std::string& key_hash) override;
  std::optional<std::string> key_hash(std::int32_t id) override;
  std::optional<Player> load(std::int32_t id) override;
  bool raise_best(std::int32_t id, std::int32_t fs, std::int32_t sj) override;
  bool set_counters(std::int32_t id, const Counters& c) override;
  std::vector<Ranked> top(int n) override;
  std::int64_t ranked_count() override;
  std::int32_t highest() override;
  std::int64_t add_events(const std::vector<Event>& events) override;
  void each_event(const std::function<void(const Event&)>& f) override;
  int schema_version() override;

  // The schema version this build creates and migrates to.
  static constexpr int kSchemaVersion = 2;

  // Conn — one connection and its prepared statements.
  struct Conn;

 private:
  // Write — one write waiting for its group commit.
  struct Write;

  // Runs f on an idle reading connection.
  template <class F>
  auto read(F f);
  // Runs f on the writing connection inside a group commit; its result once committed.
  bool write(const std::function<bool(Conn&)>& f);

  std::string file_;
  std::unique_ptr<Conn> writer_;
  std::mutex readers_mutex_;                    // guards readers_
  std::vector<std::unique_ptr<Conn>> readers_;  // idle reading connections
  std::mutex queue_mutex_;                      // guards queue_ and committing_
  std::condition_variable committed_;
  std::vector<Write*> queue_;  // writes waiting for the next group commit
  bool committing_ = false;    // a thread is running a group commit
};

}  // namespace qs
