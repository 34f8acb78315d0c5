#include "engine/component.h"

#include "engine/clock.h"

namespace eng {

Component::~Component() = default;

void Component::start_routine(Routine routine) {
  routines_.push_back(std::move(routine));
  // Runs at once up to its first suspension, like any call.
  Routine& r = routines_.back();
  const bool outer = resuming_;
  resuming_ = true;
  r.step();
  resuming_ = outer;
  if (!outer && stop_requested_) stop_routines();
}

void Component::stop_routines() {
  if (resuming_) {
    // A routine is running right now (it may be the one that asked): end them when it yields.
    stop_requested_ = true;
    return;
  }
  stop_requested_ = false;
  routines_.clear();
}

void Component::resume_routines() {
  if (routines_.empty()) return;
  resuming_ = true;
  const std::size_t n = routines_.size();  // routines started during this pass wait a frame
  for (std::size_t i = 0; i < n && !stop_requested_; ++i) routines_[i].step();
  resuming_ = false;
  if (stop_requested_) {
    stop_routines();
    return;
  }
  std::erase_if(routines_, [](const Routine& r) { return r.done(); });
}

WaitUntil wait_seconds(float seconds) {
  const double until = Time::time() + static_cast<double>(seconds) - 1e-6;
  return WaitUntil{[until] { return Time::time() >= until; }};
}

}  // namespace eng
