// Level number → files, multiplier and targets; the same grid serving several level ranges.
#include <gtest/gtest.h>

#include "core/yxsj.h"
#include "levels/gk_source.h"

namespace {

using game::GK;
using game::gk_source;
using game::yxsj;

// Checks the arithmetic from level number to resource files on both sides of each range edge, then
// its effect on loaded cells. The table cases pass a level through gk_source and build the paths
// and a GK from the result. The shared-grid tests go through yxsj::jzgksj, which leaves its result
// in yxsj::dqgk; load returns a copy, so two levels can be compared after the second load has
// replaced the first.
struct MappingCase {
  int bh;
  int f, k, g, p;
  const char* grid_path;
  std::int64_t fstj;
};

class Mapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(Mapping, FilesMultiplierAndTargets) {
  const MappingCase& c = GetParam();
  const game::GkSource s = gk_source(c.bh);
  EXPECT_EQ(s.pattern_file, c.f);
  EXPECT_EQ(s.pattern_index, c.k);
  EXPECT_EQ(s.grid, c.g);
  EXPECT_EQ(s.power, c.p);
  // The path depends on the level as well as the grid: levels 0 and 10 both use grid 0, yet give
  // tsgk0 and metal0.
  EXPECT_EQ(game::gk_grid_path(c.bh, s.grid), c.grid_path);
  EXPECT_EQ(game::gk_pattern_path(s.pattern_file), "gksj/gksj" + std::to_string(c.f));
  const GK gk(c.bh, s.grid);
  EXPECT_EQ(gk.bh, c.bh);
  EXPECT_EQ(gk.sjbh, c.g);
  EXPECT_EQ(gk.fstj, c.fstj);
  EXPECT_EQ(gk.zstj, 0);
}

// Below 50 the tens are the power and the units the grid. From 150 on, fifty grids repeat with one
// more power each round: level 1000 gives (1000 - 150) / 50 + 1 = 18. The score target is 128 ×
// (level + 1), capped at 3500: level 26 gives 3456, while level 27 would reach 3584.
INSTANTIATE_TEST_SUITE_P(
    Levels, Mapping,
    ::testing::Values(
        MappingCase{0, 0, 0, 0, 0, "gksj/tsgk0", 128}, MappingCase{4, 0, 4, 4, 0, "gksj/tsgk4", 640},
        MappingCase{5, 0, 5, 5, 0, "gksj/metal5", 768}, MappingCase{9, 0, 9, 9, 0, "gksj/metal9", 1280},
        MappingCase{10, 0, 0, 0, 1, "gksj/metal0", 1408}, MappingCase{23, 0, 3, 3, 2, "gksj/metal3", 3072},
        MappingCase{26, 0, 6, 6, 2, "gksj/metal6", 3456}, MappingCase{27, 0, 7, 7, 2, "gksj/metal7", 3500},
        MappingCase{49, 0, 9, 9, 4, "gksj/metal9", 3500}, MappingCase{50, 1, 0, 50, 0, "gksj/metal50", 3500},
        MappingCase{149, 1, 99, 149, 0, "gksj/metal149", 3500}, MappingCase{150, 2, 0, 150, 1, "gksj/metal150", 3500},
        MappingCase{199, 2, 49, 199, 1, "gksj/metal199", 3500}, MappingCase{200, 2, 0, 150, 2, "gksj/metal150", 3500},
        MappingCase{1000, 2, 0, 150, 18, "gksj/metal150", 3500}),
    [](const auto& p) { return "level" + std::to_string(p.param.bh); });

TEST(GkRecord, NewRecordIsAllGreyWithoutSpecialsAndNotLoaded) {
  const GK gk(7, 7);
  for (int c = 0; c < game::kGkColumns; ++c)
    for (int r = 0; r < game::kGkRows; ++r) {
      EXPECT_EQ(gk.fssz[c][r], 1);
      EXPECT_EQ(gk.tsfk[c][r], 0);
    }
  EXPECT_FALSE(gk.loaded);
  EXPECT_FALSE(GK{}.loaded);
}

TEST(GkRecord, WonWhenScoreAndDiamondsReachTheTargets) {
  GK gk(0, 0);                   // 128 points
  EXPECT_TRUE(gk.sljc(128, 0));  // no diamonds asked: the score alone wins
  // Spare diamonds do not make up for a single missing point.
  EXPECT_FALSE(gk.sljc(127, 5));
  gk.zstj = 2;
  EXPECT_FALSE(gk.sljc(5000, 1));
  EXPECT_TRUE(gk.sljc(128, 2));
}

// Numbered cells of a loaded level divided by 2^p give the shared grid back.
GK load(int bh) {
  yxsj::jzgksj(bh);
  EXPECT_TRUE(yxsj::dqgk.loaded) << "level " << bh;
  return yxsj::dqgk;
}

TEST(SharedGrids, TheTensOfTheFirstFiftyMultiplyGridZero) {
  const GK l10 = load(10);
  for (int bh : {20, 30, 40}) {
    const GK l = load(bh);
    // Level 10 already has power 1, so level 30 with power 3 differs by 2^2 = 4.
    const int factor = 1 << (bh / 10 - 1);  // ×2, ×4, ×8 relative to level 10
    EXPECT_EQ(l.sjbh, 0);
    EXPECT_EQ(l.tsfk, l10.tsfk) << "pattern 0 of file 0 at level " << bh;
    EXPECT_EQ(l.zstj, l10.zstj);
    for (int c = 0; c < game::kGkColumns; ++c)
      for (int r = 0; r < game::kGkRows; ++r) {
        const int v = l10.fssz[c][r];
        // Cells holding 0 or 1 are not numbers to scale and must come through unchanged.
        EXPECT_EQ(l.fssz[c][r], v >= 2 ? v * factor : v) << "level " << bh << " cell " << c << "," << r;
      }
  }
}

TEST(SharedGrids, LevelTwoHundredDoublesLevelOneFifty) {
  const GK l150 = load(150);
  const GK l200 = load(200);
  EXPECT_EQ(l150.sjbh, 150);
  EXPECT_EQ(l200.sjbh, 150);
  EXPECT_EQ(l200.tsfk, l150.tsfk);
  for (int c = 0; c < game::kGkColumns; ++c)
    for (int r = 0; r < game::kGkRows; ++r) {
      const int v = l150.fssz[c][r];
      EXPECT_EQ(l200.fssz[c][r], v >= 2 ? 2 * v : v);
    }
}

}  // namespace
