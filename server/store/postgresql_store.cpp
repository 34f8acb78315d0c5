#include "server/store/postgresql_store.h"

#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "server/store/backends.h"

namespace qs {
// Named rather than anonymous: the server library is built as one unity source, where another
// backend's helpers share the translation unit.
namespace pg {

// One migration per schema version, applied in order inside one transaction; index i holds the
// step from version i to i + 1.
const char* const kMigrations[] = {
    // 1: the players, the leaderboard's index (only ranked rows, in rank order, so the best 100
    // are the first 100 entries of the index) and the number of ranked players kept by a trigger
    // so counting them does not walk a million rows. The count is spread over 16 rows (by id) so
    // players ranked for the first time at the same moment do not all queue on one row's lock.
    R"sql(
CREATE TABLE players (
  id integer PRIMARY KEY,
  key_hash text NOT NULL,
  fs integer NOT NULL DEFAULT 0,
  sj integer NOT NULL DEFAULT 0,
  kp integer NOT NULL DEFAULT 0,
  cp integer NOT NULL DEFAULT 0,
  jl integer NOT NULL DEFAULT 0,
  db integer NOT NULL DEFAULT 0
);
CREATE INDEX players_rank ON players (fs DESC, sj ASC, id ASC) WHERE fs > 0;
CREATE TABLE ranked_total (shard integer PRIMARY KEY, n bigint NOT NULL);
INSERT INTO ranked_total SELECT s, 0 FROM generate_series(0, 15) AS s;
CREATE FUNCTION ranked_total_follow() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  delta integer := 0;
  row_id integer;
BEGIN
  IF TG_OP = 'INSERT' THEN
    row_id := NEW.id;
    IF NEW.fs > 0 THEN delta := 1; END IF;
  ELSIF TG_OP = 'DELETE' THEN
    row_id := OLD.id;
    IF OLD.fs > 0 THEN delta := -1; END IF;
  ELSE
    row_id := NEW.id;
    IF (OLD.fs > 0) <> (NEW.fs > 0) THEN delta := CASE WHEN NEW.fs > 0 THEN 1 ELSE -1 END; END IF;
  END IF;
  IF delta <> 0 THEN
    UPDATE ranked_total SET n = n + delta WHERE shard = ((row_id % 16) + 16) % 16;
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER players_ranked_total AFTER INSERT OR DELETE OR UPDATE OF fs ON players
  FOR EACH ROW EXECUTE FUNCTION ranked_total_follow();
)sql",
    // 2: the analytics events the game reports, one row per event id (a batch sent again is
    // stored once); seq keeps the order received.
    R"sql(
CREATE TABLE events (
  seq bigserial UNIQUE,
  id text PRIMARY KEY,
  player integer NOT NULL,
  name text NOT NULL,
  attrs text NOT NULL,
  time text NOT NULL,
  received timestamptz NOT NULL DEFAULT now()
);
)sql",
};

// Serialises migrations of every server process opening the same database at once.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7310315754123)";

// Statement — a name and its text, prepared on every connection.
struct Statement {
  const char* name;
  const char* sql;
};

const Statement kStatements[] = {
    {"exists", "SELECT 1 FROM players WHERE id = $1"},
    {"create",
     "INSERT INTO players (id, key_hash, fs, sj, kp, cp, jl, db) VALUES ($1, $2, $3, $4, $5, $6, $7, $8) "
     "ON CONFLICT (id) DO NOTHING"},
    {"key_hash", "SELECT key_hash FROM players WHERE id = $1"},
    {"load", "SELECT fs, sj, kp, cp, jl, db FROM players WHERE id = $1"},
    // The update's condition is evaluated again on the newest row when another writer got there
    // first, so concurrent raises keep the maximum.
    {"raise_best",
     "WITH raised AS (UPDATE players SET fs = $2, sj = $3 WHERE id = $1 AND fs < $2 RETURNING id) "
     "SELECT EXISTS (SELECT 1 FROM players WHERE id = $1)"},
    {"set_counters", "UPDATE players SET kp = $2, cp = $3, jl = $4, db = $5 WHERE id = $1"},
    {"top", "SELECT id, fs, sj FROM players WHERE fs > 0 ORDER BY fs DESC, sj ASC, id ASC LIMIT $1"},
    {"ranked_count", "SELECT sum(n)::bigint FROM ranked_total"},
    {"highest", "SELECT coalesce(max(fs), 0) FROM players WHERE fs > 0"},
    {"schema_version", "SELECT version FROM schema_version"},
    // A whole batch in one statement (one transaction, one commit), its fields as parallel arrays.
    {"add_events",
     "INSERT INTO events (id, player, name, attrs, time) "
     "SELECT * FROM unnest($1::text[], $2::integer[], $3::text[], $4::text[], $5::text[]) "
     "ON CONFLICT (id) DO NOTHING"},
    {"each_event", "SELECT id, name, attrs, time, player FROM events ORDER BY seq"},
};

void quiet(void*, const char*) {}  // drops the server's notices ("… already exists, skipping")

// The connection's last error as one line.
std::string message(PGconn* conn) {
  std::string m = PQerrorMessage(conn);
  while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
  return "postgresql: " + m;
}

// A result cell (text) as a number.
std::int64_t number(PGresult* r, int row, int col) {
  return std::strtoll(PQgetvalue(r, row, col), nullptr, 10);
}

std::int32_t int32(PGresult* r, int row, int col) {
  return static_cast<std::int32_t>(number(r, row, col));
}

// Appends v to a PostgreSQL array literal as one quoted element.
void array_item(std::string& out, std::string_view v) {
  out += out.empty() ? "{\"" : ",\"";
  for (char ch : v) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  out += '"';
}

std::string array_end(std::string s) {
  return s.empty() ? "{}" : s + "}";
}

}  // namespace pg

struct PgStore::Result {
  std::unique_ptr<PGresult, decltype(&PQclear)> r{nullptr, &PQclear};
  PGresult* get() const { return r.get(); }
  int rows() const { return PQntuples(r.get()); }
  // Rows an INSERT or UPDATE changed.
  int changed() const { return std::atoi(PQcmdTuples(r.get())); }
};

PgStore::PgStore(std::string uri) : uri_(std::move(uri)) {
  PGconn* conn = connect();
  try {
    migrate(conn);
    prepare(conn);
  } catch (...) {
    PQfinish(conn);
    throw;
  }
  give_back(conn);
}

PgStore::~PgStore() {
  for (PGconn* c : idle_) PQfinish(c);
}

PGconn* PgStore::connect() {
  // A database host that does not answer fails a connection after 10 s instead of the system's
  // minutes of TCP retries; the URI's own connect_timeout, coming later, overrides it.
  const char* const keys[] = {"connect_timeout", "dbname", nullptr};
  const char* const values[] = {"10", uri_.c_str(), nullptr};
  PGconn* conn = PQconnectdbParams(keys, values, /*expand_dbname=*/1);
  if (PQstatus(conn) != CONNECTION_OK) {
    std::string m = pg::message(conn);
    PQfinish(conn);
    throw StoreError(m);
  }
  PQsetNoticeProcessor(conn, &pg::quiet, nullptr);
  return conn;
}

void PgStore::migrate(PGconn* conn) {
  auto exec = [&](const char* sql) {
    Result res;
    res.r.reset(PQexec(conn, sql));
    ExecStatusType st = PQresultStatus(res.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
      std::string m = pg::message(conn);
      PQclear(PQexec(conn, "ROLLBACK"));
      throw StoreError(m);
    }
    return res;
  };
  exec("BEGIN");
  exec(pg::kMigrationLock);
  exec("CREATE TABLE IF NOT EXISTS schema_version (version integer NOT NULL)");
  int version = 0;
  {
    Result v = exec("SELECT version FROM schema_version");
    if (v.rows() == 0)
      exec("INSERT INTO schema_version VALUES (0)");
    else
      version = pg::int32(v.get(), 0, 0);
  }
  if (version > kSchemaVersion) {
    PQclear(PQexec(conn, "ROLLBACK"));
    throw StoreError("postgresql: the database is at schema version " + std::to_string(version) +
                     ", newer than this server's " + std::to_string(kSchemaVersion));
  }
  for (int v = version; v < kSchemaVersion; ++v) exec(pg::kMigrations[v]);
  if (version < kSchemaVersion) {
    std::string set = "UPDATE schema_version SET version = " + std::to_string(kSchemaVersion);
    exec(set.c_str());
  }
  exec("COMMIT");
}

void PgStore::prepare(PGconn* conn) {
  static_assert(std::size(pg::kMigrations) == kSchemaVersion);
  for (const pg::Statement& s : pg::kStatements) {
    Result p;
    p.r.reset(PQprepare(conn, s.name, s.sql, 0, nullptr));
    if (PQresultStatus(p.get()) != PGRES_COMMAND_OK) throw StoreError(pg::message(conn));
  }
}

PGconn* PgStore::take(bool fresh) {
  if (!fresh) {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      PGconn* c = idle_.back();
      idle_.pop_back();
      return c;
    }
  }
  PGconn* conn = connect();
  try {
    prepare(conn);
  } catch (...) {
    PQfinish(conn);
    throw;
  }
  return conn;
}

void PgStore::drop_idle() {
  std::vector<PGconn*> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(idle_);
  }
  for (PGconn* c : dropped) PQfinish(c);
}

void PgStore::give_back(PGconn* conn) {
  std::lock_guard lock(mutex_);
  idle_.push_back(conn);
}

PgStore::Result PgStore::run(const char* statement, const std::vector<std::string>& params) {
  std::vector<const char*> values;
  for (const std::string& p : params) values.push_back(p.c_str());
  for (int attempt = 0;; ++attempt) {
    PGconn* conn = take(attempt > 0);
    Result res;
    res.r.reset(PQexecPrepared(conn, statement, static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0));
    ExecStatusType st = PQresultStatus(res.get());
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) {
      give_back(conn);
      return res;
    }
    std::string m = pg::message(conn);
    bool broken = PQstatus(conn) == CONNECTION_BAD;
    if (broken) {
      PQfinish(conn);
      drop_idle();
    } else {
      give_back(conn);
    }
    // Only a broken connection is worth another try, once, on a new connection: the database
    // restarted or dropped an idle connection (and then the other idle ones are broken too).
    // Every statement is safe to run twice except a create, whose first run may have been
    // committed before the connection broke.
    if (!broken || attempt > 0 || std::string_view(statement) == "create") throw StoreError(m);
  }
}

bool PgStore::exists(std::int32_t id) {
  return run("exists", {std::to_string(id)}).rows() > 0;
}

bool PgStore::create(const Player& p, const std::string& key_hash) {
  const Counters& c = p.counters;
  return run("create", {std::to_string(p.id), key_hash, std::to_string(p.fs), std::to_string(p.sj),
                        std::to_string(c.kp), std::to_string(c.cp), std::to_string(c.jl), std::to_string(c.db)})
             .changed() == 1;
}

std::optional<std::string> PgStore::key_hash(std::int32_t id) {
  Result r = run("key_hash", {std::to_string(id)});
  if (r.rows() == 0) return std::nullopt;
  return std::string(PQgetvalue(r.get(), 0, 0));
}

std::optional<Player> PgStore::load(std::int32_t id) {
  Result r = run("load", {std::to_string(id)});
  if (r.rows() == 0) return std::nullopt;
  PGresult* g = r.get();
  return Player{id, pg::int32(g, 0, 0), pg::int32(g, 0, 1),
                Counters{pg::int32(g, 0, 2), pg::int32(g, 0, 3), pg::int32(g, 0, 4), pg::int32(g, 0, 5)}};
}

bool PgStore::raise_best(std::int32_t id, std::int32_t fs, std::int32_t sj) {
  Result r = run("raise_best", {std::to_string(id), std::to_string(fs), std::to_string(sj)});
  return PQgetvalue(r.get(), 0, 0)[0] == 't';
}

bool PgStore::set_counters(std::int32_t id, const Counters& c) {
  return run("set_counters", {std::to_string(id), std::to_string(c.kp), std::to_string(c.cp), std::to_string(c.jl),
                              std::to_string(c.db)})
             .changed() == 1;
}

std::vector<Ranked> PgStore::top(int n) {
  std::vector<Ranked> rows;
  if (n <= 0) return rows;
  Result r = run("top", {std::to_string(n)});
  rows.reserve(r.rows());
  for (int i = 0; i < r.rows(); ++i)
    rows.push_back({pg::int32(r.get(), i, 0), pg::int32(r.get(), i, 1), pg::int32(r.get(), i, 2)});
  return rows;
}

std::int64_t PgStore::ranked_count() {
  return pg::number(run("ranked_count", {}).get(), 0, 0);
}

std::int32_t PgStore::highest() {
  return pg::int32(run("highest", {}).get(), 0, 0);
}

std::int64_t PgStore::add_events(const std::vector<Event>& events) {
  if (events.empty()) return 0;
  std::string ids, players, names, attrs, times;
  for (const Event& e : events) {
    pg::array_item(ids, e.id);
    pg::array_item(players, std::to_string(e.player));
    pg::array_item(names, e.name);
    pg::array_item(attrs, e.attrs_json);
    pg::array_item(times, e.time);
  }
  return run("add_events", {pg::array_end(ids), pg::array_end(players), pg::array_end(names), pg::array_end(attrs),
                            pg::array_end(times)})
      .changed();
}

// Rows arrive one at a time (single-row mode), so a report over millions of events does not hold
// them all in memory. A connection left mid-result (a failure, or f throwing) is closed, not reused.
void PgStore::each_event(const std::function<void(const Event&)>& f) {
  PGconn* conn = take(false);
  try {
    if (!PQsendQueryPrepared(conn, "each_event", 0, nullptr, nullptr, nullptr, 0) || !PQsetSingleRowMode(conn))
      throw StoreError(pg::message(conn));
    for (;;) {
      Result r;
      r.r.reset(PQgetResult(conn));
      if (!r.get()) break;
      ExecStatusType st = PQresultStatus(r.get());
      if (st == PGRES_SINGLE_TUPLE)
        f(Event{PQgetvalue(r.get(), 0, 0), PQgetvalue(r.get(), 0, 1), PQgetvalue(r.get(), 0, 2),
                PQgetvalue(r.get(), 0, 3), pg::int32(r.get(), 0, 4)});
      else if (st != PGRES_TUPLES_OK)
        throw StoreError(pg::message(conn));
    }
  } catch (...) {
    PQfinish(conn);
    throw;
  }
  give_back(conn);
}

int PgStore::schema_version() {
  return pg::int32(run("schema_version", {}).get(), 0, 0);
}

std::unique_ptr<Store> open_postgresql(const std::string& uri) {
  return std::make_unique<PgStore>(uri);
}

}  // namespace qs
