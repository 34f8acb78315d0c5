// DriverProcess: the built game binary as a child process, talked to through pipes the way an
// outside script plays it (one JSON line in, one JSON line out). The answers are nlohmann::json
// values; a test that reads them includes <nlohmann/json.hpp> itself, so that this header stays light.
#pragma once
#include <sys/types.h>

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Which game binary a DriverProcess starts, and in which working folder ("" : the test's own).
struct Launch {
  std::string binary = QUILLABY_BINARY;
  std::string cwd;
};

class DriverProcess {
 public:
  // Starts the binary with these arguments; its standard error goes to a file.
  explicit DriverProcess(const std::vector<std::string>& args, const Launch& launch = {});
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // Writes one command line and returns the parsed answer (null when none came).
  nlohmann::json send(const std::string& line);
  // Writes text as it is, waiting for nothing.
  void write(const std::string& text);
  // The next line of standard output; nothing at its end (or when the child hangs for a minute).
  std::optional<std::string> read_line();
  // Closes standard input: the child sees the end of its input.
  void close_input();
  // Closes standard input and waits: the exit code (128 + signal when killed).
  int finish();
  // Everything the child wrote to standard error so far.
  std::string error_output() const;

 private:
  pid_t pid_ = -1;
  int in_fd_ = -1;   // the child's standard input
  int out_fd_ = -1;  // the child's standard output
  std::string err_file_;
  std::string buffer_;
  std::optional<int> exit_code_;
};

// The flags of a scripted headless run over a fresh data folder.
std::vector<std::string> drive_args(const std::string& data_dir);
// A new empty folder under the test's temporary folder.
std::string fresh_folder();

struct Finished {
  int code = -1;
  std::string out, err;
};
// Runs the binary with these arguments and this standard input to the end.
Finished run_to_end(const std::vector<std::string>& args, const std::string& input = "", const Launch& launch = {});

// Writes the save file of a player past the first run into this data folder: a record of
// 2026-12-23 (the clock of drive_args) that has seen its day already, with the agreement given,
// every tutorial step done, the free first reward used and no sign-in due; these fields on top.
void write_save(const std::string& data_dir);
void write_save(const std::string& data_dir, const nlohmann::json& fields);

// Driver commands in one line each.
nlohmann::json state(DriverProcess& g);
nlohmann::json step(DriverProcess& g, int frames);
nlohmann::json tap(DriverProcess& g, const std::string& path);
nlohmann::json find(DriverProcess& g, const std::string& path);
// Whether the object at this path is active in the hierarchy (false when there is none).
bool shown(DriverProcess& g, const std::string& path);

// Plays on (30 frames at a time, at most 40 times), closing any advertisement that covers the
// game, until the registered screen of this field shows ("zjm", "ydjm"); false when it never does.
bool play_until_shown(DriverProcess& g, const std::string& screen);
inline bool to_the_menu(DriverProcess& g) {
  return play_until_shown(g, "zjm");
}
// Plays on the same way until no advertisement covers the game.
void past_the_ads(DriverProcess& g);

}  // namespace e2e
