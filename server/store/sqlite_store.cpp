#include "server/store/sqlite_store.h"

#include "server/store/backends.h"

namespace qs {
namespace {

// Schema steps: entry v brings a file at version v to version v + 1.
const char* const kMigrations[] = {
    "CREATE TABLE players(id INTEGER PRIMARY KEY, key_hash TEXT NOT NULL, fs INTEGER NOT NULL,"
    " sj INTEGER NOT NULL, kp INTEGER NOT NULL, cp INTEGER NOT NULL, jl INTEGER NOT NULL,"
    " db INTEGER NOT NULL);"
    // The leaderboard order, ranked players only: top-n reads n index entries.
    "CREATE INDEX players_rank ON players(fs DESC, sj, id) WHERE fs > 0;"
    // The number of ranked players, kept by triggers so no query counts a million rows.
    "CREATE TABLE ranked(n INTEGER NOT NULL); INSERT INTO ranked VALUES(0);"
    "CREATE TRIGGER players_ranked_insert AFTER INSERT ON players WHEN NEW.fs > 0"
    " BEGIN UPDATE ranked SET n = n + 1; END;"
    "CREATE TRIGGER players_ranked_update AFTER UPDATE OF fs ON players WHEN OLD.fs <= 0 AND NEW.fs > 0"
    " BEGIN UPDATE ranked SET n = n + 1; END;",
};
static_assert(std::size(kMigrations) == SqliteStore::kSchemaVersion);

}  // namespace

// Statement — binds parameters from 1 on, steps, reads columns; resets the statement when done.
struct SqliteStore::Statement {
  SqliteStore& store;
  sqlite3_stmt* stmt;
  int next = 1;

  Statement(SqliteStore& s, const char* sql) : store(s), stmt(s.prepared(sql)) {}
  ~Statement() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  Statement& bind(std::int64_t v) {
    sqlite3_bind_int64(stmt, next++, v);
    return *this;
  }
  Statement& bind(const std::string& v) {
    sqlite3_bind_text(stmt, next++, v.data(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // True while a row is ready.
  bool row() {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) store.fail("query failed");
    return false;
  }
  std::int64_t integer(int col) { return sqlite3_column_int64(stmt, col); }
  std::string text(int col) {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return p ? std::string(p, std::size_t(sqlite3_column_bytes(stmt, col))) : std::string();
  }
};

SqliteStore::SqliteStore(const std::string& file) {
  if (file.empty()) throw StoreError("sqlite: needs a file name (sqlite:FILE)");
  int rc =
      sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw StoreError("cannot open sqlite file '" + file + "': " + why);
  }
  try {
    sqlite3_busy_timeout(db_, 5000);
    exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
    migrate();
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

SqliteStore::~SqliteStore() {
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void SqliteStore::fail(const std::string& what) {
  throw StoreError("sqlite: " + what + ": " + sqlite3_errmsg(db_));
}

void SqliteStore::exec(const char* sql) {
  char* msg = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
    std::string why = msg ? msg : "unknown error";
    sqlite3_free(msg);
    throw StoreError("sqlite: " + why);
  }
}

sqlite3_stmt* SqliteStore::prepared(const char* sql) {
  // Keyed by the literal's address: each call site's text is prepared once.
  for (auto& [text, stmt] : statements_)
    if (text == sql) return stmt;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
    fail("cannot prepare statement");
  statements_.emplace_back(sql, stmt);
  return stmt;
}

void SqliteStore::migrate() {
  exec("BEGIN IMMEDIATE");
  try {
    exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
    int version = 0;
    {
      Statement q(*this, "SELECT version FROM schema_version");
      if (q.row()) version = int(q.integer(0));
    }
    if (version > kSchemaVersion)
      throw StoreError("sqlite file has schema version " + std::to_string(version) + ", newer than this server's " +
                       std::to_string(kSchemaVersion));
    for (int v = version; v < kSchemaVersion; ++v) exec(kMigrations[v]);
    if (version == 0) exec("INSERT INTO schema_version VALUES(0)");
    Statement(*this, "UPDATE schema_version SET version = ?").bind(kSchemaVersion).row();
    exec("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

bool SqliteStore::exists(std::int32_t id) {
  std::lock_guard lock(mutex_);
  return Statement(*this, "SELECT 1 FROM players WHERE id = ?").bind(id).row();
}

bool SqliteStore::create(const Player& p, const std::string& key_hash) {
  std::lock_guard lock(mutex_);
  Statement(*this,
            "INSERT INTO players(id, key_hash, fs, sj, kp, cp, jl, db) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"
            " ON CONFLICT(id) DO NOTHING")
      .bind(p.id)
      .bind(key_hash)
      .bind(p.fs)
      .bind(p.sj)
      .bind(p.counters.kp)
      .bind(p.counters.cp)
      .bind(p.counters.jl)
      .bind(p.counters.db)
      .row();
  return sqlite3_changes(db_) == 1;
}

std::optional<std::string> SqliteStore::key_hash(std::int32_t id) {
  std::lock_guard lock(mutex_);
  Statement q(*this, "SELECT key_hash FROM players WHERE id = ?");
  if (!q.bind(id).row()) return std::nullopt;
  return q.text(0);
}

std::optional<Player> SqliteStore::load(std::int32_t id) {
  std::lock_guard lock(mutex_);
  Statement q(*this, "SELECT fs, sj, kp, cp, jl, db FROM players WHERE id = ?");
  if (!q.bind(id).row()) return std::nullopt;
  Player p;
  p.id = id;
  p.fs = std::int32_t(q.integer(0));
  p.sj = std::int32_t(q.integer(1));
  p.counters = {std::int32_t(q.integer(2)), std::int32_t(q.integer(3)), std::int32_t(q.integer(4)),
                std::int32_t(q.integer(5))};
  return p;
}

bool SqliteStore::raise_best(std::int32_t id, std::int32_t fs, std::int32_t sj) {
  std::lock_guard lock(mutex_);
  Statement(*this, "UPDATE players SET fs = ?, sj = ? WHERE id = ? AND fs < ?")
      .bind(fs)
      .bind(sj)
      .bind(id)
      .bind(fs)
      .row();
  if (sqlite3_changes(db_) == 1) return true;
  return Statement(*this, "SELECT 1 FROM players WHERE id = ?").bind(id).row();
}

bool SqliteStore::set_counters(std::int32_t id, const Counters& c) {
  std::lock_guard lock(mutex_);
  Statement(*this, "UPDATE players SET kp = ?, cp = ?, jl = ?, db = ? WHERE id = ?")
      .bind(c.kp)
      .bind(c.cp)
      .bind(c.jl)
      .bind(c.db)
      .bind(id)
      .row();
  return sqlite3_changes(db_) == 1;
}

std::vector<Ranked> SqliteStore::top(int n) {
  std::lock_guard lock(mutex_);
  std::vector<Ranked> rows;
  Statement q(*this, "SELECT id, fs, sj FROM players WHERE fs > 0 ORDER BY fs DESC, sj, id LIMIT ?");
  q.bind(n);
  while (q.row()) rows.push_back({std::int32_t(q.integer(0)), std::int32_t(q.integer(1)), std::int32_t(q.integer(2))});
  return rows;
}

std::int64_t SqliteStore::ranked_count() {
  std::lock_guard lock(mutex_);
  Statement q(*this, "SELECT n FROM ranked");
  return q.row() ? q.integer(0) : 0;
}

std::int32_t SqliteStore::highest() {
  std::lock_guard lock(mutex_);
  Statement q(*this, "SELECT fs FROM players WHERE fs > 0 ORDER BY fs DESC, sj, id LIMIT 1");
  return q.row() ? std::int32_t(q.integer(0)) : 0;
}

int SqliteStore::schema_version() {
  std::lock_guard lock(mutex_);
  Statement q(*this, "SELECT version FROM schema_version");
  return q.row() ? int(q.integer(0)) : 0;
}

std::unique_ptr<Store> open_sqlite(const std::string& file) {
  return std::make_unique<SqliteStore>(file);
}

}  // namespace qs
