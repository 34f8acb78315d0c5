// The SQLite store: its file's schema and durability, the contract's edge cases, and its
// leaderboard query reading the ranking index.
#include "server/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace sqlite_store_test {

// A store file of the test's own, removed afterwards.
class SqliteStoreTest : public testing::Test {
 protected:
  std::string file = testing::TempDir() + "quillaby-sqlite-" + std::to_string(getpid()) + "-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name() + ".db";
  void SetUp() override { remove(); }
  void TearDown() override { remove(); }
  // The other two names are the side files SQLite keeps in WAL mode; they go with the database so
  // that no test starts from an old log. Removing a file that does not exist is no error here.
  void remove() {
    for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(file + tail);
  }
  // Runs SQL on the file past the store.
  std::string sql(const std::string& text) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string out;
    // The callback runs once per row and puts a bar after each column, with NULL as empty text.
    // Rows are not separated: two rows of one column come out as 1|2|.
    sqlite3_exec(
        db, text.c_str(),
        [](void* o, int n, char** v, char**) {
          for (int i = 0; i < n; ++i) *static_cast<std::string*>(o) += std::string(v[i] ? v[i] : "") + "|";
          return 0;
        },
        &out, nullptr);
    sqlite3_close(db);
    return out;
  }
};

TEST_F(SqliteStoreTest, FileIsVersionedAndKeepsPlayersAcrossReopen) {
  {
    // The inner block closes the store first, so the checks below read the file and not the state
    // of an open object.
    qs::SqliteStore s(file);
    EXPECT_EQ(s.schema_version(), qs::SqliteStore::kSchemaVersion);
    EXPECT_TRUE(s.create({123456, 7, 8, {1, 2, 3, 4}}, "hash"));
  }
  // WAL mode is stored in the database file, so this separate connection sees what the store set.
  EXPECT_EQ(sql("PRAGMA journal_mode"), "wal|");
  qs::SqliteStore again(file);
  auto p = again.load(123456);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->fs, 7);
  EXPECT_EQ(p->counters.db, 4);
  EXPECT_EQ(again.key_hash(123456), "hash");
  // The second open must not have added another version row.
  EXPECT_EQ(sql("SELECT count(*) FROM schema_version"), "1|");
}

TEST_F(SqliteStoreTest, NewerSchemaIsRefusedUntouched) {
  { qs::SqliteStore s(file); }
  // Stands for a file written by a later program. The last check shows that the refused open did
  // not set the version back.
  sql("UPDATE schema_version SET version = 99");
  EXPECT_THROW(qs::SqliteStore s(file), qs::StoreError);
  EXPECT_EQ(sql("SELECT version FROM schema_version"), "99|");
}

TEST_F(SqliteStoreTest, UnopenableFileIsAStoreError) {
  // SQLite can create a missing file but not a missing folder.
  EXPECT_THROW(qs::SqliteStore s("/nonexistent-folder/x.db"), qs::StoreError);
}

TEST_F(SqliteStoreTest, HeldIdKeepsItsRecordAndSecret) {
  qs::SqliteStore s(file);
  ASSERT_TRUE(s.create({123456, 5, 5, {}}, "first"));
  EXPECT_FALSE(s.create({123456, 9, 9, {9, 9, 9, 9}}, "second"));
  EXPECT_EQ(s.key_hash(123456), "first");
  EXPECT_EQ(s.load(123456)->fs, 5);
}

TEST_F(SqliteStoreTest, BestOnlyRisesAndUnknownIdsAreSaid) {
  qs::SqliteStore s(file);
  s.create({123456, 50, 70, {}}, "h");
  struct Step {
    std::int32_t fs, sj, best, secs;
  };
  // A lower score (40) and an equal one (50) leave both the score and its time of 70 alone, even
  // though their time is shorter; 51 replaces both. All three calls return true, because the
  // result says whether the id is known, not whether the best rose.
  for (Step st : {Step{40, 1, 50, 70}, Step{50, 1, 50, 70}, Step{51, 99, 51, 99}}) {
    EXPECT_TRUE(s.raise_best(123456, st.fs, st.sj));
    EXPECT_EQ(s.load(123456)->fs, st.best);
    EXPECT_EQ(s.load(123456)->sj, st.secs);
  }
  EXPECT_FALSE(s.raise_best(654321, 1, 1));
  EXPECT_FALSE(s.set_counters(654321, {}));
  EXPECT_FALSE(s.load(654321));
  EXPECT_FALSE(s.key_hash(654321));
}

TEST_F(SqliteStoreTest, RankedCountFollowsFirstScores) {
  qs::SqliteStore s(file);
  // A player with score 0 exists but is not ranked, so the count below starts at 1.
  s.create({100001, 0, 0, {}}, "h");
  s.create({100002, 3, 0, {}}, "h");
  EXPECT_EQ(s.ranked_count(), 1);
  s.raise_best(100001, 2, 0);
  s.raise_best(100001, 4, 0);  // already ranked: counted once
  EXPECT_EQ(s.ranked_count(), 2);
  EXPECT_EQ(s.highest(), 4);
}

TEST_F(SqliteStoreTest, LeaderboardQueryReadsTheRankingIndex) {
  { qs::SqliteStore s(file); }
  // Asks SQLite how it would run the query instead of running it.
  std::string plan =
      sql("EXPLAIN QUERY PLAN SELECT id, fs, sj FROM players WHERE fs > 0 ORDER BY fs DESC, sj, id LIMIT 100");
  EXPECT_NE(plan.find("players_rank"), std::string::npos) << plan;
  // SQLite reports this when it has to sort rows itself; its absence means the index already
  // delivers them in order.
  EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
}

TEST_F(SqliteStoreTest, ThreadsWritingAtOnceLoseNothing) {
  qs::SqliteStore s(file);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&s, t] {
      for (int i = 0; i < 50; ++i) {
        // Ids do not overlap between threads (t = 3, i = 49 gives 103049), and each score is at
        // least 1, so all 4 × 50 = 200 players end up ranked.
        int id = 100000 + t * 1000 + i;
        s.create({id, 0, 0, {}}, "h");
        s.raise_best(id, i + 1, t);
        s.top(10);
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(s.ranked_count(), 200);
  // The limit of 1000 lies well above 200, so it cannot hide a missing or an extra row.
  EXPECT_EQ(s.top(1000).size(), 200u);
}

}  // namespace sqlite_store_test
