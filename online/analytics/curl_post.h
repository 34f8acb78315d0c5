// CurlPost — the libcurl backend of the analytics sender (multi interface, polled once per frame,
// never waiting on a socket). Header-only so that only the app, which links libcurl, compiles it:
// the game's library and its tests never see curl.
#pragma once
#include <curl/curl.h>

#include <map>
#include <memory>
#include <string>

#include "engine/log.h"
#include "online/analytics/transport.h"

namespace game::analytics {

class CurlPost : public JsonPost {
 public:
  CurlPost() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  ~CurlPost() override {
    for (auto& [easy, t] : transfers_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      curl_slist_free_all(t.headers);
    }
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }
  CurlPost(const CurlPost&) = delete;
  CurlPost& operator=(const CurlPost&) = delete;

  std::shared_ptr<net::Request> post(const std::string& url, const std::string& body, double timeout_s) override {
    auto request = std::make_shared<net::Request>();
    CURL* easy = nullptr;
    if (request->error = net::url_refusal(url); request->error.empty()) {
      easy = curl_easy_init();
      if (!easy) request->error = "libcurl could not make a transfer";
    }
    if (!request->error.empty()) {
      eng::Log::error("analytics: " + request->error);
      net::settle_status(*request);
      return request;
    }
    Transfer& t = transfers_[easy];
    t.request = request;
    t.headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // a redirect could lead off loopback in plain http
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_s * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlPost::collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t.received);
    curl_multi_add_handle(multi_, easy);
    return request;
  }

  void poll() override {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      CURL* easy = m->easy_handle;
      if (auto it = transfers_.find(easy); it != transfers_.end()) {
        net::Request& r = *it->second.request;
        if (m->data.result == CURLE_OK) {
          curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
          r.body = std::move(it->second.received);
        } else {
          r.error = curl_easy_strerror(m->data.result);
        }
        net::settle_status(r);
        curl_slist_free_all(it->second.headers);
        transfers_.erase(it);
      }
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
    }
  }

 private:
  // Transfer — one POST in flight: its request, the reply so far and its header list.
  struct Transfer {
    std::shared_ptr<net::Request> request;
    std::string received;
    curl_slist* headers = nullptr;
  };
  static std::size_t collect(char* data, std::size_t size, std::size_t n, void* into) {
    static_cast<std::string*>(into)->append(data, size * n);
    return size * n;
  }
  CURLM* multi_ = nullptr;
  std::map<CURL*, Transfer> transfers_;
};

}  // namespace game::analytics
