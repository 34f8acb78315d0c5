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
  // post_body — a POST of a body already encoded, sent with this Content-Type (JSON, a form).
  std::shared_ptr<Request> post_body(const std::string& url, const std::string& body, const std::string& content_type,
                                     double timeout_s);
  void poll() override;

 private:
  // Transfer — one easy handle with the request it fills and its header list.
  struct Transfer {
    std::shared_ptr<Request> request;
    std::string received;
    void* headers = nullptr;  // curl_slist*
  };
  void* multi_ = nullptr;                // CURLM*
  std::map<void*, Transfer> transfers_;  // by CURL* easy handle
};

}  // namespace game::net
