// The analytics sender's way to the server: a POST of a JSON body, started now and polled once
// per frame, so no frame waits on the network.
#pragma once
#include <memory>
#include <string>

#include "online/net/http.h"

namespace game::analytics {

// JsonPost — starts JSON POSTs and advances them when polled (the request completes as net::Request).
class JsonPost {
 public:
  virtual ~JsonPost() = default;
  virtual std::shared_ptr<net::Request> post(const std::string& url, const std::string& body, double timeout_s) = 0;
  virtual void poll() = 0;
};

// BodyPost — a JsonPost on one of the HTTP seam's backends (anything with post_body and poll):
// libcurl's in the app (curl_post.h), the browser's fetch in the web build (fetch_post.h).
template <class Http>
class BodyPost : public JsonPost {
 public:
  std::shared_ptr<net::Request> post(const std::string& url, const std::string& body, double timeout_s) override {
    return http_.post_body(url, body, "application/json", timeout_s);
  }
  void poll() override { http_.poll(); }

 private:
  Http http_;
};

}  // namespace game::analytics
