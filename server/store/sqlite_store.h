// SqliteStore — the score server's players in one SQLite file: WAL journal with synchronous=FULL
// (a write is on disk before the call returns), a versioned schema created or migrated at open,
// prepared statements only; one connection shared by all threads under a mutex.
#pragma once
#include <sqlite3.h>

#include <mutex>
#include <string>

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
  int schema_version() override;

  // The schema version this build creates and migrates to.
  static constexpr int kSchemaVersion = 1;

 private:
  // Statement — a prepared statement, reset and rebound for each use.
  struct Statement;
  // The statement for the SQL text, prepared on first use and kept.
  sqlite3_stmt* prepared(const char* sql);
  void exec(const char* sql);
  void migrate();
  [[noreturn]] void fail(const std::string& what);

  sqlite3* db_ = nullptr;
  std::mutex mutex_;  // one statement at a time on the connection
  std::vector<std::pair<const char*, sqlite3_stmt*>> statements_;
};

}  // namespace qs
