// Routine: a resumable per-frame routine written as a C++20 coroutine.
//   Routine load() { bar.fill = 0.5f; co_await next_frame(); co_await wait_seconds(1.2f); … }
// A component starts it with start_routine(); it then resumes once per frame while its wait is
// over, and is destroyed with its component or when the object is deactivated.
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/coroutine.h"

namespace eng {

class Routine {
 public:
  struct promise_type {
    std::function<bool()> ready;  // empty: resume next frame
    std::exception_ptr error;
    Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool done() const { return !h_ || h_.done(); }
  // Resumes the routine if its wait is over. Returns true while it has more to do. An exception
  // thrown inside ends the routine and is rethrown here.
  bool step() {
    if (done()) return false;
    auto& p = h_.promise();
    if (p.ready && !p.ready()) return true;
    p.ready = nullptr;
    h_.resume();
    if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
    return !h_.done();
  }

  // Awaiting a routine inside another runs it to its end, one step per frame; a failure inside
  // it comes out of the co_await.
  auto operator co_await() && {
    struct Awaiter {
      std::shared_ptr<Routine> child;
      std::shared_ptr<std::exception_ptr> failure;
      bool await_ready() { return !child->step(); }
      void await_suspend(Handle h) {
        h.promise().ready = [c = child, f = failure] {
          try {
            return !c->step();
          } catch (...) {
            *f = std::current_exception();
            return true;
          }
        };
      }
      void await_resume() {
        if (*failure) std::rethrow_exception(*failure);
      }
    };
    return Awaiter{std::make_shared<Routine>(std::move(*this)), std::make_shared<std::exception_ptr>()};
  }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_{};
};

// Suspends until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().ready = nullptr; }
  void await_resume() const noexcept {}
};
inline NextFrame next_frame() {
  return {};
}

// Suspends until a condition holds, checked once per frame.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const { h.promise().ready = condition; }
  void await_resume() const noexcept {}
};
inline WaitUntil wait_until(std::function<bool()> condition) {
  return WaitUntil{std::move(condition)};
}
// Suspends for a span of game time (seconds).
WaitUntil wait_seconds(float seconds);

}  // namespace eng
