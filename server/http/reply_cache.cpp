/*
 * Holds one text with an expiry time and a write counter, all under one mutex.
 */
#include "server/http/reply_cache.h"

namespace qs {

std::optional<std::string> ReplyCache::get() {
  if (keep_.count() == 0) return std::nullopt;
  std::lock_guard lock(mutex_);
  if (!text_ || Clock::now() >= until_) return std::nullopt;
  return text_;
}

std::uint64_t ReplyCache::generation() {
  std::lock_guard lock(mutex_);
  return generation_;
}

void ReplyCache::put(std::string text, std::uint64_t generation) {
  if (keep_.count() == 0) return;
  std::lock_guard lock(mutex_);
  // A text computed from generation 4 is dropped if invalidate() has since made it 5.
  if (generation != generation_) return;
  text_ = std::move(text);
  until_ = Clock::now() + keep_;
}

void ReplyCache::invalidate() {
  std::lock_guard lock(mutex_);
  ++generation_;
  text_.reset();
}

}  // namespace qs
