/*
 * Replays a recorded bot game in a separate process of the game binary and reports how it ended.
 * The save, settings and command list are written to a scratch folder first, then the binary runs
 * with its standard streams tied to files there. Its answers are read only after it exits, one
 * JSON object per line, and the last one supplies the result and score. Any failure along the way
 * fills the error field and returns early.
 */
#include "bots/driver_replay.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

extern char** environ;

namespace bots {
namespace {

// The driver's commands: steps up to each tap's frame, the tap, and at the end a step to the
// recorded last frame and the state snapshot.
std::string commands(const GameResult& r) {
  // Steps are relative, while taps carry absolute frames. Taps at 100, 100 and 160 with a last
  // frame of 200 give step 100, tap, tap, step 60, tap, step 40, state.
  std::ostringstream s;
  std::int64_t frame = 0;
  for (const Tap& t : r.taps) {
    if (t.first > frame) s << nlohmann::json{{"step", t.first - frame}}.dump() << '\n';
    frame = std::max(frame, t.first);
    s << nlohmann::json{{"tap", t.second}}.dump() << '\n';
  }
  if (r.frames > frame) s << nlohmann::json{{"step", r.frames - frame}}.dump() << '\n';
  s << R"({"state": true})" << '\n';
  return s.str();
}

// Blocks until the child ends. Returns its exit code, -1 when it could not be started, or 128 plus
// the signal number when a signal ended it, such as 137 for signal 9.
int run(const std::string& binary, const std::vector<std::string>& args, const std::string& in, const std::string& out,
        const std::string& err) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The pointers borrow from binary and args, which outlive the spawn call; the list must end in a
  // null pointer.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(binary.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, binary.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return -1;
  int status = 0;
  // A signal arriving here can interrupt the wait, so it is repeated until the child has been
  // collected.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

DriverEnd replay_through_driver(const std::string& binary, const GameResult& replay, const std::string& scratch) {
  DriverEnd end;
  const std::string dir = scratch + "/driver-" + std::to_string(replay.plan.seed);
  const std::string data = dir + "/data";
  std::filesystem::create_directories(data);
  // Each of these streams is a temporary that closes at the end of its statement, so the files are
  // complete before the child opens them.
  std::ofstream(data + "/wjsj.json") << bot_save_text(replay.plan.stock);
  // Offline, as the bot plays: no score server, no analytics.
  std::ofstream(dir + "/settings.json") << R"({"server_url": "", "analytics_key": ""})";
  std::ofstream(dir + "/commands.jsonl") << commands(replay);
  std::vector<std::string> args = {"--headless", "--drive",
                                   "--data-dir", data,
                                   "--settings", dir + "/settings.json",
                                   "--seed",     std::to_string(replay.plan.seed),
                                   "--clock",    kBotClock};
  if (replay.plan.level >= 0) {
    args.push_back("--play-level");
    args.push_back(std::to_string(replay.plan.level));
  } else {
    args.push_back("--play-endless");
  }
  const int code = run(binary, args, dir + "/commands.jsonl", dir + "/answers.jsonl", dir + "/stderr.txt");
  if (code != 0) {
    end.error = "the game exited with code " + std::to_string(code) + " (see " + dir + "/stderr.txt)";
    return end;
  }
  std::ifstream answers(dir + "/answers.jsonl");
  std::string line, last;
  int n = 0;
  while (std::getline(answers, line)) {
    ++n;
    // With exceptions off, a malformed line comes back as a discarded value and is reported like a
    // refusal.
    const nlohmann::json a = nlohmann::json::parse(line, nullptr, false);
    if (a.is_discarded() || a.value("ok", false) != true) {
      end.error = "answer " + std::to_string(n) + " of the driver refused: " + line;
      return end;
    }
    last = line;
  }
  // The state command was sent last, so its answer is the last line. With no answers at all, last
  // is empty and fails to parse.
  const nlohmann::json state = nlohmann::json::parse(last, nullptr, false);
  if (state.is_discarded() || !state.contains("xt")) {
    end.error = "the driver gave no state snapshot";
    return end;
  }
  const int yxzt = state["xt"].value("yxzt", 0);
  end.result = yxzt == 3 ? "won" : yxzt == 2 ? "lost" : "timeout";  // still going at the recorded end
  end.score = state["xt"].value("dqfs", 0);
  // Only a completed replay removes its folder; the error returns above keep it for inspection.
  // The error code keeps a failed removal from throwing.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return end;
}

}  // namespace bots
