// The score server's store at a million players: the leaderboard's best 100 and the "ranked
// players, highest score" pair, on SQLite and on PostgreSQL. SQLite runs on a file in a temporary
// folder; PostgreSQL on the database QUILLABY_BENCH_POSTGRESQL names (a libpq URI; its players
// table is refilled), skipped when unset.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "server/store/store.h"

namespace {

constexpr int kPlayers = 1000000;

// Row i of the million: a spread of scores (one player in ten unranked at 0) and seconds.
constexpr const char* kScore = "CASE WHEN i % 10 = 0 THEN 0 ELSE (i * 7919) % 1000003 END";
constexpr const char* kSeconds = "(i * 104729) % 3600";

// SqliteFile — the SQLite bench file, filled once, removed at exit.
struct SqliteFile {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("quillaby-bench-" + std::to_string(getpid()) + ".db");
  std::unique_ptr<qs::Store> store;

  SqliteFile() {
    store = qs::open_store("sqlite:" + path.string());  // creates the schema
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string fill = "BEGIN; WITH RECURSIVE n(i) AS (SELECT 100000 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                       std::to_string(100000 + kPlayers - 1) + ") INSERT INTO players SELECT i, 'bench', " + kScore +
                       ", " + kSeconds + ", 0, 0, 0, 0 FROM n; COMMIT; ANALYZE;";
    char* error = nullptr;
    if (sqlite3_exec(db, fill.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
      throw std::runtime_error(std::string("sqlite fill: ") + error);
    sqlite3_close(db);
  }
  ~SqliteFile() {
    store.reset();
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + end);
  }
};

// PgDatabase — the PostgreSQL bench database, refilled once; a database holding any player the
// bench did not write is refused, never emptied. The fill bypasses the trigger that counts ranked
// players (a million updates of one row) and sets the count once at the end.
struct PgDatabase {
  std::unique_ptr<qs::Store> store;

  explicit PgDatabase(const std::string& uri) {
    store = qs::open_store(uri);
    PGconn* c = PQconnectdb(uri.c_str());
    std::string fill =
        "BEGIN; LOCK players; DO $$ BEGIN IF EXISTS (SELECT 1 FROM players WHERE key_hash <> 'bench') THEN"
        " RAISE 'the database holds players of its own: give the bench an empty one'; END IF; END $$;"
        " TRUNCATE players; ALTER TABLE players DISABLE TRIGGER players_ranked_total;"
        " INSERT INTO players (id, key_hash, fs, sj) SELECT i, 'bench', " +
        std::string(kScore) + ", " + kSeconds + " FROM generate_series(100000::bigint, " +
        std::to_string(100000 + kPlayers - 1) +
        ") AS i; ALTER TABLE players ENABLE TRIGGER players_ranked_total;"
        " UPDATE ranked_total SET n = CASE WHEN shard = 0 THEN (SELECT count(*) FROM players WHERE fs > 0) ELSE 0 END;"
        " COMMIT;";
    // VACUUM runs alone: not inside the fill's transaction.
    for (const std::string& sql : {fill, std::string("VACUUM ANALYZE players")}) {
      PGresult* r = PQexec(c, sql.c_str());
      bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
      std::string error = PQerrorMessage(c);
      PQclear(r);
      if (!ok) {
        PQfinish(c);
        throw std::runtime_error("postgresql fill: " + error);
      }
    }
    PQfinish(c);
  }
};

qs::Store* sqlite_store() {
  static SqliteFile file;
  return file.store.get();
}

qs::Store* pg_store() {
  const char* uri = std::getenv("QUILLABY_BENCH_POSTGRESQL");
  if (uri == nullptr) return nullptr;
  static PgDatabase db(uri);
  return db.store.get();
}

void top100(benchmark::State& state, qs::Store* store) {
  if (store == nullptr) {
    state.SkipWithError("set QUILLABY_BENCH_POSTGRESQL to a postgresql:// URI to measure PostgreSQL");
    return;
  }
  for (auto _ : state) {
    auto rows = store->top(100);
    if (rows.size() != 100) state.SkipWithError("the leaderboard is not full");
    benchmark::DoNotOptimize(rows.data());
  }
}

// What the server answers to "xzzgf": the ranked players and the highest score.
void ranked_and_highest(benchmark::State& state, qs::Store* store) {
  if (store == nullptr) {
    state.SkipWithError("set QUILLABY_BENCH_POSTGRESQL to a postgresql:// URI to measure PostgreSQL");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->ranked_count());
    benchmark::DoNotOptimize(store->highest());
  }
}

void BM_Top100Sqlite(benchmark::State& state) {
  top100(state, sqlite_store());
}
void BM_Top100Postgresql(benchmark::State& state) {
  top100(state, pg_store());
}
void BM_RankedAndHighestSqlite(benchmark::State& state) {
  ranked_and_highest(state, sqlite_store());
}
void BM_RankedAndHighestPostgresql(benchmark::State& state) {
  ranked_and_highest(state, pg_store());
}

BENCHMARK(BM_Top100Sqlite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Top100Postgresql)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RankedAndHighestSqlite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RankedAndHighestPostgresql)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
