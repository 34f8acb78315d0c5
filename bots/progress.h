// ProgressLine: "games done of total, rate, time left" on standard error while a run plays —
// rewritten in place on a terminal, a new line every few seconds otherwise (a log, CI).
#pragma once
#include <chrono>
#include <cstddef>
#include <string>

namespace bots {

class ProgressLine {
 public:
  ProgressLine(std::string what, std::size_t total);
  // Games done so far; prints when due (and always at the last one).
  void update(std::size_t done);
  // The rate of the whole run, games per second.
  double rate() const;
  double elapsed_seconds() const;

 private:
  using Clock = std::chrono::steady_clock;
  std::string what_;
  std::size_t total_;
  std::size_t done_ = 0;
  bool tty_;
  Clock::time_point start_ = Clock::now(), last_print_{};
};

}  // namespace bots
