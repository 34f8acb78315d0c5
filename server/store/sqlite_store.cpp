/*
 * Implements the store over two kinds of connection: one writer, and a pool of readers that grows
 * on demand. Each public method wraps its SQL in a lambda and hands it to read(), which borrows a
 * connection for the call, or to write(), which queues it for a shared transaction. Inside the
 * lambda, Statement borrows a prepared statement cached in the Conn and resets it when it goes out
 * of scope. The constructor migrates the schema through the writer before any reader is opened, so
 * the queries can count on their tables being there.
 */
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
    // 2: the analytics events the game reports, one row per event id (a batch sent again is
    // stored once); the rowid keeps the order received.
    "CREATE TABLE events(id TEXT PRIMARY KEY, player INTEGER NOT NULL, name TEXT NOT NULL, attrs TEXT NOT NULL,"
    " time TEXT NOT NULL, received TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now')));",
};
// migrate() indexes the array with every version below kSchemaVersion, so a version raised without
// its step must not compile.
static_assert(std::size(kMigrations) == SqliteStore::kSchemaVersion);

}  // namespace

struct SqliteStore::Conn {
  sqlite3* db = nullptr;
  std::vector<std::pair<const char*, sqlite3_stmt*>> statements;  // keyed by the literal's address

  explicit Conn(const std::string& file) {
    // NOMUTEX leaves out SQLite's own locking of the connection, so a Conn must be used by one
    // thread at a time. The reader pool and the committing_ flag see to that.
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      std::string why = db ? sqlite3_errmsg(db) : "out of memory";
      sqlite3_close(db);
      throw StoreError("cannot open sqlite file '" + file + "': " + why);
    }
    sqlite3_busy_timeout(db, 5000);
    try {
      exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
    } catch (...) {
      // A constructor that throws never reaches the destructor, so the handle is closed by hand.
      sqlite3_close(db);
      throw;
    }
  }
  ~Conn() {
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so they
    // go first.
    for (auto& [sql, stmt] : statements) sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
  [[noreturn]] void fail(const std::string& what) { throw StoreError("sqlite: " + what + ": " + sqlite3_errmsg(db)); }
  void exec(const char* sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
      std::string why = msg ? msg : "unknown error";
      sqlite3_free(msg);
      throw StoreError("sqlite: " + why);
    }
  }
  // The statement for the SQL text, prepared on first use and kept.
  sqlite3_stmt* prepared(const char* sql) {
    // Compares pointers, not text. The same SQL at a second address is merely prepared twice, but
    // a buffer reused for different SQL would return the wrong statement, so pass literals only.
    for (auto& [text, stmt] : statements)
      if (text == sql) return stmt;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
      fail("cannot prepare statement");
    statements.emplace_back(sql, stmt);
    return stmt;
  }
};

namespace {

// Statement — binds parameters from 1 on, steps, reads columns; resets the statement when done.
struct Statement {
  SqliteStore::Conn& conn;
  sqlite3_stmt* stmt;
  int next = 1;

  Statement(SqliteStore::Conn& c, const char* sql) : conn(c), stmt(c.prepared(sql)) {}
  ~Statement() {
    // The statement stays in the cache, so it must be rewound for its next user; an unfinished
    // SELECT would also keep its read transaction open. Two live Statements for the same SQL on
    // one connection would share a cursor.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  Statement& bind(std::int64_t v) {
    sqlite3_bind_int64(stmt, next++, v);
    return *this;
  }
  Statement& bind(const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so v need not outlive the call.
    sqlite3_bind_text(stmt, next++, v.data(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // True while a row is ready.
  bool row() {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) conn.fail("query failed");
    return false;
  }
  std::int64_t integer(int col) { return sqlite3_column_int64(stmt, col); }
  std::string text(int col) {
    // The text is fetched before its length because the fetch may convert the value, and the byte
    // count must be that of the converted text. NULL comes back as an empty string.
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return p ? std::string(p, std::size_t(sqlite3_column_bytes(stmt, col))) : std::string();
  }
};

// Creates the schema of a new file or brings an older one to kSchemaVersion, in one transaction.
void migrate(SqliteStore::Conn& c) {
  // Takes the write lock before the version is read, so of two processes opening the same file one
  // migrates and the other then sees the finished version.
  c.exec("BEGIN IMMEDIATE");
  try {
    c.exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
    int version = 0;
    {
      Statement q(c, "SELECT version FROM schema_version");
      if (q.row()) version = int(q.integer(0));
    }
    if (version > SqliteStore::kSchemaVersion)
      throw StoreError("sqlite file has schema version " + std::to_string(version) + ", newer than this server's " +
                       std::to_string(SqliteStore::kSchemaVersion));
    // A new file has no version row and counts as 0, so steps 0 and 1 run; a file at version 1
    // runs only step 1. The row is then inserted if new, and set to 2.
    for (int v = version; v < SqliteStore::kSchemaVersion; ++v) c.exec(kMigrations[v]);
    if (version == 0) c.exec("INSERT INTO schema_version VALUES(0)");
    Statement(c, "UPDATE schema_version SET version = ?").bind(SqliteStore::kSchemaVersion).row();
    c.exec("COMMIT");
  } catch (...) {
    sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace

// Write — one write's work and, once its group commit has ended, its result or failure.
struct SqliteStore::Write {
  // Refers to the caller's function, which stays alive because write() does not return before done
  // is set.
  const std::function<bool(Conn&)>& work;
  bool result = false;
  std::exception_ptr error;
  bool done = false;
};

SqliteStore::SqliteStore(const std::string& file) : file_(file) {
  if (file.empty()) throw StoreError("sqlite: needs a file name (sqlite:FILE)");
  writer_ = std::make_unique<Conn>(file);
  migrate(*writer_);
}

// Defined here, where Conn is complete, as unique_ptr needs that to delete it.
SqliteStore::~SqliteStore() = default;

template <class F>
auto SqliteStore::read(F f) {
  std::unique_ptr<Conn> conn;
  {
    std::lock_guard lock(readers_mutex_);
    if (!readers_.empty()) {
      conn = std::move(readers_.back());
      readers_.pop_back();
    }
  }
  if (!conn) conn = std::make_unique<Conn>(file_);
  // Runs without the lock, so reads go on in parallel. f must return a value that owns its data,
  // since the connection goes to another thread afterwards.
  auto result = f(*conn);  // a connection whose query failed is dropped
  std::lock_guard lock(readers_mutex_);
  readers_.push_back(std::move(conn));
  return result;
}

bool SqliteStore::write(const std::function<bool(Conn&)>& work) {
  Write w{work, false, nullptr, false};
  std::unique_lock lock(queue_mutex_);
  queue_.push_back(&w);
  while (!w.done) {
    // While one thread commits, later writes pile up. If A is committing when B and C arrive, both
    // wait; whichever wakes first commits both, and the other finds its write done.
    if (committing_) {
      committed_.wait(lock);
      continue;
    }
    // This thread commits every write queued so far, its own among them.
    committing_ = true;
    std::vector<Write*> batch;
    batch.swap(queue_);
    lock.unlock();
    try {
      writer_->exec("BEGIN IMMEDIATE");
      // The whole batch shares one transaction, so an exception from one write rolls back all of
      // them and every caller gets that same exception.
      for (Write* b : batch) b->result = b->work(*writer_);
      writer_->exec("COMMIT");
    } catch (...) {
      sqlite3_exec(writer_->db, "ROLLBACK", nullptr, nullptr, nullptr);
      for (Write* b : batch) b->error = std::current_exception();
    }
    lock.lock();
    // Set under the lock together with clearing committing_, so a thread that finds its write not
    // done and nobody committing knows it is still in queue_.
    for (Write* b : batch) b->done = true;
    committing_ = false;
    committed_.notify_all();
  }
  if (w.error) std::rethrow_exception(w.error);
  return w.result;
}

bool SqliteStore::exists(std::int32_t id) {
  return read([&](Conn& c) { return Statement(c, "SELECT 1 FROM players WHERE id = ?").bind(id).row(); });
}

bool SqliteStore::create(const Player& p, const std::string& key_hash) {
  return write([&](Conn& c) {
    Statement(c,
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
    // 1 for a new row, 0 when the id was held. Rows changed by the ranked triggers are not
    // included in this count.
    return sqlite3_changes(c.db) == 1;
  });
}

std::optional<std::string> SqliteStore::key_hash(std::int32_t id) {
  return read([&](Conn& c) -> std::optional<std::string> {
    Statement q(c, "SELECT key_hash FROM players WHERE id = ?");
    if (!q.bind(id).row()) return std::nullopt;
    return q.text(0);
  });
}

std::optional<Player> SqliteStore::load(std::int32_t id) {
  return read([&](Conn& c) -> std::optional<Player> {
    Statement q(c, "SELECT fs, sj, kp, cp, jl, db FROM players WHERE id = ?");
    if (!q.bind(id).row()) return std::nullopt;
    Player p;
    p.id = id;
    p.fs = std::int32_t(q.integer(0));
    p.sj = std::int32_t(q.integer(1));
    p.counters = {std::int32_t(q.integer(2)), std::int32_t(q.integer(3)), std::int32_t(q.integer(4)),
                  std::int32_t(q.integer(5))};
    return p;
  });
}

bool SqliteStore::raise_best(std::int32_t id, std::int32_t fs, std::int32_t sj) {
  return write([&](Conn& c) {
    Statement(c, "UPDATE players SET fs = ?, sj = ? WHERE id = ? AND fs < ?").bind(fs).bind(sj).bind(id).bind(fs).row();
    // No row changed means either a score that is not higher or an unknown id, and the SELECT
    // tells them apart. With 120 stored, 100 changes nothing but still returns true.
    if (sqlite3_changes(c.db) == 1) return true;
    return Statement(c, "SELECT 1 FROM players WHERE id = ?").bind(id).row();
  });
}

bool SqliteStore::set_counters(std::int32_t id, const Counters& k) {
  return write([&](Conn& c) {
    Statement(c, "UPDATE players SET kp = ?, cp = ?, jl = ?, db = ? WHERE id = ?")
        .bind(k.kp)
        .bind(k.cp)
        .bind(k.jl)
        .bind(k.db)
        .bind(id)
        .row();
    // SQLite counts a matched row even if its values stay the same, so repeating the same counters
    // still returns true.
    return sqlite3_changes(c.db) == 1;
  });
}

std::vector<Ranked> SqliteStore::top(int n) {
  return read([&](Conn& c) {
    std::vector<Ranked> rows;
    // The filter and order match the players_rank index, whose partial condition must appear in
    // the query for it to be used. SQLite takes a negative LIMIT as no limit.
    Statement q(c, "SELECT id, fs, sj FROM players WHERE fs > 0 ORDER BY fs DESC, sj, id LIMIT ?");
    q.bind(n);
    while (q.row())
      rows.push_back({std::int32_t(q.integer(0)), std::int32_t(q.integer(1)), std::int32_t(q.integer(2))});
    return rows;
  });
}

std::int64_t SqliteStore::ranked_count() {
  return read([&](Conn& c) {
    // The triggers only count upwards, which holds because raise_best never lowers a score and no
    // method here deletes players.
    Statement q(c, "SELECT n FROM ranked");
    return q.row() ? q.integer(0) : std::int64_t(0);
  });
}

std::int32_t SqliteStore::highest() {
  return read([&](Conn& c) {
    Statement q(c, "SELECT fs FROM players WHERE fs > 0 ORDER BY fs DESC, sj, id LIMIT 1");
    return q.row() ? std::int32_t(q.integer(0)) : 0;
  });
}

std::int64_t SqliteStore::add_events(const std::vector<Event>& events) {
  // The lambda may run on another caller's thread, but this one is blocked in write() meanwhile,
  // so the captured reference stays valid.
  std::int64_t added = 0;
  write([&](Conn& c) {
    added = 0;  // a group commit that failed and is retried counts again
    for (const Event& e : events) {
      Statement(c, "INSERT INTO events(id, player, name, attrs, time) VALUES(?, ?, ?, ?, ?) ON CONFLICT(id) DO NOTHING")
          .bind(e.id)
          .bind(e.player)
          .bind(e.name)
          .bind(e.attrs_json)
          .bind(e.time)
          .row();
      // Adds 1 or 0 per event, so a list with ids a, b, a gives 2 when none were stored before.
      added += sqlite3_changes(c.db);
    }
    return true;
  });
  return added;
}

void SqliteStore::each_event(const std::function<void(const Event&)>& f) {
  read([&](Conn& c) {
    // Rows are streamed to f while the query is open, so a slow f holds one reading connection and
    // its snapshot. Events added meanwhile are not seen.
    Statement q(c, "SELECT id, name, attrs, time, player FROM events ORDER BY rowid");
    while (q.row()) f(Event{q.text(0), q.text(1), q.text(2), q.text(3), std::int32_t(q.integer(4))});
    // read() stores the lambda's result in a variable, so it cannot return void.
    return true;
  });
}

int SqliteStore::schema_version() {
  return read([&](Conn& c) {
    Statement q(c, "SELECT version FROM schema_version");
    return q.row() ? int(q.integer(0)) : 0;
  });
}

std::unique_ptr<Store> open_sqlite(const std::string& file) {
  return std::make_unique<SqliteStore>(file);
}

}  // namespace qs
