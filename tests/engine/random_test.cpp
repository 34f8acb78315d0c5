// Random: one seedable source, repeatable by seed, within its ranges.
#include "engine/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::Random;

std::vector<std::uint64_t> draw(std::uint64_t seed) {
  Random::seed(seed);
  std::vector<std::uint64_t> out;
  for (int i = 0; i < 8; ++i) out.push_back(Random::next_u64());
  return out;
}

TEST(RandomTest, SameSeedSameSequence) {
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
  // Pinned: the sequence is part of repeatable play and must not change between builds.
  EXPECT_EQ(draw(1).front(), 12966619160104079557ULL);
}

TEST(RandomTest, RangesHoldTheirEnds) {
  Random::seed(5);
  bool low = false, high = false;
  for (int i = 0; i < 5000; ++i) {
    const int v = Random::range_int(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    low = low || v == 1;
    high = high || v == 4;
    const float f = Random::range(-2.0f, 3.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 3.0f);
  }
  EXPECT_TRUE(low && high);
  EXPECT_EQ(Random::range_int(7, 7), 7);
  EXPECT_EQ(Random::range_int(9, 3), 9);
}

}  // namespace
