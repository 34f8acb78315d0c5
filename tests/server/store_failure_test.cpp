// A store that fails: the request is answered 503 (never a dropped connection or a half reply),
// logged, and the server keeps serving.
#include <gtest/gtest.h>

#include <thread>

#include "server/http/server.h"
#include "tests/server/http_client.h"

namespace store_failure_test {

// A store whose every call fails the way an unreachable database does.
class DownStore : public qs::Store {
 public:
  bool exists(std::int32_t) override { throw qs::StoreError("database unreachable"); }
  bool create(const qs::Player&, const std::string&) override { throw qs::StoreError("database unreachable"); }
  std::optional<std::string> key_hash(std::int32_t) override { throw qs::StoreError("database unreachable"); }
  std::optional<qs::Player> load(std::int32_t) override { throw qs::StoreError("database unreachable"); }
  bool raise_best(std::int32_t, std::int32_t, std::int32_t) override { throw qs::StoreError("database unreachable"); }
  bool set_counters(std::int32_t, const qs::Counters&) override { throw qs::StoreError("database unreachable"); }
  std::vector<qs::Ranked> top(int) override { throw qs::StoreError("database unreachable"); }
  std::int64_t ranked_count() override { throw qs::StoreError("database unreachable"); }
  std::int32_t highest() override { throw qs::StoreError("database unreachable"); }
  int schema_version() override { throw qs::StoreError("database unreachable"); }
};

TEST(StoreFailure, EveryRouteAnswers503AndTheServerGoesOn) {
  DownStore store;
  std::FILE* log_file = std::tmpfile();
  qs::RequestLog log(log_file);
  qs::Settings settings;
  settings.port = 0;
  qs::HttpServer server(store, settings, log);
  int port = server.bind();
  std::thread serving([&] { server.run(); });
  qstest::HttpClient c(port);
  for (const char* form :
       {"cz=czid&id=123456", "cz=xzphb&id=123456", "cz=xjsj&id=123456&fs=0&sj=0&kpggcs=0&cpggcs=0&jlggcs=0&dbggcs=0"}) {
    EXPECT_EQ(c.post(qs::HttpServer::kFormPath, form).status, 503) << form;
  }
  for (const char* path : {"/healthz", "/leaderboard"}) {
    EXPECT_EQ(c.get(path).status, 503) << path;
  }
  EXPECT_EQ(c.post(qs::HttpServer::kFormPath, "cz=czid&id=1").status, 400);  // checked before the store is asked
  server.stop();
  serving.join();
  std::fclose(log_file);
}

}  // namespace store_failure_test
