/*
 * Sends POSTs through the browser's fetch and hands the results over in poll(). Each fetch carries
 * a number as its user data; when it ends, on_done() puts that number into finished(), and poll()
 * looks it up to fill in the matching Request. The Request thus changes only in poll(), not inside
 * a browser callback.
 */
#include "online/net/fetch_http.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <set>

#include "engine/log.h"

namespace game::net {
namespace {

// Transfers the browser has finished (succeeded or failed), by the number each fetch carries.
std::set<unsigned long>& finished() {
  static std::set<unsigned long> done;
  return done;
}

void on_done(emscripten_fetch_t* f) {
  // userData holds the number itself, not a pointer. Success and failure both land here, and
  // poll() tells them apart by the status.
  finished().insert(reinterpret_cast<unsigned long>(f->userData));
}

}  // namespace

FetchHttp::~FetchHttp() {
  for (auto& [id, t] : transfers_) emscripten_fetch_close(static_cast<emscripten_fetch_t*>(t.fetch));
}

std::shared_ptr<Request> FetchHttp::post(const std::string& url, const Form& form, double timeout_s) {
  return post_body(url, encode_form(form), "application/x-www-form-urlencoded", timeout_s);
}

std::shared_ptr<Request> FetchHttp::post_body(const std::string& url, const std::string& body,
                                              const std::string& content_type, double timeout_s) {
  auto request = std::make_shared<Request>();
  // "/score" stays on the page's server, while "//host/score" names another host to a browser and
  // so goes through url_refusal().
  const bool same_origin = !url.empty() && url[0] == '/' && (url.size() < 2 || url[1] != '/');
  if (!same_origin) request->error = url_refusal(url);
  if (!request->error.empty()) {
    eng::Log::error("http: " + request->error);
    settle_status(*request);
    return request;
  }
  const unsigned long key = next_++;
  Transfer& t = transfers_[key];
  t.request = request;
  // The fetch gets pointers, not copies, so body and content type are kept in the entry rather
  // than in the caller's strings.
  t.body = body;
  t.content_type = content_type;
  t.headers[0] = "Content-Type";
  // headers[2] stays null and ends the list.
  t.headers[1] = t.content_type.c_str();
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "POST");
  // Without this flag the reply would not be in f->data for poll() to copy.
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(timeout_s * 1000);
  attr.requestHeaders = t.headers;
  attr.requestData = t.body.data();
  attr.requestDataSize = t.body.size();
  attr.userData = reinterpret_cast<void*>(key);
  attr.onsuccess = on_done;
  attr.onerror = on_done;
  t.fetch = emscripten_fetch(&attr, url.c_str());
  return request;
}

void FetchHttp::poll() {
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    auto done = finished().find(it->first);
    if (done == finished().end()) {
      ++it;
      continue;
    }
    finished().erase(done);
    auto* f = static_cast<emscripten_fetch_t*>(it->second.fetch);
    Request& r = *it->second.request;
    r.status = f->status;
    r.body.assign(f->data ? f->data : "", static_cast<std::size_t>(f->numBytes));
    // Set before settle_status(), which would otherwise report "HTTP 0".
    if (f->status == 0) r.error = "no answer from the server";
    settle_status(r);
    // Closing frees f->data, so the body is copied first. The entry goes after that, since the
    // fetch points at its texts.
    emscripten_fetch_close(f);
    it = transfers_.erase(it);
  }
}

}  // namespace game::net
