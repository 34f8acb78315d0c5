// HttpServer — the score server on cpp-httplib: the form endpoint, GET /healthz and the public
// GET /leaderboard page, behind the body limit and the per-address rate limit, on a fixed pool of
// threads, every request written to the request log.
#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "server/config.h"
#include "server/http/operations.h"
#include "server/http/rate_limit.h"
#include "server/http/request_log.h"
#include "server/store/store.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace qs {

class HttpServer {
 public:
  // The store and the log must outlive the server.
  HttpServer(Store& store, const Settings& settings, RequestLog& log);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds the settings' address; returns the port (a free one when the settings say 0). Throws
  // std::runtime_error when the address cannot be bound.
  int bind();
  // Serves until stop(); returns once the requests in flight have been answered.
  void run();
  // Stops accepting; safe from any thread, also before run().
  void stop();

  // The path of the form endpoint.
  static constexpr const char* kFormPath = "/tesselar/php_sql.php";

 private:
  void install();
  // The client's address: the peer, or the last X-Forwarded-For hop when the peer is a trusted proxy.
  std::string client_of(const httplib::Request& req) const;

  Store& store_;
  Settings settings_;
  RequestLog& log_;
  Operations operations_;
  RateLimit limit_;
  std::unique_ptr<httplib::Server> http_;
  std::atomic<bool> running_{false};   // run() has begun and not yet returned
  std::atomic<bool> stopping_{false};  // stop() was called
};

}  // namespace qs
