// wtq — a callback slot: zero or more callbacks without arguments or result, called in the order
// they were added. Dialogs, fly-ins and rewarded videos call back through it.
#pragma once
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

class wtq {
 public:
  wtq() = default;
  // Any callable (a lambda, a bound member) is a slot holding just that callback.
  template <class F>
  requires(!std::same_as<std::decay_t<F>, wtq> && std::invocable<std::decay_t<F>&>)
      wtq(F&& f) {  // NOLINT: implicit on purpose, so callers pass a lambda where a wtq is expected
    add(std::forward<F>(f));
  }

  // Adds one callback at the end; an empty function adds nothing.
  void add(std::function<void()> f) {
    if (f) fns_.push_back(std::move(f));
  }
  // Appends every callback of another slot, keeping their order.
  wtq& operator+=(const wtq& other) {
    fns_.insert(fns_.end(), other.fns_.begin(), other.fns_.end());
    return *this;
  }
  bool empty() const { return fns_.empty(); }
  explicit operator bool() const { return !fns_.empty(); }
  // Calls every callback in order. They run from a copy, so a callback may change or end the
  // slot's owner without disturbing the rest of the call.
  void operator()() const {
    const std::vector<std::function<void()>> fns = fns_;
    for (const auto& f : fns) f();
  }

 private:
  std::vector<std::function<void()>> fns_;
};

}  // namespace game
