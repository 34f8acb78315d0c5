/*
 * Plays the server in memory, on game time. post() logs the request in sent and picks its reply at
 * once; poll() delivers that reply when its delay has passed, or a time-out. A request therefore
 * completes only in poll(), except for a refused address, which is done on return.
 */
#include "online/net/fake_http.h"

#include "engine/clock.h"

namespace game::net {

std::string FakeHttp::Sent::field(const std::string& name) const {
  for (const auto& [k, v] : form)
    if (k == name) return v;
  return "";
}

void FakeHttp::answer(const std::string& cz, Reply r) {
  queued_[cz].push_back(std::move(r));
}

std::shared_ptr<Request> FakeHttp::post(const std::string& url, const Form& form, double timeout_s) {
  auto request = std::make_shared<Request>();
  // Logged before the address check, so sent also holds refused requests.
  sent.push_back({url, form, timeout_s});
  if (std::string why = url_refusal(url); !why.empty()) {
    request->error = why;
    settle_status(*request);
    return request;
  }
  const std::string cz = sent.back().field("cz");
  // Copied now: changing fallback later does not affect requests already posted.
  Reply reply = fallback;
  if (auto q = queued_.find(cz); q != queued_.end() && !q->second.empty()) {
    reply = std::move(q->second.front());
    q->second.pop_front();
  }
  pending_.push_back({request, std::move(reply), eng::Time::time(), timeout_s});
  return request;
}

void FakeHttp::poll() {
  const double now = eng::Time::time();
  for (std::size_t i = 0; i < pending_.size();) {
    Pending& p = pending_[i];
    Request& r = *p.request;
    // A delay of 5 with a time-out of 3 never answers and fails at 3 seconds; a delay equal to the
    // time-out fails too.
    const bool answers = !p.reply.hold && p.reply.delay < p.timeout_s && now - p.start >= p.reply.delay;
    if (answers) {
      r.status = p.reply.error.empty() ? p.reply.status : 0;
      r.body = p.reply.error.empty() ? p.reply.body : "";
      r.error = p.reply.error;
    } else if (now - p.start >= p.timeout_s) {
      r.error = "timed out after " + std::to_string(static_cast<int>(p.timeout_s)) + " s";
    } else {
      ++i;
      continue;
    }
    settle_status(r);
    // The next entry moves into position i, so i must not advance.
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace game::net
