/*
 * Refills buckets lazily: no timer runs, and a bucket gains its tokens when its address next asks.
 */
#include "server/http/rate_limit.h"

#include <algorithm>
#include <chrono>

namespace qs {

RateLimit::RateLimit(double rate, double burst, Clock clock) : rate_(rate), burst_(burst), clock_(std::move(clock)) {
  if (!clock_)
    clock_ = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
}

bool RateLimit::allow(const std::string& address) {
  if (rate_ <= 0) return true;
  double now = clock_();
  std::lock_guard lock(mutex_);
  auto [it, fresh] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& b = it->second;
  // At rate 20 and burst 40, an empty bucket holds 10 tokens after half a second.
  if (!fresh) b.tokens = std::min(burst_, b.tokens + (now - b.at) * rate_);
  b.at = now;
  bool ok = b.tokens >= 1;
  if (ok) b.tokens -= 1;
  if (fresh && buckets_.size() > prune_at_) prune(now);
  return ok;
}

std::size_t RateLimit::tracked() const {
  std::lock_guard lock(mutex_);
  return buckets_.size();
}

void RateLimit::prune(double now) {
  std::erase_if(buckets_,
                [&](const auto& entry) { return entry.second.tokens + (now - entry.second.at) * rate_ >= burst_; });
  // Doubling the threshold keeps full scans rare: 8000 buckets left put the next one beyond 16000.
  prune_at_ = std::max(kPruneAt, 2 * buckets_.size());
}

}  // namespace qs
