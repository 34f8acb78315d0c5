// The shipped level files (resources/gksj, made by tools/levelgen): every file the level mapping
// reaches is well formed, and every level can be played and won from its starting board.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/yxsj.h"
#include "engine/resources.h"
#include "levels/gk_files.h"
#include "levels_fixture.h"

namespace {

using game::GK;
using game::yxsj;

// Levels 0–199 use every grid and pattern once; from 200 on every fifty levels repeat grids
// 150–199, with numbers doubled per fifty as far as the board stays playable.
constexpr int kFirstRepeat = 200;
// Past this many levels nothing new is built: each further fifty repeats the last at the same
// capped power. Far levels of the table below check the repeats stay so.
constexpr int kLevelsChecked = 1200;
constexpr int kFarLevels[] = {1234, 9999, 65536, 100000, 123457, 999999, 16777215, 20000000};

class Content : public ::testing::Test {
 protected:
  void SetUp() override { eng::Resources::set_root(QUILLABY_RESOURCE_DIR); }
};

bool power_of_two(int v) {
  return v > 0 && (v & (v - 1)) == 0;
}

game::GkGridFile grid_file(const std::string& path) {
  game::GkGridFile g;
  const auto text = eng::Resources::text(path);
  std::string fault;
  EXPECT_TRUE(text) << path << " is missing";
  if (text) {
    EXPECT_TRUE(game::parse_grid_file(*text, g, fault)) << path << ": " << fault;
  }
  return g;
}

game::GKLB pattern_file(int f) {
  game::GKLB p;
  const auto text = eng::Resources::text(game::gk_pattern_path(f));
  std::string fault;
  EXPECT_TRUE(text) << "pattern file " << f << " is missing";
  if (text) {
    EXPECT_TRUE(game::parse_pattern_file(*text, p, fault)) << "pattern file " << f << ": " << fault;
  }
  return p;
}

TEST_F(Content, GridFilesParseAndHoldOnlyPowersOfTwo) {
  std::vector<std::string> paths;
  for (int b = 0; b <= 4; ++b) paths.push_back("gksj/tsgk" + std::to_string(b));
  for (int g = 0; g <= 9; ++g) paths.push_back("gksj/metal" + std::to_string(g));
  for (int g = 50; g <= 199; ++g) paths.push_back("gksj/metal" + std::to_string(g));
  for (const auto& path : paths) {
    const auto g = grid_file(path);
    EXPECT_FALSE(g.lines.empty()) << path;
    for (std::size_t i = 0; i < g.lines.size(); ++i)
      for (int v : g.lines[i])
        if (v >= 2) {
          EXPECT_TRUE(power_of_two(v)) << path << " line " << i + 1 << ": " << v;
        }
  }
}

TEST_F(Content, PatternFilesHoldEnoughPatterns) {
  EXPECT_GE(pattern_file(0).gklb.size(), 10u);
  EXPECT_GE(pattern_file(1).gklb.size(), 100u);
  EXPECT_GE(pattern_file(2).gklb.size(), 50u);
}

// Every special cell of every pattern falls on a numbered block of each grid it is applied to;
// on a grey or empty cell (or outside the grid) its diamond could never be collected.
TEST_F(Content, SpecialCellsLieOnNumberedBlocks) {
  const game::GKLB files[] = {pattern_file(0), pattern_file(1), pattern_file(2)};
  for (int bh = 0; bh < kFirstRepeat; ++bh) {
    const game::GkSource s = game::gk_source(bh);
    const auto& patterns = files[s.pattern_file].gklb;
    ASSERT_LT(static_cast<std::size_t>(s.pattern_index), patterns.size()) << "level " << bh;
    const std::string path = game::gk_grid_path(bh, s.grid);
    const auto grid = grid_file(path);
    for (const game::FKSJ& cell : patterns[static_cast<std::size_t>(s.pattern_index)].fklb) {
      const auto i = static_cast<std::size_t>(cell.xh / game::kGkColumns);
      const auto j = static_cast<std::size_t>(cell.xh % game::kGkColumns);
      const bool numbered = cell.xh >= 0 && i < grid.lines.size() && j < grid.lines[i].size() && grid.lines[i][j] >= 2;
      EXPECT_TRUE(numbered) << "level " << bh << ": pattern " << s.pattern_index << " of file " << s.pattern_file
                            << " marks xh " << cell.xh << " (kind " << cell.lx << "), not a block of " << path;
      EXPECT_TRUE(cell.lx >= 1 && cell.lx <= 6) << "level " << bh << " xh " << cell.xh << " kind " << cell.lx;
    }
  }
}

// The largest number of a board, its numbered cells and its grey bricks.
struct Census {
  int largest = 0, numbered = 0, grey = 0, diamonds = 0;
};

Census census(const GK& gk) {
  Census c;
  for (int col = 0; col < game::kGkColumns; ++col)
    for (int row = 0; row < game::kGkRows; ++row) {
      const int v = gk.fssz[col][row];
      c.largest = std::max(c.largest, v);
      c.numbered += v >= 2;
      c.grey += v == 1;
      c.diamonds += v >= 2 && gk.tsfk[col][row] == 1;
    }
  return c;
}

// Level bh loads into a board that can be played and won, and that does nothing by itself
// before the first launch: no block of 4096 or more (it would explode as soon as it rests) and
// no two equal numbers side by side or on top of each other (they would merge).
void expect_playable_opening(int bh) {
  yxsj::jzgksj(bh);
  const GK& gk = yxsj::dqgk;
  ASSERT_TRUE(gk.loaded) << "level " << bh;
  const Census c = census(gk);
  // The diamond target counts kind-1 entries; each must be a distinct diamond block.
  EXPECT_LE(gk.zstj, c.diamonds) << "level " << bh;
  EXPECT_GT(c.numbered, 0) << "level " << bh;
  EXPECT_LT(c.largest, game::kGkExplodingBlock) << "level " << bh;
  for (int col = 0; col < game::kGkColumns; ++col) {
    // Blocks rise until something holds them: each column is one stack hanging from the grey
    // top row, with the empty cells only below it.
    EXPECT_EQ(gk.fssz[col][game::kGkRows - 1], 1) << "level " << bh << " column " << col;
    for (int row = 1; row < game::kGkRows; ++row) {
      if (gk.fssz[col][row] <= 0) {
        EXPECT_LE(gk.fssz[col][row - 1], 0) << "level " << bh << " " << col << "," << row;
      }
    }
    // Equal neighbours would merge before the player does anything.
    for (int row = 0; row < game::kGkRows; ++row) {
      const int v = gk.fssz[col][row];
      if (v < 2) continue;
      if (row + 1 < game::kGkRows) {
        EXPECT_NE(v, gk.fssz[col][row + 1]) << "level " << bh << " " << col << "," << row;
      }
      if (col + 1 < game::kGkColumns) {
        EXPECT_NE(v, gk.fssz[col + 1][row]) << "level " << bh << " " << col << "," << row;
      }
    }
  }
}

TEST_F(Content, EveryLevelLoadsIntoAPlayableWinnableBoard) {
  levels_test::LogCapture log;
  for (int bh = 0; bh < kLevelsChecked; ++bh) expect_playable_opening(bh);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// The levels that once won themselves: from 300 on the unbounded power opened with blocks of
// 4096 and more, which exploded and scored before the first tap.
TEST_F(Content, FarLevelsOpenPlayable) {
  levels_test::LogCapture log;
  for (int bh : kFarLevels) expect_playable_opening(bh);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// The power a level was built with: the q for which its grid and pattern multiplied by 2^q give
// its board (−1 when none does).
int built_power(int bh, const game::GKLB (&files)[3]) {
  const game::GkSource s = game::gk_source(bh);
  const auto grid = grid_file(game::gk_grid_path(bh, s.grid));
  const auto& pattern = files[s.pattern_file].gklb.at(static_cast<std::size_t>(s.pattern_index));
  yxsj::jzgksj(bh);
  for (int q = 0; q <= s.power; ++q)
    if (game::build_level(bh, {s.pattern_file, s.pattern_index, s.grid, q}, pattern, grid).fssz == yxsj::dqgk.fssz)
      return q;
  return -1;
}

// Up to the end of the designed run and its first repeat the mapping's power holds exactly; later
// it stops at the highest power that keeps the grid's largest block below 4096, one doubling short
// of an exploding block.
TEST_F(Content, ThePowerGrowsUntilTheLargestBlockWouldExplode) {
  const game::GKLB files[] = {pattern_file(0), pattern_file(1), pattern_file(2)};
  int first_capped = -1;
  for (int bh = 0; bh < kLevelsChecked; ++bh) {
    const int p = game::gk_source(bh).power;
    const int q = built_power(bh, files);
    ASSERT_GE(q, 0) << "level " << bh << " is no multiple of its grid";
    if (q == p) continue;
    if (first_capped < 0) first_capped = bh;
    EXPECT_LT(q, p) << "level " << bh;
    EXPECT_GE(2 * census(yxsj::dqgk).largest, game::kGkExplodingBlock) << "level " << bh << " stopped short at " << q;
  }
  // Every grid of 150–199 tops at 512, so ×4 (levels 200–249) is the last power they take.
  EXPECT_EQ(first_capped, 250);
}

// Lowest numbered block of a column (0 when the column holds none).
int launch_side(const GK& gk, int col) {
  for (int row = 0; row < game::kGkRows; ++row)
    if (gk.fssz[col][row] != 0) return gk.fssz[col][row];
  return 0;
}

TEST_F(Content, TheFirstLevelsFitWhatTheyTeach) {
  // Level 0 deals 2 then 4, launched into the first two columns: both start a merge chain.
  yxsj::jzgksj(0);
  EXPECT_EQ(launch_side(yxsj::dqgk, 0), 2);
  EXPECT_EQ(launch_side(yxsj::dqgk, 1), 4);
  EXPECT_EQ(yxsj::dqgk.zstj, 0);
  // Level 3 brings in the merge prop when the first 2 finds no partner: there is no 2.
  yxsj::jzgksj(3);
  for (const auto& column : yxsj::dqgk.fssz) EXPECT_EQ(std::count(column.begin(), column.end(), 2), 0);
  // Level 4 shows the big-block explosion when its largest block is exactly 2048.
  yxsj::jzgksj(4);
  EXPECT_EQ(census(yxsj::dqgk).largest, 2048);
}

// Grey bricks inside the stacks: below a column's highest numbered block (the grey rows above a
// grid's last line are not counted).
int inner_grey(const GK& gk) {
  int n = 0;
  for (const auto& column : gk.fssz) {
    int top = game::kGkRows - 1;
    while (top >= 0 && column[top] < 2) --top;
    for (int row = 0; row < top; ++row) n += column[row] == 1;
  }
  return n;
}

TEST_F(Content, LaterLevelsAreFullerGreyerAndAskForMoreDiamonds) {
  struct Band {
    int numbered = 0, grey = 0, diamonds = 0;
  };
  auto band = [](int from, int to) {
    Band b;
    for (int bh = from; bh <= to; ++bh) {
      yxsj::jzgksj(bh);
      b.numbered += census(yxsj::dqgk).numbered;
      b.grey += inner_grey(yxsj::dqgk);
      b.diamonds += yxsj::dqgk.zstj;
    }
    return b;
  };
  // Ten levels each from the start, the middle and the end of the designed run.
  const Band early = band(0, 9), middle = band(90, 99), late = band(190, 199);
  EXPECT_LT(early.numbered, middle.numbered);
  EXPECT_LT(middle.numbered, late.numbered);
  EXPECT_LT(early.grey, middle.grey);
  EXPECT_LT(middle.grey, late.grey);
  EXPECT_LT(early.diamonds, middle.diamonds);
  EXPECT_LT(middle.diamonds, late.diamonds);
}

}  // namespace
