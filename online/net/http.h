// The HTTP seam of the score server client: a form POST started now and polled once per frame on
// the main thread, so no frame ever waits on the network. Backends: libcurl (curl_http.h, the
// app's) and a scripted fake (fake_http.h, tests).
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::net {

// Form fields in the order they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

// Request — one exchange; the backend fills it in when it completes.
struct Request {
  bool done = false;
  long status = 0;    // HTTP status; 0 when no answer came
  std::string body;   // the reply text (also of an error status)
  std::string error;  // why the request failed ("" when it completed with a 2xx status)
  bool ok() const { return done && error.empty(); }
};

// Http — starts requests and advances them when polled.
class Http {
 public:
  virtual ~Http() = default;
  // Starts a POST of the URL-encoded form; fails after timeout_s seconds without an answer.
  virtual std::shared_ptr<Request> post(const std::string& url, const Form& form, double timeout_s) = 0;
  // Advances every request in flight; completes the finished ones. Never blocks.
  virtual void poll() = 0;
};

// application/x-www-form-urlencoded text of the form.
std::string encode_form(const Form& form);
// "" when the URL may be asked: https anywhere, plain http only to a loopback host (127.0.0.0/8,
// ::1, localhost); otherwise why it is refused.
std::string url_refusal(const std::string& url);
// Marks a completed request failed unless its status is 2xx.
void settle_status(Request& r);

}  // namespace game::net
