// php_sql — the score server client: the player id (drawn, checked, registered), the record
// restored at start-up, best-score and counter uploads, the leaderboard and the highest score.
// Every exchange is one form POST to the server's endpoint, answered with plain text; requests
// are asynchronous and polled once per frame, so no frame waits on the network.
#pragma once
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "online/net/http.h"
#include "online/server_settings.h"

namespace game {

class php_sql : public eng::Component {
 public:
  int idzt = 0;         // idzt — id mode: 0 idle, 1 a drawn id awaits its check, 2 the stored id is looked up
  int idky = 0;         // idky — id check: 0 in flight, 1 free, 2 held, 3 settled, 4 restore started
  bool phxzjs = false;  // phxzjs — a leaderboard download finished; its rows are in yxsj::phb

  // idsc — draw a new player id (100000–999999) into the record and check it (mode 1).
  void idsc();
  // xzsj — check the stored id (mode 2): then create the server record or restore it.
  void xzsj();
  // scggcs — upload the advertisement counters.
  void scggcs();
  // xzzgf — download the highest endless score of all players into xt::qqzgf.
  void xzzgf();

  // Routines (started on a component of the caller's choice with start_routine).
  eng::Routine czid();       // czid — id check
  eng::Routine phpxjsj();    // phpxjsj — create the server record
  eng::Routine phpscsj();    // phpscsj — upload a new best endless score
  eng::Routine phpscggcs();  // phpscggcs — upload the counters
  eng::Routine phpxzsj();    // phpxzsj — restore the server record
  eng::Routine phpxzphb();   // phpxzphb — download the leaderboard
  eng::Routine phpxzzgf();   // phpxzzgf — download the highest score

  // The id state machine, once per frame; also advances the requests in flight.
  void update() override;

  // pz — the settings of this run (server address, time-out), pushed in at start-up.
  static void pz(online::ServerSettings s);
  static const online::ServerSettings& settings();
  // The HTTP backend of this run; without one every request fails at once.
  static void use_http(std::shared_ptr<net::Http> http);
  // Defaults again and no backend (a fresh scene, tests).
  static void reset_settings();

  // The file beside the save that keeps the secret key the server issued with the record.
  static constexpr const char* kKeyFile = "wjkey.txt";

 private:
  // A form POST to the endpoint; the reply text after it completed, "" (and a log line) when it failed.
  std::shared_ptr<net::Request> send(net::Form form);
  static std::string reply_of(const net::Request& r, const char* cz);
  void check_done(bool failed);
  // Waits while the id is being checked or its record created: an upload sent then would go
  // without the key the create brings.
  bool key_ready() const;
  eng::WaitUntil key_settled();

  double retry_at_ = 0;                   // game time before which a failed mode-1 check is not repeated
  double retry_wait_ = 1;                 // the next back-off, seconds (1 doubling to 60)
  bool check_failed_ = false;             // the last id check's request failed
  std::shared_ptr<net::Request> check_;   // the last id check
  bool creating_ = false;                 // a record creation, which brings the key, has not ended
  std::shared_ptr<net::Request> upload_;  // the last best-score upload: a download waits for its answer
};

}  // namespace game
