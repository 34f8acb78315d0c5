#include "engine/random.h"

namespace eng {
namespace {
// splitmix64 seeding a xoshiro256** generator: tiny, fast, and the same on every platform.
constexpr std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
constexpr std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
struct State {
  std::uint64_t s[4];
};
constexpr State seeded(std::uint64_t seed) {
  State st{};
  for (auto& w : st.s) w = splitmix(seed);
  return st;
}
// Constant-initialised, so it is seeded even for callers from other files' static set-up.
constinit State g_state = seeded(0x5eed);
std::uint64_t* const g_s = g_state.s;
}  // namespace

void Random::seed(std::uint64_t s) {
  g_state = seeded(s);
}

std::uint64_t Random::next_u64() {
  const std::uint64_t result = rotl(g_s[1] * 5, 7) * 9;
  const std::uint64_t t = g_s[1] << 17;
  g_s[2] ^= g_s[0];
  g_s[3] ^= g_s[1];
  g_s[1] ^= g_s[2];
  g_s[0] ^= g_s[3];
  g_s[2] ^= t;
  g_s[3] = rotl(g_s[3], 45);
  return result;
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(next_u64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float lo, float hi) {
  return lo + (hi - lo) * value();
}

int Random::range_int(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  return static_cast<int>(lo + static_cast<std::int64_t>(next_u64() % span));
}

}  // namespace eng
