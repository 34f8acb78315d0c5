// RateLimit — a token bucket per client address: each address may send `burst` requests at once
// and `rate` requests per second after that; a request finding its bucket empty is refused.
#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace qs {

class RateLimit {
 public:
  // The clock gives seconds on any steady scale; the default is the steady clock.
  using Clock = std::function<double()>;
  RateLimit(double rate, double burst, Clock clock = {});

  // Takes one token of the address's bucket; false when it has none (a rate of 0 allows all).
  bool allow(const std::string& address);
  // Addresses currently tracked (buckets refilled to full are forgotten once there are many).
  std::size_t tracked() const;

  // Buckets kept before the full ones are dropped: bounds the memory a spread of addresses takes.
  static constexpr std::size_t kPruneAt = 10000;

 private:
  // Bucket — tokens left at the time of the last request of one address.
  struct Bucket {
    double tokens;
    double at;
  };
  void prune(double now);

  double rate_, burst_;
  Clock clock_;
  mutable std::mutex mutex_;  // guards buckets_
  std::unordered_map<std::string, Bucket> buckets_;
  std::size_t prune_at_ = kPruneAt;  // size at which the next pruning runs
};

}  // namespace qs
