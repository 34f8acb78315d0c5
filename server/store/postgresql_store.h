// PgStore — the score server's players in a PostgreSQL database shared by any number of server
// processes: every call goes to the database (nothing of the shared state is kept in the process),
// through a small pool of connections so several threads query at once.
#pragma once
#include <libpq-fe.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "server/store/store.h"

namespace qs {

// PgStore — qs::Store over libpq; every statement is prepared once per connection and run with
// parameters.
class PgStore : public Store {
 public:
  // Connects once (so a wrong address fails here) and creates or migrates the schema.
  explicit PgStore(std::string uri);
  ~PgStore() override;
  PgStore(const PgStore&) = delete;
  PgStore& operator=(const PgStore&) = delete;

  bool exists(std::int32_t id) override;
  bool create(const Player& p, const std::string& key_hash) override;
  std::optional<std::string> key_hash(std::int32_t id) override;
  std::optional<Player> load(std::int32_t id) override;
  bool raise_best(std::int32_t id, std::int32_t fs, std::int32_t sj) override;
  bool set_counters(std::int32_t id, const Counters& c) override;
  std::vector<Ranked> top(int n) override;
  std::int64_t ranked_count() override;
  std::int32_t highest() override;
  std::int64_t add_events(const std::vector<Event>& events) override;
  void each_event(const std::function<void(const Event&)>& f) override;
  int schema_version() override;

  // The schema version this build creates and migrates to.
  static constexpr int kSchemaVersion = 2;

 private:
  // Result — a PGresult freed when it goes out of scope.
  struct Result;

  // Runs a prepared statement with text parameters on a pooled connection; a connection found
  // broken is dropped with every idle one and the statement retried once on a new connection.
  Result run(const char* statement, const std::vector<std::string>& params);
  // An idle connection, or a new one when there is none or fresh is asked for.
  PGconn* take(bool fresh);
  void give_back(PGconn* conn);
  void drop_idle();
  PGconn* connect();
  void migrate(PGconn* conn);
  void prepare(PGconn* conn);

  std::string uri_;
  std::mutex mutex_;           // guards idle_
  std::vector<PGconn*> idle_;  // connections not in use by any thread
};

}  // namespace qs
