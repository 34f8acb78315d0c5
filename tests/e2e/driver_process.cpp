/*
 * Runs the game binary as a child process and holds a conversation with it: one JSON command per
 * line goes into its standard input, one JSON answer per line comes back from its standard output.
 * The free helpers state, step, tap and find each build one command and pass it to send(), which
 * writes the line and blocks until the answer arrives. Standard error goes to a file instead of a
 * pipe, so it needs no draining. finish() ends the conversation by closing the input and waiting
 * for the exit code; a process destroyed before that is killed.
 */
#include "driver_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

extern char** environ;

namespace e2e {
namespace {

constexpr int kHangMillis = 60'000;  // a child silent this long has hung

// The trailing slash goes, so "/tmp/" gives "/tmp" and callers can append "/name".
std::string temp_root() {
  std::string t = ::testing::TempDir();
  if (!t.empty() && t.back() == '/') t.pop_back();
  return t;
}

}  // namespace

std::string fresh_folder() {
  // mkdtemp replaces the six X in place, so the string's own buffer becomes the folder's name.
  // Removing the folder is left to the caller.
  std::string tmpl = temp_root() + "/quillaby_e2e_XXXXXX";
  if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
  return tmpl;
}

std::vector<std::string> drive_args(const std::string& data_dir) {
  return {"--headless", "--drive", "--data-dir", data_dir, "--seed", "1", "--clock", "2026-12-23T10:00:00"};
}

DriverProcess::DriverProcess(const std::vector<std::string>& args, const Launch& launch) {
  std::signal(SIGPIPE, SIG_IGN);  // a child that exits early must not take the test with it
  int in_pipe[2], out_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0) {
    ADD_FAILURE() << "pipe failed";
    return;
  }
  err_file_ = fresh_folder() + "/stderr.txt";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, in_pipe[0], 0);
  posix_spawn_file_actions_adddup2(&fa, out_pipe[1], 1);
  posix_spawn_file_actions_addopen(&fa, 2, err_file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The child must not keep the original descriptors: holding the write end of its own input, it
  // would never see end of file there.
  for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1]}) posix_spawn_file_actions_addclose(&fa, fd);
  if (!launch.cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, launch.cwd.c_str());

  std::vector<std::string> argv_s{launch.binary};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  // These pointers refer into argv_s, which must not change from here until the spawn.
  std::vector<char*> argv;
  for (auto& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int rc = posix_spawn(&pid_, launch.binary.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  // The parent drops the child's ends; with its own copy of the output's write end open,
  // read_line() would never see end of file.
  close(in_pipe[0]);
  close(out_pipe[1]);
  in_fd_ = in_pipe[1];
  out_fd_ = out_pipe[0];
  if (rc != 0) {
    ADD_FAILURE() << "cannot start " << launch.binary;
    pid_ = -1;
  }
}

DriverProcess::~DriverProcess() {
  // After the kill, finish() reaps the child and sets in_fd_ to -1, so the input is not closed
  // twice.
  if (pid_ > 0 && !exit_code_) {
    kill(pid_, SIGKILL);
    finish();
  }
  if (in_fd_ >= 0) close(in_fd_);
  if (out_fd_ >= 0) close(out_fd_);
}

void DriverProcess::write(const std::string& text) {
  std::size_t done = 0;
  while (in_fd_ >= 0 && done < text.size()) {
    const ssize_t n = ::write(in_fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the child has gone; the answers will tell
    done += static_cast<std::size_t>(n);
  }
}

// Takes one line from buffer_, reading more only when it holds no newline: after a chunk "a\nb"
// the call returns "a" and "b" waits for its end. Gives nullopt at end of file, on an error or
// after the time limit, which starts anew with each chunk.
std::optional<std::string> DriverProcess::read_line() {
  while (true) {
    if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return line;
    }
    pollfd p{out_fd_, POLLIN, 0};
    const int ready = poll(&p, 1, kHangMillis);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      ADD_FAILURE() << "no answer from the game within a minute";
      return std::nullopt;
    }
    char chunk[4096];
    const ssize_t n = read(out_fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

// Expects exactly one answer, so a blank line, which gets none, has to go through write(). On
// failure the result is a null json.
nlohmann::json DriverProcess::send(const std::string& line) {
  write(line + "\n");
  const auto answer = read_line();
  if (!answer) {
    ADD_FAILURE() << "no answer to " << line << "; stderr: " << error_output();
    return nullptr;
  }
  try {
    return nlohmann::json::parse(*answer);
  } catch (const nlohmann::json::parse_error&) {
    ADD_FAILURE() << "answer is not JSON: " << *answer;
    return nullptr;
  }
}

void DriverProcess::close_input() {
  if (in_fd_ >= 0) close(in_fd_);
  in_fd_ = -1;
}

int DriverProcess::finish() {
  // A child can be reaped only once, so later calls return the kept code.
  if (exit_code_) return *exit_code_;
  close_input();
  if (pid_ <= 0) return -1;
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // Death by a signal becomes 128 plus its number: SIGKILL, 9, gives 137.
  exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return *exit_code_;
}

std::string DriverProcess::error_output() const {
  std::ifstream in(err_file_);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_save(const std::string& data_dir) {
  write_save(data_dir, nlohmann::json::object());
}

void write_save(const std::string& data_dir, const nlohmann::json& fields) {
  nlohmann::json steps = nlohmann::json::array();
  for (int i = 0; i < 21; ++i) steps.push_back({{"bh", i}, {"wc", true}});
  nlohmann::json record = {{"jlsj", "2026-12-23 10:00:00"},
                           {"qdsj", "2026-12-23 09:00:00"},
                           {"kyqd", false},
                           {"qdxy", true},
                           {"xaz", false},
                           {"ydlb", steps}};
  // The merge replaces whole top-level keys, so a "ydlb" in fields supplants all 21 finished
  // steps. update() throws on null, hence the check.
  if (!fields.is_null()) record.update(fields);
  std::ofstream out(data_dir + "/wjsj.json");
  out << record.dump(4);
  if (!out) ADD_FAILURE() << "cannot write the save file in " << data_dir;
}

nlohmann::json state(DriverProcess& g) {
  return g.send(R"({"state": true})");
}
nlohmann::json step(DriverProcess& g, int frames) {
  return g.send(nlohmann::json{{"step", frames}}.dump());
}
nlohmann::json tap(DriverProcess& g, const std::string& path) {
  return g.send(nlohmann::json{{"tap", path}}.dump());
}
nlohmann::json find(DriverProcess& g, const std::string& path) {
  return g.send(nlohmann::json{{"find", path}}.dump());
}

bool shown(DriverProcess& g, const std::string& path) {
  // An answer without "active" yields null here, which counts as not shown.
  return find(g, path)["active"] == true;
}

// Tries up to 40 rounds of 30 frames, 1200 in all. The tap's answer is ignored because often no
// advertisement is open.
bool play_until_shown(DriverProcess& g, const std::string& screen) {
  for (int i = 0; i < 40; ++i) {
    if (state(g)["screens"][screen] == true) return true;
    tap(g, "AdOverlay/AdClose");
    g.send(R"({"step": 30})");
  }
  return state(g)["screens"][screen] == true;
}

void past_the_ads(DriverProcess& g) {
  for (int i = 0; i < 40 && !state(g)["ads"]["showing"].is_null(); ++i) {
    tap(g, "AdOverlay/AdClose");
    g.send(R"({"step": 30})");
  }
}

Finished run_to_end(const std::vector<std::string>& args, const std::string& input, const Launch& launch) {
  DriverProcess p(args, launch);
  p.write(input);
  // End of input comes before the reading, since the loop below ends only when the child closes
  // its output.
  p.close_input();
  Finished f;
  while (auto line = p.read_line()) f.out += *line + "\n";
  f.code = p.finish();
  f.err = p.error_output();
  return f;
}

}  // namespace e2e
