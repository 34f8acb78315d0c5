#include "engine/component.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/log.h"

namespace eng {

Component::~Component() = default;

namespace {
// Marks the component as running a routine for the span of a step, whatever the step throws.
class ResumingScope {
 public:
  explicit ResumingScope(bool& flag) : flag_(flag), outer_(flag) { flag_ = true; }
  ~ResumingScope() { flag_ = outer_; }
  ResumingScope(const ResumingScope&) = delete;
  ResumingScope& operator=(const ResumingScope&) = delete;
  bool outer() const { return outer_; }

 private:
  bool& flag_;
  bool outer_;
};
}  // namespace

void Component::start_routine(Routine routine) {
  if (removed_) return;
  routines_.push_back(std::make_unique<Routine>(std::move(routine)));
  // Runs at once up to its first suspension, like any call.
  Routine& r = *routines_.back();
  bool outer = false;
  {
    ResumingScope scope(resuming_);
    outer = scope.outer();
    r.step();  // a throw leaves a finished routine behind, swept at the next resume
  }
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
  if (routines_.empty() || resuming_) return;
  {
    ResumingScope scope(resuming_);
    const std::size_t n = routines_.size();  // routines started during this pass wait a frame
    for (std::size_t i = 0; i < n && !stop_requested_; ++i) {
      try {
        routines_[i]->step();
      } catch (const std::exception& e) {
        Log::error("routine of " + game_object().path() + ": " + e.what());
      } catch (...) {
        Log::error("routine of " + game_object().path() + ": unknown failure");
      }
    }
  }
  if (stop_requested_) {
    stop_routines();
    return;
  }
  std::erase_if(routines_, [](const std::unique_ptr<Routine>& r) { return r->done(); });
}

WaitUntil wait_seconds(float seconds) {
  // A hair early, so that n frames of delta_time count as n * delta_time seconds despite rounding.
  const double until = Time::time() + static_cast<double>(seconds) - 1e-6;
  return WaitUntil{[until] { return Time::time() >= until; }};
}

}  // namespace eng
