// ProtocolSuite — the score server's protocol over real HTTP on loopback, for any store backend.
// The server runs in this process on a free port of 127.0.0.1 over a fresh store for each test.
//
// A backend runs the whole suite by instantiating it with a DbCase:
//
//   std::string fresh_sqlite(std::string& why_not);  // "sqlite:/tmp/…/storeN.db"
//   using qstest::ProtocolSuite;
//   INSTANTIATE_TEST_SUITE_P(Sqlite, ProtocolSuite, testing::Values(qstest::DbCase{"sqlite", fresh_sqlite}),
//                            qstest::db_case_name);
//
// fresh_db returns the --db value of a new, empty store (called once per test), or "" with the
// reason in why_not to skip the test (for instance where the database cannot be installed).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/config.h"
#include "server/http/request_log.h"
#include "server/http/server.h"
#include "server/store/store.h"
#include "tests/server/http_client.h"

namespace qstest {

// DbCase — one backend: a name for the test list and the maker of fresh --db values.
struct DbCase {
  std::string name;
  std::function<std::string(std::string& why_not)> fresh_db;
};
std::string db_case_name(const testing::TestParamInfo<DbCase>& info);

// LiveServer — an HttpServer on its own thread over a store, its log in a temporary file.
class LiveServer {
 public:
  LiveServer(const std::string& db, qs::Settings settings);
  ~LiveServer();

  // POST of the form body to the form endpoint, sent from the given local address.
  Answer post(const std::string& form, const std::string& from = "127.0.0.1") const;
  Answer get(const std::string& path) const;
  // The request log once it holds at least the given number of lines (a request's line is written
  // just after its reply is sent); what it holds after a few seconds otherwise.
  std::string log_text(std::size_t lines) const;
  int port() const { return port_; }
  qs::Store& store() { return *store_; }

 private:
  std::unique_ptr<qs::Store> store_;
  std::FILE* log_file_;
  std::unique_ptr<qs::RequestLog> log_;
  std::unique_ptr<qs::HttpServer> server_;
  std::thread thread_;
  int port_ = 0;
};

class ProtocolSuite : public testing::TestWithParam<DbCase> {
 protected:
  void SetUp() override;
  // The server over this test's store; settings may be changed before the first call.
  LiveServer& server();
  // Creates the player (all zero) and returns its key.
  std::string create(int id);

  qs::Settings settings;  // a fast rate limit would get in the way: off unless a test sets it
  std::string db;

 private:
  std::unique_ptr<LiveServer> server_;
};

}  // namespace qstest
