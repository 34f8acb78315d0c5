// The PostgreSQL store against the store's contract, on the test program's own cluster.
#include "server/store/postgresql_store.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>
#include <tuple>

#include "server/store/store.h"
#include "tests/server/pg_cluster.h"

// Named, not anonymous: the test files of this folder are compiled together in unity batches.
namespace pgstore_test {

using qs::Counters;
using qs::Player;
using qs::Ranked;
using Row = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // id, score, seconds

// A fresh database and a store opened on it (skipped where PostgreSQL is not installed).
// Leaderboard rows as comparable (and printable) tuples.
std::vector<Row> rows(const std::vector<Ranked>& ranked) {
  // The order of the input is kept, so comparing the result with an expected list checks the
  // ranking as well as the values.
  std::vector<Row> out;
  for (const Ranked& r : ranked) out.emplace_back(r.id, r.fs, r.sj);
  return out;
}

// SetUp gives each test a database of its own. When none can be had, GTEST_SKIP returns before
// store is set and googletest leaves out the test body, so the tests use store without a null
// check.
class PgStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string why_not;
    auto got = qstest::fresh_postgresql(why_not);
    if (!got) GTEST_SKIP() << why_not;
    uri = *got;
    store = qs::open_store(uri);
  }

  // Runs SQL on the database directly, past the store.
  void sql(const std::string& text) {
    // PQconnectdb hands back an object even when connecting failed, and PQexec on it then gives a
    // failure status, so the expectation below reports both kinds of error. The message must be
    // read before PQfinish frees the connection.
    PGconn* c = PQconnectdb(uri.c_str());
    PGresult* r = PQexec(c, text.c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
  }

  // The rows of a query on the database directly, one line each.
  std::string query(const std::string& text) {
    PGconn* c = PQconnectdb(uri.c_str());
    PGresult* r = PQexec(c, text.c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(c);
    std::string out;
    // Only the first column is read, which suits EXPLAIN: its text plan comes as one column with a
    // row for each line.
    for (int i = 0; i < PQntuples(r); ++i) out += std::string(PQgetvalue(r, i, 0)) + "\n";
    PQclear(r);
    PQfinish(c);
    return out;
  }

  std::string uri;
  std::unique_ptr<qs::Store> store;
};

// A player with no counters.
Player player(std::int32_t id, std::int32_t fs = 0, std::int32_t sj = 0) {
  return Player{id, fs, sj, Counters{}};
}

TEST_F(PgStoreTest, CreateHoldsThePlayerAndRefusesAHeldIdChangingNothing) {
  EXPECT_FALSE(store->exists(123456));
  EXPECT_FALSE(store->load(123456));
  EXPECT_FALSE(store->key_hash(123456));
  ASSERT_TRUE(store->create(Player{123456, 0, 0, Counters{1, 2, 3, 4}}, "hash-a"));
  EXPECT_TRUE(store->exists(123456));
  // The refused player differs in score, counters and hash, so an overwrite of any of these would
  // show in the checks below.
  EXPECT_FALSE(store->create(Player{123456, 900, 9, Counters{9, 9, 9, 9}}, "hash-b"));
  EXPECT_EQ(store->key_hash(123456), "hash-a");
  auto p = store->load(123456);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->fs, 0);
  EXPECT_EQ(p->counters.kp, 1);
  EXPECT_EQ(p->counters.cp, 2);
  EXPECT_EQ(p->counters.jl, 3);
  EXPECT_EQ(p->counters.db, 4);
}

TEST_F(PgStoreTest, RaiseBestOnlyRaises) {
  struct Step {
    std::int32_t fs, sj;
    std::int32_t want_fs, want_sj;
  };
  const Step steps[] = {
      {500, 60, 500, 60},  // from nothing
      {400, 10, 500, 60},  // lower: kept
      {500, 5, 500, 60},   // equal, fewer seconds: kept
      {501, 90, 501, 90},  // higher
      {2147483647, 0, 2147483647, 0},
      {0, 0, 2147483647, 0},
  };
  ASSERT_TRUE(store->create(player(200000), "h"));
  for (const Step& s : steps) {
    // True means that the id is held, not that the score rose: the lower and equal steps expect it
    // too.
    EXPECT_TRUE(store->raise_best(200000, s.fs, s.sj));
    auto p = store->load(200000);
    EXPECT_EQ(p->fs, s.want_fs) << "after " << s.fs;
    EXPECT_EQ(p->sj, s.want_sj) << "after " << s.fs;
  }
  EXPECT_FALSE(store->raise_best(200001, 10, 1));
  EXPECT_FALSE(store->exists(200001));
}

TEST_F(PgStoreTest, SetCountersReplacesThemForAHeldIdOnly) {
  ASSERT_TRUE(store->create(Player{300000, 0, 0, Counters{5, 5, 5, 5}}, "h"));
  // From 5 in each counter the new values go both down (1, 0) and up (7, the int32 maximum), so
  // neither adding nor keeping the larger value would pass.
  EXPECT_TRUE(store->set_counters(300000, Counters{1, 0, 7, 2147483647}));
  auto p = store->load(300000);
  EXPECT_EQ(p->counters.kp, 1);
  EXPECT_EQ(p->counters.cp, 0);
  EXPECT_EQ(p->counters.jl, 7);
  EXPECT_EQ(p->counters.db, 2147483647);
  EXPECT_FALSE(store->set_counters(300001, Counters{1, 1, 1, 1}));
  EXPECT_FALSE(store->exists(300001));
}

TEST_F(PgStoreTest, TopRanksScoreThenSecondsThenIdAndCountsOnlyScoresAboveZero) {
  EXPECT_TRUE(store->top(100).empty());
  EXPECT_EQ(store->ranked_count(), 0);
  EXPECT_EQ(store->highest(), 0);
  // Creation order differs from rank order on purpose. 100005 and 100001 tie at 300 in 50 seconds
  // and the higher id is created first, so only sorting by id puts 100001 ahead; 100003 precedes
  // both with 20 seconds, and 100004 has score 0 and stays out.
  const Player players[] = {player(100005, 300, 50), player(100001, 300, 50), player(100002, 900, 999),
                            player(100003, 300, 20), player(100004),          player(100006, 1, 1)};
  for (const Player& p : players) ASSERT_TRUE(store->create(p, "h"));
  const std::vector<Row> want = {
      {100002, 900, 999}, {100003, 300, 20}, {100001, 300, 50}, {100005, 300, 50}, {100006, 1, 1}};
  EXPECT_EQ(rows(store->top(100)), want);
  EXPECT_EQ(rows(store->top(2)), std::vector<Row>(want.begin(), want.begin() + 2));
  EXPECT_TRUE(store->top(0).empty());
  EXPECT_EQ(store->ranked_count(), 5);
  EXPECT_EQ(store->highest(), 900);
  // The unranked player enters the board by a raise; raising a ranked one counts it once.
  store->raise_best(100004, 7, 3);
  // 100004 went from 0 to 7 and adds one to the count; 100006 goes from 1 to 8 and was counted
  // already, so 5 becomes 6, not 7.
  store->raise_best(100006, 8, 3);
  EXPECT_EQ(store->ranked_count(), 6);
  store->raise_best(100001, 1000, 1);
  EXPECT_EQ(store->highest(), 1000);
  EXPECT_EQ(rows(store->top(1)), (std::vector<Row>{{100001, 1000, 1}}));
}

TEST_F(PgStoreTest, RankedCountFollowsPlayersOfEveryId) {
  // Ids of every remainder (the count is kept in parts by id), negative ones and the extremes.
  const std::int32_t ids[] = {100000, 100001, 100015, 999999, -1, -16, -2147483647 - 1, 2147483647, 0};
  for (std::int32_t id : ids) ASSERT_TRUE(store->create(player(id), "h"));
  EXPECT_EQ(store->ranked_count(), 0);
  for (std::int32_t id : ids) store->raise_best(id, 10, 1);
  for (std::int32_t id : ids) store->raise_best(id, 20, 1);  // already ranked: counted once
  EXPECT_EQ(store->ranked_count(), static_cast<std::int64_t>(std::size(ids)));
  ASSERT_TRUE(store->create(player(123123, 5, 1), "h"));  // created ranked
  EXPECT_EQ(store->ranked_count(), static_cast<std::int64_t>(std::size(ids)) + 1);
  // The row goes by plain SQL, not through the store, and the count must still drop from 10 to 9.
  sql("DELETE FROM players WHERE id = -16");  // an operator removing a player
  EXPECT_EQ(store->ranked_count(), static_cast<std::int64_t>(std::size(ids)));
}

TEST_F(PgStoreTest, TheBest100AreReadFromTheRankIndexWithoutASort) {
  // Multiplying by 7919 modulo 100003 scatters the scores, so id order is not rank order: id
  // 100000 gets 76246 and id 100004 gets 7919. Id 100003 gets 0 and is unranked, which leaves 4999
  // ranked rows.
  sql("INSERT INTO players (id, key_hash, fs, sj) SELECT i, 'h', (i * 7919) % 100003, i % 3600"
      " FROM generate_series(100000, 104999) AS i");
  // Fresh statistics let the planner choose by the real table size; without them the plan checked
  // below could differ.
  sql("ANALYZE players");
  std::string plan =
      query("EXPLAIN SELECT id, fs, sj FROM players WHERE fs > 0 ORDER BY fs DESC, sj ASC, id ASC LIMIT 100");
  EXPECT_NE(plan.find("players_rank"), std::string::npos) << plan;
  EXPECT_EQ(plan.find("Sort"), std::string::npos) << plan;
  EXPECT_EQ(store->top(100).size(), 100u);
}

TEST_F(PgStoreTest, TwoServerProcessesOnOneDatabaseSeeEachOthersWrites) {
  auto other = qs::open_store(uri);
  ASSERT_TRUE(store->create(player(400000), "h"));
  EXPECT_TRUE(other->exists(400000));
  EXPECT_FALSE(other->create(player(400000), "h2"));
  EXPECT_TRUE(other->raise_best(400000, 77, 7));
  EXPECT_EQ(rows(store->top(10)), (std::vector<Row>{{400000, 77, 7}}));
  EXPECT_EQ(store->ranked_count(), 1);
  EXPECT_TRUE(store->raise_best(400000, 50, 1));  // held, so true, though a lower score changes nothing
  EXPECT_EQ(other->load(400000)->fs, 77);
}

TEST_F(PgStoreTest, ConcurrentRaisesKeepTheMaximumAndOneCreateWins) {
  auto other = qs::open_store(uri);
  ASSERT_TRUE(store->create(player(500000), "h"));
  constexpr int kThreads = 8, kRaises = 200;
  std::atomic<std::int32_t> most{0};
  std::atomic<int> created{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      qs::Store& s = t % 2 ? *other : *store;
      // Seeding by thread number repeats the same scores on each run; only the interleaving
      // varies.
      std::mt19937 rng(t);
      for (int i = 0; i < kRaises; ++i) {
        std::int32_t fs = static_cast<std::int32_t>(rng() % 1000000) + 1;
        // The seconds derive from the score, so the final row shows whether both came from the
        // same raise: 654321 must go with 21.
        s.raise_best(500000, fs, fs % 100);
        // A failed exchange reloads seen, so the loop ends once fs is stored or another thread has
        // stored a value at least as high.
        std::int32_t seen = most.load();
        while (fs > seen && !most.compare_exchange_weak(seen, fs)) {
        }
      }
      if (s.create(player(500001), "t" + std::to_string(t))) ++created;
    });
  }
  for (std::thread& th : threads) th.join();
  auto p = store->load(500000);
  EXPECT_EQ(p->fs, most.load());
  EXPECT_EQ(p->sj, most.load() % 100);
  EXPECT_EQ(created.load(), 1);
  // Player 500001 was created with score 0, so only 500000 is ranked.
  EXPECT_EQ(store->ranked_count(), 1);
}

TEST_F(PgStoreTest, SchemaIsVersionedAndReopeningKeepsTheData) {
  EXPECT_EQ(store->schema_version(), qs::PgStore::kSchemaVersion);
  ASSERT_TRUE(store->create(player(600000, 10, 1), "h"));
  // The first store is destroyed before the second opens, so what is read back comes from the
  // database.
  store.reset();
  store = qs::open_store(uri);
  EXPECT_EQ(store->schema_version(), qs::PgStore::kSchemaVersion);
  EXPECT_EQ(store->load(600000)->fs, 10);
  EXPECT_EQ(store->ranked_count(), 1);
  // A database migrated by a newer server is refused rather than misread.
  sql("UPDATE schema_version SET version = 99");
  EXPECT_THROW(qs::open_store(uri), qs::StoreError);
}

// A plain TEST, because the fixture's SetUp would open a store, and so migrate the database,
// before the threads start.
TEST(PgStoreOpen, ServersStartingTogetherOnAnEmptyDatabaseAllMigrateIt) {
  std::string why_not;
  auto uri = qstest::fresh_postgresql(why_not);
  if (!uri) GTEST_SKIP() << why_not;
  // Sized up front and never grown, so each thread fills its own slot without a lock.
  std::vector<std::unique_ptr<qs::Store>> stores(6);
  std::vector<std::thread> threads;
  std::atomic<int> failed{0};
  for (auto& s : stores) {
    threads.emplace_back([&] {
      try {
        s = qs::open_store(*uri);
      } catch (const qs::StoreError&) {
        // An exception leaving a thread function would end the whole program, so failures are
        // counted here and checked after the joins.
        ++failed;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  // Stops here on a failure, since a failed open leaves a null pointer that the next loop would
  // follow.
  ASSERT_EQ(failed.load(), 0);
  for (auto& s : stores) EXPECT_EQ(s->schema_version(), qs::PgStore::kSchemaVersion);
}

TEST(PgStoreOpen, AnUnreachableDatabaseIsAStoreError) {
  std::string why_not;
  qstest::PgCluster* cluster = qstest::PgCluster::shared(why_not);
  if (!cluster) GTEST_SKIP() << why_not;
  // The cluster's port with a database that does not exist, and a port nothing listens on.
  std::string base = "postgresql://quillaby@127.0.0.1:" + std::to_string(cluster->port());
  EXPECT_THROW(qs::open_store(base + "/no_such_database"), qs::StoreError);
  EXPECT_THROW(qs::open_store("postgresql://quillaby@127.0.0.1:1/x?connect_timeout=2"), qs::StoreError);
}

TEST_F(PgStoreTest, AStoreCarriesOnAfterTheDatabaseRestarts) {
  std::string why_not;
  ASSERT_TRUE(store->create(player(700000, 5, 5), "h"));
  // Several threads at once leave several idle connections, all cut by the restart.
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 20; ++i) store->load(700000);
    });
  for (std::thread& th : threads) th.join();
  qstest::PgCluster::shared(why_not)->restart();
  // Scores 6 to 11 each beat the stored one, so every raise has to reach the database. Repeating
  // the calls gives later ones a chance to meet other connections cut by the restart.
  for (std::int32_t fs = 6; fs < 12; ++fs) {
    EXPECT_TRUE(store->raise_best(700000, fs, 6));
    EXPECT_EQ(store->load(700000)->fs, fs);
  }
}

}  // namespace pgstore_test
