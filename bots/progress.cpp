/*
 * Turns a count of finished games into a throttled status line, with rate and time left taken from
 * the whole run's average rather than from recent games.
 */
#include "bots/progress.h"

#include <unistd.h>

#include <cstdio>

namespace bots {

ProgressLine::ProgressLine(std::string what, std::size_t total)
    : what_(std::move(what)), total_(total), tty_(::isatty(STDERR_FILENO) == 1) {}

double ProgressLine::elapsed_seconds() const {
  return std::chrono::duration<double>(Clock::now() - start_).count();
}

double ProgressLine::rate() const {
  const double s = elapsed_seconds();
  return s > 0 ? static_cast<double>(done_) / s : 0;
}

void ProgressLine::update(std::size_t done) {
  done_ = done;
  const Clock::time_point now = Clock::now();
  const bool last = done >= total_;
  if (!last && now - last_print_ < (tty_ ? std::chrono::milliseconds(200) : std::chrono::seconds(5))) return;
  last_print_ = now;
  // With 50 of 200 games done after 10 s, the rate is 5.0 and 150 / 5 gives 30 s left.
  const double r = rate();
  const double left = r > 0 ? static_cast<double>(total_ - done) / r : 0;
  // The trailing spaces cover the tail of a longer line just returned over.
  std::fprintf(stderr, "%sbot: %s: %zu of %zu games, %.1f games/s, %.0f s left%s", tty_ ? "\r" : "", what_.c_str(),
               done, total_, r, left, tty_ && !last ? "   " : "\n");
  std::fflush(stderr);
}

}  // namespace bots
