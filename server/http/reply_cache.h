// ReplyCache — one reply text that every caller gets alike (the leaderboard), kept for a short time
// so that a crowd of readers costs the store one query. A write of this process that may change the
// text drops it at once, so a player sees its own new best; other processes' writes show once the
// kept text ages out.
#pragma once
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace qs {

class ReplyCache {
 public:
  // A time to keep of zero keeps nothing.
  explicit ReplyCache(std::chrono::milliseconds keep) : keep_(keep) {}

  // The kept text while it is fresh.
  std::optional<std::string> get();
  // Taken before the text is computed, handed back to put(): a write in between makes the text stale.
  std::uint64_t generation();
  // Keeps the text unless a write came after the generation was taken.
  void put(std::string text, std::uint64_t generation);
  // Drops the text: a write that may change it has been made.
  void invalidate();

 private:
  using Clock = std::chrono::steady_clock;
  std::chrono::milliseconds keep_;
  std::mutex mutex_;  // guards the members below
  std::optional<std::string> text_;
  Clock::time_point until_{};
  std::uint64_t generation_ = 0;  // counts writes
};

}  // namespace qs
