// FixedStep: the window's pacing. Real time accumulates; each drawing runs the fixed updates it
// owes, at most a few, and a longer backlog (a hitch, a debugger stop) is dropped rather than
// played through at speed, so the game stays deterministic whatever the display rate.
#pragma once
#include <chrono>

namespace app {

class FixedStep {
 public:
  using Duration = std::chrono::nanoseconds;
  FixedStep(Duration step, int max_updates) : step_(step), max_(max_updates) {}

  // Adds the real time since the last call; the number of updates to run now.
  int due(Duration elapsed) {
    backlog_ += elapsed;
    int n = 0;
    while (backlog_ >= step_ && n < max_) {
      backlog_ -= step_;
      ++n;
    }
    if (backlog_ >= step_) backlog_ = Duration::zero();
    return n;
  }
  // Real time left before the next update falls due.
  Duration until_next() const { return step_ - backlog_; }
  void reset() { backlog_ = Duration::zero(); }

 private:
  Duration step_;
  int max_;
  Duration backlog_{0};
};

}  // namespace app
