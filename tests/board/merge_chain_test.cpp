// A launch that sets off a chain: each result pops four frames, rises, merges again; the merge
// at which more than two blocks have been removed since the launch yields a coin block.
#include <gtest/gtest.h>

#include <map>

#include "tests/board/cell_fixture.h"

namespace game::test {
namespace {

using MergeChain = CellTest;

TEST_F(MergeChain, LaunchIntoAStackChainsUpToACoinBlock) {
  brick(2, 6);
  block(2, 5, 8);
  block(2, 4, 4);
  block(2, 3, 2);
  launch({0, -600}, 2);
  // Each number of the chain, with the frame it first appears and its coin mark.
  struct Seen {
    int frame = -1;
    bool coin = false;
  };
  std::map<int, Seen> seen;
  for (int frame = 0; frame < 60; ++frame) {
    frames(1);
    for (fkgzkz* c : cells())
      if (c->XHC() && !seen.count(fs(c))) seen[fs(c)] = {frame, c->fk->gzfk->jb};
  }
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FALSE(seen[4].coin);  // one block removed when it was made
  EXPECT_TRUE(seen[8].coin);   // three removed by then
  EXPECT_TRUE(seen[16].coin);
  // Four frames of pop, then one rising step to the next contact.
  EXPECT_EQ(seen[8].frame - seen[4].frame, 5);
  EXPECT_EQ(seen[16].frame - seen[8].frame, 5);
  EXPECT_EQ(xt::dqfs, 4 + 8 + 16);
  EXPECT_EQ(xt::xcsl, 6);
  EXPECT_EQ(yxsj::jd->czlb.at(2).cs, 3);
  EXPECT_EQ(cells().size(), 1u);  // the brick above the 8 went with it
}

}  // namespace
}  // namespace game::test
