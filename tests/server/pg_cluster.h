// PgCluster — a PostgreSQL server of the test program's own, in a temporary folder: started at
// first use, stopped and removed when the program ends. Tests get an empty database each.
#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qstest {

class PgCluster {
 public:
  // The program's cluster, started at first use. Nothing (and why in why_not) when PostgreSQL's
  // programs are not installed; throws std::runtime_error, with the server's log, when they are
  // but the cluster does not start.
  static PgCluster* shared(std::string& why_not);
  ~PgCluster();
  PgCluster(const PgCluster&) = delete;
  PgCluster& operator=(const PgCluster&) = delete;

  // Creates an empty database; its connection URI.
  std::string fresh_database();
  // Stops the server (fast: connections are cut) and starts it again on the same port.
  void restart();
  int port() const { return port_; }

 private:
  PgCluster();  // makes the folder
  void boot();  // makes the cluster in it and starts it
  void start();
  // Runs one of PostgreSQL's programs (as the unprivileged user when the tests run as root),
  // its output into the folder's log; throws with the log's end when it fails.
  void run(const std::string& program, const std::vector<std::string>& args);
  std::string log_tail() const;

  std::filesystem::path dir_;  // the temporary folder: data/, the socket, the logs
  int port_ = 0;               // TCP port on 127.0.0.1
  bool started_ = false;
  std::atomic<int> databases_{0};  // databases made so far (their names are t1, t2 …)
};

// A fresh PostgreSQL database's URI for the running test, or nothing with the reason to skip.
std::optional<std::string> fresh_postgresql(std::string& why_not);

}  // namespace qstest
