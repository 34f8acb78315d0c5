// HttpServer — the score server over HTTP/1.1 (Boost.Beast): the form endpoint, GET /healthz, the
// public GET /leaderboard page and, with --web, the web game under /play/, behind the body limit and the per-address
// rate limit, every request written to the request log after its reply. A few network threads serve every connection
// asynchronously (kept alive, no Nagle delay); the store's blocking calls run on a pool of store
// threads of their own, so many writes are in flight at once and share one commit.
#pragma once
#include <chrono>
#include <memory>

#include "server/config.h"
#include "server/http/request_log.h"
#include "server/store/store.h"

namespace qs {

// ServeTuning — how the transport spreads its work: store threads and the leaderboard's reply cache.
struct ServeTuning {
  int store_threads = 16;                            // threads making the store's blocking calls
  std::chrono::milliseconds leaderboard_cache{100};  // how long a leaderboard reply is reused; 0: never
};

class HttpServer {
 public:
  // The store and the log must outlive the server. settings.threads network threads serve.
  HttpServer(Store& store, const Settings& settings, RequestLog& log, ServeTuning tuning = {});
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds the settings' address; returns the port (a free one when the settings say 0). Throws
  // std::runtime_error when the address cannot be bound (a port another socket listens on included).
  int bind();
  // Serves until stop(); returns once the requests in flight have been answered. Called once.
  void run();
  // Stops accepting and closes idle connections; the requests being read are answered first. Safe
  // from any thread, also before run().
  void stop();

  // The path of the form endpoint.
  static constexpr const char* kFormPath = "/tesselar/php_sql.php";

  struct Core;  // everything the connections share; Asio stays inside the transport's source

 private:
  std::unique_ptr<Core> core_;
};

}  // namespace qs
