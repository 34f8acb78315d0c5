/*
 * Forks one child per plan, keeps a limited number running, and gathers each child's JSON record
 * over its own pipe. The parent loops through three steps: top up the children, poll their pipes,
 * read what is ready. End of file on a pipe marks a finished game, whose record is parsed into its
 * plan's slot. An exception inside a game comes back as a record with an error text, while a
 * failed pipe, fork or poll call throws in the parent.
 */
#include "bots/pool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "bots/record.h"

namespace bots {
namespace {

struct Child {
  pid_t pid = -1;
  int fd = -1;
  std::size_t index = 0;
  std::string out;
};

// The child's whole life: play, report on the pipe, leave without running the parent's exit code.
[[noreturn]] void child_main(GameHost& host, const GamePlan& plan, const PoolOptions& o, std::size_t index, int fd) {
  int code = 0;
  std::string text;
  const std::string dir = o.scratch + "/game-" + std::to_string(index);
  try {
    GameResult r = play_game(host, plan, dir);
    // A replay that cannot be written also ends in the catch below, so that game's record is
    // replaced by an error.
    if (!o.replay_dir.empty() && r.error.empty())
      write_replay(o.replay_dir + "/" + game_stem(plan) + "-" + plan.strategy + ".json", r);
    text = to_json(r).dump();
  } catch (const std::exception& e) {
    GameResult r;
    r.plan = plan;
    r.error = e.what();
    text = to_json(r).dump();
    code = 1;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  const char* p = text.data();
  std::size_t left = text.size();
  // A pipe may take a long record in pieces, so the loop resumes after short writes; the parent's
  // reads free the room.
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  ::close(fd);
  ::_exit(code);
}

GameResult failed(const GamePlan& plan, const std::string& why) {
  GameResult r;
  r.plan = plan;
  r.error = why;
  return r;
}

// What a finished child left: its record, or why there is none.
GameResult collect(Child& c, const GamePlan& plan) {
  // The exit code is not looked at: a child that threw has put its error in the record, so status
  // only tells death by signal.
  int status = 0;
  while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) return failed(plan, "the game's process died of signal " + std::to_string(WTERMSIG(status)));
  try {
    return result_from_json(nlohmann::json::parse(c.out));
  } catch (const std::exception& e) {
    return failed(plan, std::string("no record from the game's process: ") + e.what());
  }
}

}  // namespace

std::vector<GameResult> run_pool(GameHost& host, const std::vector<GamePlan>& plans, const PoolOptions& o,
                                 const Progress& progress) {
  std::vector<GameResult> results(plans.size());
  std::filesystem::create_directories(o.scratch);
  if (!o.replay_dir.empty()) std::filesystem::create_directories(o.replay_dir);
  std::map<int, Child> running;  // by pipe
  std::size_t next = 0, done = 0;
  std::vector<pollfd> fds;
  while (done < plans.size()) {
    while (next < plans.size() && static_cast<int>(running.size()) < std::max(1, o.jobs)) {
      int p[2];
      if (::pipe(p) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
      const pid_t pid = ::fork();
      if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
      if (pid == 0) {
        ::close(p[0]);
        for (auto& [fd, c] : running) ::close(fd);
        child_main(host, plans[next], o, next, p[1]);
      }
      ::close(p[1]);
      // The parent's copy of the write end is closed by now; if it stayed open, read would never
      // return 0 and the game would never count as done.
      running[p[0]] = {pid, p[0], next, {}};
      ++next;
    }
    fds.clear();
    for (auto& [fd, c] : running) fds.push_back({fd, POLLIN, 0});
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    // fds is a snapshot, so erasing from running inside this loop does not disturb the iteration.
    for (const pollfd& f : fds) {
      if (!(f.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Child& c = running.at(f.fd);
      char buf[65536];
      const ssize_t n = ::read(f.fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        c.out.append(buf, static_cast<std::size_t>(n));
        continue;
      }
      ::close(f.fd);
      results[c.index] = collect(c, plans[c.index]);
      running.erase(f.fd);
      ++done;
      if (progress) progress(done);
    }
  }
  return results;
}

}  // namespace bots
