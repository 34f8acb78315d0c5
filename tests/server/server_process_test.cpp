// The built quillaby-server as an operator runs it: flags, a clean stop on SIGTERM, and no
// acknowledged write lost when it is killed outright in the middle of a burst of writes.
#include "tests/server/server_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "server/store/store.h"
#include "tests/server/http_client.h"

namespace server_process_test {

// A folder of the test's own for store files.
class ServerProcessTest : public testing::Test {
 protected:
  // The process id and test name keep simultaneous runs and tests out of each other's files.
  std::filesystem::path dir =
      std::filesystem::path(testing::TempDir()) / ("quillaby-proc-" + std::to_string(getpid()) + "-" +
                                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string db() const { return "sqlite:" + (dir / "store.db").string(); }
};

TEST_F(ServerProcessTest, BadFlagsExitTwoWithOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus", "1"}, {"--listen", "nowhere"}, {"--threads", "0"}, {"--db", "mysql://x"}, {"--config", "/nope.json"}};
  for (const auto& flags : cases) {
    std::string out;
    EXPECT_EQ(qstest::run_server(flags, out), 2) << flags[0];
    // The output holds both streams, so the single newline covers everything the binary printed.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  }
  std::string out;
  EXPECT_EQ(qstest::run_server({"--help"}, out), 0);
}

TEST_F(ServerProcessTest, StoreOrAddressThatCannotBeOpenedExitsOne) {
  std::string out;
  EXPECT_EQ(qstest::run_server({"--listen", "127.0.0.1:0", "--db", "sqlite:/nonexistent-dir/x.db"}, out), 1) << out;
  // This server stays alive to the end of the test and holds its port, which the next one asks for
  // by number and cannot have.
  qstest::ServerProcess first({"--listen", "127.0.0.1:0", "--db", db()});
  ASSERT_GT(first.port(), 0) << first.output();
  EXPECT_EQ(qstest::run_server({"--listen", "127.0.0.1:" + std::to_string(first.port()), "--db", db()}, out), 1) << out;
}

TEST_F(ServerProcessTest, SigtermAnswersWhatWasAskedThenClosesTheStoreAndExitsZero) {
  // Rate 0 turns the limit off; otherwise the burst of requests from this one address would be
  // refused.
  qstest::ServerProcess server({"--listen", "127.0.0.1:0", "--db", db(), "--rate", "0"});
  ASSERT_GT(server.port(), 0) << server.output();
  std::atomic<int> answered{0}, wrong{0};
  std::vector<std::thread> clients;
  for (int t = 0; t < 4; ++t)
    clients.emplace_back([&, t] {
      qstest::HttpClient c(server.port());
      for (int i = 0; i < 200; ++i) {
        // Each request asks for an id of its own (t = 2, i = 5 gives 102005) in a store without
        // players, so every full answer is the same known text and a cut-off one shows up as
        // wrong.
        auto r = c.post("/tesselar/php_sql.php", "cz=czid&id=" + std::to_string(100000 + t * 1000 + i));
        if (!r.status) break;  // the server has stopped accepting
        ++answered;
        if (r.status != 200 || r.body != "无此玩家") ++wrong;
        // Only one thread sends the signal, after its 21st answer (i runs from 0 to 20), while the
        // others may still be asking. Those 21 answers are what the check for more than 20 rests
        // on.
        if (t == 0 && i == 20) server.signal(SIGTERM);
      }
    });
  for (auto& c : clients) c.join();
  EXPECT_EQ(server.wait(), 0) << server.output();
  EXPECT_GT(answered.load(), 20);
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_NE(server.output().find("stopped"), std::string::npos) << server.output();
  EXPECT_FALSE(std::filesystem::exists(dir / "store.db-wal"));  // the last connection closed cleanly
}

TEST_F(ServerProcessTest, KillNineInAWriteBurstLosesNoAcknowledgedWrite) {
  auto server = std::make_unique<qstest::ServerProcess>(
      std::vector<std::string>{"--listen", "127.0.0.1:0", "--db", db(), "--rate", "0", "--threads", "4"});
  ASSERT_GT(server->port(), 0) << server->output();
  const int port = server->port();
  // Per writer: the ids whose creation was answered, and the best score answered for each.
  std::mutex mutex;
  // One id can appear up to four times, with 0, 1, 2 and 3.
  std::vector<std::pair<int, int>> acknowledged;  // (id, best score answered; 0 = created only)
  std::atomic<int> writes{0};
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&, t] {
      qstest::HttpClient c(port);
      // Writers start 100000 ids apart, so they do not create the same player. The loop has no end
      // of its own: a writer leaves when a request fails, which the kill brings about.
      for (int id = 100000 + t * 100000;; ++id) {
        auto made = c.post("/tesselar/php_sql.php",
                           "cz=xjsj&id=" + std::to_string(id) + "&fs=0&sj=0&kpggcs=0&cpggcs=0&jlggcs=0&dbggcs=0");
        if (made.status != 200) return;
        {
          std::lock_guard lock(mutex);
          // Recorded only once the 200 has arrived. A write under way at the kill is left out,
          // because it may or may not have reached the store.
          acknowledged.emplace_back(id, 0);
        }
        ++writes;
        for (int fs = 1; fs <= 3; ++fs) {
          // The body of the creation's answer is the player's key, needed for each score.
          auto r = c.post("/tesselar/php_sql.php",
                          "cz=scsj&id=" + std::to_string(id) + "&fs=" + std::to_string(fs) + "&sj=1&key=" + made.body);
          if (r.status != 200) return;
          std::lock_guard lock(mutex);
          acknowledged.emplace_back(id, fs);
          ++writes;
        }
      }
    });
  while (writes < 400) std::this_thread::yield();
  server->signal(SIGKILL);
  for (auto& w : writers) w.join();
  // The child was killed by signal 9, so wait() gives 128 + 9 = 137.
  EXPECT_EQ(server->wait(), 128 + SIGKILL);

  // Opened after wait() has collected the child, so what is read is what the killed process left
  // on disk.
  auto store = qs::open_store(db());
  for (auto [id, fs] : acknowledged) {
    auto p = store->load(id);
    ASSERT_TRUE(p) << "created player " << id << " lost";
    // At least, not equal: an earlier record such as (100000, 1) is checked against a store that
    // may already hold 3, and an unanswered score may have been kept too.
    EXPECT_GE(p->fs, fs) << "player " << id;
  }
  // Writers add to the list before they raise the counter, so 400 counted writes mean at least 400
  // records.
  EXPECT_GE(acknowledged.size(), 400u);
}

}  // namespace server_process_test
