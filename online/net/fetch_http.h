// FetchHttp — the HTTP seam in the browser (the web build): requests run through emscripten's
// fetch, which the browser completes between frames; poll() settles the finished ones on the main
// thread, so no frame waits on the network. An address starting with "/" goes to the server the
// page came from (same origin); any other must pass url_refusal, as with libcurl.
#pragma once
#include <map>

#include "online/net/http.h"

namespace game::net {

class FetchHttp : public Http {
 public:
  FetchHttp() = default;
  ~FetchHttp() override;
  FetchHttp(const FetchHttp&) = delete;
  FetchHttp& operator=(const FetchHttp&) = delete;

  std::shared_ptr<Request> post(const std::string& url, const Form& form, double timeout_s) override;
  // post_body — a POST of a body already encoded, sent with this Content-Type (JSON, a form).
  std::shared_ptr<Request> post_body(const std::string& url, const std::string& body, const std::string& content_type,
                                     double timeout_s);
  void poll() override;

 private:
  // Transfer — one fetch in flight: the request it fills and the body and header texts the fetch
  // points at (a map node does not move, so they outlive it).
  struct Transfer {
    std::shared_ptr<Request> request;
    std::string body, content_type;
    const char* headers[3] = {};
    void* fetch = nullptr;  // emscripten_fetch_t*
  };
  std::map<unsigned long, Transfer> transfers_;  // by our own number, which the fetch carries
  unsigned long next_ = 1;
};

}  // namespace game::net
