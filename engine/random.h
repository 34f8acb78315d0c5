// Random: the game's single seedable source of uniform numbers, repeatable across runs and builds.
#pragma once
#include <cstdint>

namespace eng {

class Random {
 public:
  static void seed(std::uint64_t s);
  // Uniform float in [0, 1].
  static float value();
  // Uniform float in [lo, hi].
  static float range(float lo, float hi);
  // Uniform integer in [lo, hi], both ends included.
  static int range_int(int lo, int hi);
  static std::uint64_t next_u64();
};

}  // namespace eng
