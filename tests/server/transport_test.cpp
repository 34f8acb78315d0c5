// The HTTP transport over a store kept in memory: store calls never hold a network thread, many
// writes wait in the store at once, the leaderboard reply is reused until a write of this process,
// stop() answers what is in flight, and the wire cases (body limit, malformed requests, keep-alive).
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "server/http/server.h"
#include "server/secret.h"
#include "tests/server/http_client.h"

namespace transport_test {

// MemoryStore — players in a map; creates can be held at a gate to stand for a slow disk sync.
class MemoryStore : public qs::Store {
 public:
  bool exists(std::int32_t id) override {
    return with([&] { return players_.count(id) > 0; });
  }
  bool create(const qs::Player& p, const std::string& hash) override {
    std::unique_lock lock(mutex_);
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_; });
    --waiting_;
    return players_.emplace(p.id, Entry{p, hash}).second;
  }
  std::optional<std::string> key_hash(std::int32_t id) override {
    return with([&]() -> std::optional<std::string> {
      auto it = players_.find(id);
      return it == players_.end() ? std::nullopt : std::optional(it->second.hash);
    });
  }
  std::optional<qs::Player> load(std::int32_t id) override {
    return with([&]() -> std::optional<qs::Player> {
      auto it = players_.find(id);
      return it == players_.end() ? std::nullopt : std::optional(it->second.player);
    });
  }
  bool raise_best(std::int32_t id, std::int32_t fs, std::int32_t sj) override {
    return with([&] {
      auto it = players_.find(id);
      if (it != players_.end() && fs > it->second.player.fs) it->second.player.fs = fs, it->second.player.sj = sj;
      return it != players_.end();
    });
  }
  bool set_counters(std::int32_t, const qs::Counters&) override { return true; }
  std::vector<qs::Ranked> top(int) override {
    return with([&] {
      ++top_calls;
      std::vector<qs::Ranked> rows;
      for (auto& [id, e] : players_)
        if (e.player.fs > 0) rows.push_back({id, e.player.fs, e.player.sj});
      return rows;
    });
  }
  std::int64_t ranked_count() override { return 0; }
  std::int32_t highest() override { return 0; }
  int schema_version() override { return 1; }

  // Holds every create until open_gate(); waits until n creates are held at once (false if never).
  void close_gate() {
    with([&] { return open_ = false; });
  }
  bool wait_for_held(int n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return waiting_ >= n; });
  }
  void open_gate() {
    with([&] { return open_ = true; });
    changed_.notify_all();
  }

  std::atomic<int> top_calls{0};  // leaderboard queries asked of the store

 private:
  // Entry — one player and the hash of its key.
  struct Entry {
    qs::Player player;
    std::string hash;
  };
  template <class F>
  auto with(F f) -> decltype(f()) {
    std::lock_guard lock(mutex_);
    return f();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::int32_t, Entry> players_;
  bool open_ = true;
  int waiting_ = 0;
};

// Transport — a server on one network thread over a MemoryStore.
class Transport : public testing::Test {
 protected:
  void start(qs::ServeTuning tuning = {}) {
    qs::Settings settings;
    settings.port = 0;
    settings.rate = 0;
    settings.threads = 1;
    server = std::make_unique<qs::HttpServer>(store, settings, log, tuning);
    port = server->bind();
    serving = std::thread([this] { server->run(); });
  }
  void TearDown() override {
    store.open_gate();
    if (server) server->stop();
    if (serving.joinable()) serving.join();
    std::fclose(log_file);
  }
  static std::string create_form(int id) {
    return "cz=xjsj&id=" + std::to_string(id) + "&fs=10&sj=1&kpggcs=0&cpggcs=0&jlggcs=0&dbggcs=0";
  }
  qstest::Answer post(const std::string& form) {
    return qstest::HttpClient(port).post(qs::HttpServer::kFormPath, form);
  }

  MemoryStore store;
  std::FILE* log_file = std::tmpfile();
  qs::RequestLog log{log_file};
  std::unique_ptr<qs::HttpServer> server;
  std::thread serving;
  int port = 0;
};

TEST_F(Transport, WritesWaitingInTheStoreHoldNoNetworkThreadAndWaitTogether) {
  start();
  store.close_gate();
  std::vector<qstest::Answer> made(4);
  std::vector<std::thread> writers;
  for (int i = 0; i < 4; ++i) writers.emplace_back([&, i] { made[i] = post(create_form(100001 + i)); });
  ASSERT_TRUE(store.wait_for_held(4)) << "the writes were not in the store at once";
  // The one network thread still answers, and a free store thread still reads.
  EXPECT_EQ(qstest::HttpClient(port).get("/nowhere").status, 404);
  EXPECT_EQ(post("cz=czid&id=100001").body, "无此玩家");
  store.open_gate();
  for (auto& w : writers) w.join();
  for (const auto& a : made) EXPECT_EQ(a.status, 200) << a.body;
}

TEST_F(Transport, StopAnswersTheRequestInTheStoreBeforeRunReturns) {
  start();
  store.close_gate();
  qstest::Answer made;
  std::thread writer([&] { made = post(create_form(100001)); });
  ASSERT_TRUE(store.wait_for_held(1));
  server->stop();
  store.open_gate();
  writer.join();
  serving.join();
  EXPECT_EQ(made.status, 200);
  EXPECT_EQ(qstest::HttpClient(port).get("/healthz").status, 0);  // no longer accepting
}

// The two leaderboard reads: the form's rows and the page.
struct ReadCase {
  const char* what;
  std::function<qstest::Answer(qstest::HttpClient&)> read;
};

TEST_F(Transport, LeaderboardReplyIsReusedUntilAWriteOfThisProcess) {
  start({8, std::chrono::minutes(1)});
  std::string key = post(create_form(100001)).body;
  const ReadCase reads[] = {
      {"rows", [](qstest::HttpClient& c) { return c.post(qs::HttpServer::kFormPath, "cz=xzphb&id=100001"); }},
      {"page", [](qstest::HttpClient& c) { return c.get("/leaderboard"); }},
  };
  int best = 10;
  for (const ReadCase& r : reads) {
    SCOPED_TRACE(r.what);
    qstest::HttpClient c(port);
    int calls = store.top_calls.load();
    qstest::Answer first = r.read(c);
    EXPECT_EQ(r.read(c).body, first.body);
    EXPECT_EQ(store.top_calls, calls + 1);
    ++best;
    ASSERT_EQ(post("cz=scsj&id=100001&fs=" + std::to_string(best) + "&sj=1&key=" + key).status, 200);
    EXPECT_NE(r.read(c).body, first.body);
    EXPECT_EQ(store.top_calls, calls + 2);
  }
  // A kept reply never answers a form the operations refuse.
  EXPECT_EQ(post("cz=xzphb&id=1").status, 400);
  EXPECT_EQ(post("cz=xzphb&id=100001&id=100002").status, 400);
}

TEST_F(Transport, NoLeaderboardCacheAsksTheStoreEachTime) {
  start({8, std::chrono::milliseconds(0)});
  for (int i = 0; i < 3; ++i) post("cz=xzphb&id=100001");
  EXPECT_EQ(store.top_calls, 3);
}

// A request sent as raw bytes and the status it must get (0: the connection closes unanswered).
struct WireCase {
  const char* what;
  std::string bytes;
  int status;
};

TEST_F(Transport, WireCases) {
  start();
  const std::string form = "POST /tesselar/php_sql.php HTTP/1.1\r\nHost: x\r\n";
  const WireCase cases[] = {
      {"body announced past the limit, never sent", form + "Content-Length: 1000000\r\n\r\n", 413},
      {"past the limit, asking to continue", form + "Expect: 100-continue\r\nContent-Length: 5000\r\n\r\n", 413},
      {"chunked past the limit", form + "Transfer-Encoding: chunked\r\n\r\n1400\r\n" + std::string(5120, 'a'), 413},
      {"malformed request line", "NOT HTTP\r\n\r\n", 400},
      {"bad content length", form + "Content-Length: x\r\n\r\n", 400},
      {"query left off the path", "GET /healthz?probe=1 HTTP/1.1\r\nHost: x\r\n\r\n", 200},
      {"escaped path", "GET /health%7a HTTP/1.1\r\nHost: x\r\n\r\n", 200},
      {"form under GET", "GET /tesselar/php_sql.php HTTP/1.1\r\nHost: x\r\n\r\n", 404},
  };
  for (const WireCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(qstest::HttpClient(port).raw(c.bytes).status, c.status);
  }
}

TEST_F(Transport, ConnectionIsKeptAliveUnlessTheClientClosesIt) {
  start();
  qstest::HttpClient c(port);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(c.get("/healthz").status, 200) << i;
  EXPECT_TRUE(c.open());
  EXPECT_EQ(c.raw("GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").status, 200);
  EXPECT_FALSE(c.open());
  EXPECT_EQ(c.raw("GET /healthz HTTP/1.0\r\n\r\n").status, 200);
  EXPECT_FALSE(c.open());
}

}  // namespace transport_test
