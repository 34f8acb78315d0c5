// CurlHttp — the HTTP seam on libcurl's multi interface: requests run inside libcurl and are
// advanced by poll() once per frame on the main thread, which never waits on a socket.
#pragma once
#include <map>

#include "online/net/http.h"

namespace game::net {

class CurlHttp : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  std::shared_ptr<Request> post(const std::string& url, const Form& form, double timeout_s) override;
  void poll() override;

 private:
  // Transfer — one easy handle with the request it fills.
  struct Transfer {
    std::shared_ptr<Request> request;
    std::string received;
  };
  void* multi_ = nullptr;                // CURLM*
  std::map<void*, Transfer> transfers_;  // by CURL* easy handle
};

}  // namespace game::net
