// FakeHttp — a scripted stand-in for the score server in tests: each request is answered by the
// next reply queued for its "cz" field (or the default reply), after a delay of game time; a
// reply held back fails when the request's time-out runs out, as a real one would.
#pragma once
#include <deque>
#include <map>

#include "online/net/http.h"

namespace game::net {

class FakeHttp : public Http {
 public:
  // Reply — what the fake server does with one request.
  struct Reply {
    long status = 200;
    std::string body;
    std::string error;  // a transport failure (no status) instead of an answer
    double delay = 0;   // game seconds before it answers (0: at the next poll)
    bool hold = false;  // never answers: the request times out
  };
  // Sent — a request as the fake received it.
  struct Sent {
    std::string url;
    Form form;
    double timeout_s = 0;
    std::string field(const std::string& name) const;
  };

  // Queues a reply for the next request whose "cz" is this value.
  void answer(const std::string& cz, Reply r);
  // The reply of a request with nothing queued for it.
  Reply fallback{404, "", "", 0, false};

  std::shared_ptr<Request> post(const std::string& url, const Form& form, double timeout_s) override;
  void poll() override;

  std::vector<Sent> sent;  // every request received, oldest first
  std::size_t in_flight() const { return pending_.size(); }

 private:
  // Pending — a request waiting for its reply or its time-out.
  struct Pending {
    std::shared_ptr<Request> request;
    Reply reply;
    double start = 0;
    double timeout_s = 0;
  };
  std::map<std::string, std::deque<Reply>> queued_;
  std::vector<Pending> pending_;
};

}  // namespace game::net
