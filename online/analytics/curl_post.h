// CurlPost — the libcurl backend of the analytics sender: the game's HTTP seam (CurlHttp, libcurl's
// multi interface polled once per frame) posting JSON bodies. Only the app, which links the curl
// library, includes it.
#pragma once
#include <memory>
#include <string>

#include "online/analytics/transport.h"
#include "online/net/curl_http.h"

namespace game::analytics {

class CurlPost : public JsonPost {
 public:
  std::shared_ptr<net::Request> post(const std::string& url, const std::string& body, double timeout_s) override {
    return http_.post_body(url, body, "application/json", timeout_s);
  }
  void poll() override { http_.poll(); }

 private:
  net::CurlHttp http_;
};

}  // namespace game::analytics
