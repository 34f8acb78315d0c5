// The small-block pool: blocks come back for reuse by size class, large ones pass through.
#include "engine/small_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

using namespace eng;

TEST(SmallPool, GivenBlocksAreReusedBySizeClassAndStayAligned) {
  void* a = small_pool::take(40);
  void* b = small_pool::take(40);
  EXPECT_NE(a, b);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 16, 0u);
  std::memset(a, 0xab, 40);  // the whole block is usable
  small_pool::give(a, 40);
  EXPECT_EQ(small_pool::take(33), a);  // 33 and 40 bytes share the 48-byte class
  void* other = small_pool::take(100);
  EXPECT_NE(other, a);
  small_pool::give(other, 100);
  small_pool::give(a, 40);
  small_pool::give(b, 40);
}

TEST(SmallPool, ManyBlocksAreDistinctAndLargeOnesPassThrough) {
  std::set<void*> seen;
  std::vector<void*> blocks;
  for (int i = 0; i < 5000; ++i) {  // more than one chunk
    void* p = small_pool::take(64);
    EXPECT_TRUE(seen.insert(p).second);
    blocks.push_back(p);
  }
  for (void* p : blocks) small_pool::give(p, 64);
  void* big = small_pool::take(4096);
  std::memset(big, 0, 4096);
  small_pool::give(big, 4096);
}

}  // namespace
