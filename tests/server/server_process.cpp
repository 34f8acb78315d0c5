/*
 * Runs the server binary as a forked child with both output streams on one pipe. Construction
 * reads the pipe up to the listening line, and wait() reads the rest before it collects the exit
 * status. That read lasts until the pipe closes, so the child must be ending by itself or have
 * been sent a signal first.
 */
#include "tests/server/server_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

namespace qstest {

ServerProcess::ServerProcess(const std::vector<std::string>& flags) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv{const_cast<char*>(QUILLABY_SERVER_BINARY)};
    for (const std::string& f : flags) argv.push_back(const_cast<char*>(f.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // While the parent held this write end, reads would never report the end of the pipe, and both
  // read loops would hang after the child's exit.
  close(fds[1]);
  err_ = fds[0];
  static const std::regex listening("listening on [^ ]*:([0-9]+)");
  char buf[512];
  std::smatch m;
  while (!std::regex_search(output_, m, listening)) {
    ssize_t n = read(err_, buf, sizeof buf);
    if (n <= 0) return;
    output_.append(buf, std::size_t(n));
  }
  port_ = std::stoi(m[1]);
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    wait();
  }
  if (err_ >= 0) close(err_);
}

void ServerProcess::signal(int sig) const {
  kill(pid_, sig);
}

int ServerProcess::wait() {
  char buf[4096];
  while (true) {
    ssize_t n = read(err_, buf, sizeof buf);
    if (n <= 0) break;
    output_.append(buf, std::size_t(n));
  }
  int status = 0;
  waitpid(pid_, &status, 0);
  // Tells the destructor that the child is already collected, so it neither kills nor waits again.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int run_server(const std::vector<std::string>& flags, std::string& output) {
  ServerProcess p(flags);
  int code = p.wait();
  output = p.output();
  return code;
}

}  // namespace qstest
