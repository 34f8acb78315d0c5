// ServerProcess — the built quillaby-server as a child process of the test, its standard error
// read until it says where it listens.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace qstest {

class ServerProcess {
 public:
  // Starts the binary with the flags (a --listen of port 0 lets it pick one).
  explicit ServerProcess(const std::vector<std::string>& flags);
  ~ServerProcess();

  // The port of its "listening on" line; 0 when it ended without one.
  int port() const { return port_; }
  // Sends the signal.
  void signal(int sig) const;
  // Waits for the end and gives its exit code (128 + signal when killed); reads the rest of its output.
  int wait();
  // Everything it wrote (standard output and error) so far.
  const std::string& output() const { return output_; }

 private:
  pid_t pid_ = -1;
  int err_ = -1;  // read end of its standard error
  int port_ = 0;
  std::string output_;
};

// Runs the binary to its end; its exit code.
int run_server(const std::vector<std::string>& flags, std::string& output);

}  // namespace qstest
