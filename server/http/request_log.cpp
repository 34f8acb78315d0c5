/*
 * Formats one request as a single line in UTC and appends it to the log under a lock.
 */
#include "server/http/request_log.h"

#include <ctime>

namespace qs {
namespace {

// The client's text made safe for one log line: printable ASCII only, at most max bytes.
std::string clean(const std::string& s, std::size_t max) {
  std::string out;
  for (unsigned char c : s.substr(0, max)) {
    // Spaces are escaped too, so a client's text cannot split a field, and so are backslashes, so
    // a literal "\x0a" differs from an escaped newline.
    if (c > 32 && c < 127 && c != '\\') {
      out += char(c);
    } else {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  if (s.size() > max) out += "...";
  return out.empty() ? "-" : out;
}

}  // namespace

std::string RequestLog::format(const LogEntry& e) {
  auto t = std::chrono::system_clock::to_time_t(e.when);
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(e.when.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char stamp[40];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
  char tail[64];
  std::snprintf(tail, sizeof tail, ".%03dZ", int(millis));
  char dur[48];
  std::snprintf(dur, sizeof dur, " %d %.2fms", e.status, e.ms);
  return std::string(stamp) + tail + " " + clean(e.client, 64) + " " + clean(e.method, 16) + " " + clean(e.path, 200) +
         " cz=" + clean(e.cz, 16) + dur;
}

void RequestLog::write(const LogEntry& e) {
  // The line is built before locking and written in one call, so lines from different threads do
  // not mix.
  std::string line = format(e) + "\n";
  std::lock_guard lock(mutex_);
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fflush(out_);
}

}  // namespace qs
