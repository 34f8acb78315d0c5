// FetchPost — the browser backend of the analytics sender (the web build): the game's HTTP seam
// in the browser (FetchHttp) posting JSON bodies. Only the web app includes it.
#pragma once
#include <memory>
#include <string>

#include "online/analytics/transport.h"
#include "online/net/fetch_http.h"

namespace game::analytics {

class FetchPost : public JsonPost {
 public:
  std::shared_ptr<net::Request> post(const std::string& url, const std::string& body, double timeout_s) override {
    return http_.post_body(url, body, "application/json", timeout_s);
  }
  void poll() override { http_.poll(); }

 private:
  net::FetchHttp http_;
};

}  // namespace game::analytics
