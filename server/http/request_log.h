// RequestLog — one line per request: time, client address, method, path, operation, status and
// duration. It never holds a key, a form body or a hash.
#pragma once
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

namespace qs {

// LogEntry — what one line says about one request.
struct LogEntry {
  std::chrono::system_clock::time_point when;
  std::string client;
  std::string method;
  std::string path;
  std::string cz;  // the operation when it is one of the server's; "-" otherwise
  int status = 0;
  double ms = 0;  // time taken to answer
};

class RequestLog {
 public:
  // Writes to the stream (not owned), one flushed line per request.
  explicit RequestLog(std::FILE* out) : out_(out) {}

  void write(const LogEntry& e);
  // "2026-12-31T21:53:10.123Z 127.0.0.1 POST /tesselar/php_sql.php cz=scsj 200 0.41ms"; control
  // characters and spaces of the client's text are escaped, the path is cut at 200 bytes.
  static std::string format(const LogEntry& e);

 private:
  std::FILE* out_;
  std::mutex mutex_;  // one line at a time
};

}  // namespace qs
