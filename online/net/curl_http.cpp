/*
 * Runs POSTs on one libcurl multi handle without blocking. post_body() checks the address, sets up
 * an easy handle and adds it to the multi handle; poll() then moves all transfers forward and
 * fills in the Request of each one that ended. transfers_ ties an easy handle to the Request
 * shared with the caller, the reply bytes and the header list, and its entry must stay until
 * libcurl is done with them. Nothing advances unless poll() is called.
 */
#include "online/net/curl_http.h"

#include <curl/curl.h>

#include "engine/log.h"

namespace game::net {

namespace {

std::size_t collect(char* data, std::size_t size, std::size_t n, void* into) {
  // libcurl may deliver a reply in several pieces, none of them null-terminated, so each is
  // appended by its length. Returning any other count would abort the transfer.
  static_cast<std::string*>(into)->append(data, size * n);
  return size * n;
}

}  // namespace

CurlHttp::CurlHttp() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  for (auto& [easy, t] : transfers_) {
    // An easy handle has to leave the multi handle before it is cleaned up, and the multi handle
    // goes last.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    curl_easy_cleanup(static_cast<CURL*>(easy));
    curl_slist_free_all(static_cast<curl_slist*>(t.headers));
  }
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  curl_global_cleanup();
}

std::shared_ptr<Request> CurlHttp::post(const std::string& url, const Form& form, double timeout_s) {
  return post_body(url, encode_form(form), "application/x-www-form-urlencoded", timeout_s);
}

std::shared_ptr<Request> CurlHttp::post_body(const std::string& url, const std::string& body,
                                             const std::string& content_type, double timeout_s) {
  auto request = std::make_shared<Request>();
  CURL* easy = nullptr;
  if (request->error = url_refusal(url); request->error.empty()) {
    easy = curl_easy_init();
    if (!easy) request->error = "libcurl could not make a transfer";
  }
  // The request comes back already done, so a caller can see the refusal without a poll().
  if (!request->error.empty()) {
    eng::Log::error("http: " + request->error);
    settle_status(*request);
    return request;
  }
  // A map entry keeps its address when others are added or erased, so libcurl can hold a pointer
  // to t.received.
  Transfer& t = transfers_[easy];
  t.request = request;
  t.headers = curl_slist_append(nullptr, ("Content-Type: " + content_type).c_str());
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // a redirect could lead off loopback in plain http
  // libcurl does not copy this list; it is freed only once the transfer has ended or is torn down.
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(t.headers));
  // Set before the body, because COPYPOSTFIELDS copies this many bytes; without a size it would
  // stop at the first null byte. The copy lets the caller's body go away.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // In milliseconds for the whole transfer: 15 seconds becomes 15000. Zero would mean no limit to
  // libcurl.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_s * 1000));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t.received);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  return request;
}

void CurlHttp::poll() {
  if (transfers_.empty()) return;
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    // Kept in a local because m is no longer valid once the handle is removed below.
    CURL* easy = m->easy_handle;
    auto it = transfers_.find(easy);
    if (it != transfers_.end()) {
      Request& r = *it->second.request;
      if (m->data.result == CURLE_OK) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
        r.body = std::move(it->second.received);
      } else {
        // Status stays 0 and any partial reply is discarded, which tells a transport failure from
        // an error status.
        r.error = curl_easy_strerror(m->data.result);
      }
      settle_status(r);
      curl_slist_free_all(static_cast<curl_slist*>(it->second.headers));
      transfers_.erase(it);
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }
}

}  // namespace game::net
