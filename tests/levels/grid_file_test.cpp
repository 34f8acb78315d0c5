// The grid-file rules: line feeds, the short last piece, rows above the last line, short lines,
// the multiplier and how far it may go, and how the pattern's cell numbers land.
#include <gtest/gtest.h>

#include "levels/gk_files.h"

namespace {

using game::GK;
using game::GkGridFile;
using game::GKSJ;

GkGridFile parsed(std::string_view text) {
  GkGridFile g;
  std::string fault;
  EXPECT_TRUE(game::parse_grid_file(text, g, fault)) << fault;
  return g;
}

GK built(std::string_view text, int power = 0, GKSJ pattern = {}) {
  return game::build_level(60, {1, 10, 60, power}, pattern, parsed(text));
}

TEST(GridFile, LineEndingsDoNotChangeTheLevel) {
  const GK plain = built("2,4,8,16,32\n64,0,1,-3,128");
  for (const char* text : {"2,4,8,16,32\n64,0,1,-3,128\n", "2,4,8,16,32\r\n64,0,1,-3,128\r\n",
                           "2,4,8,16,32\r\n64,0,1,-3,128", " 2 ,4,\t8,16 , 32\n 64,0 ,1,-3,128 \n"}) {
    const GK g = built(text);
    EXPECT_EQ(g.fssz, plain.fssz) << text;
  }
  EXPECT_EQ(plain.fssz[0][1], 2);  // the first line is the upper of the two rows
  EXPECT_EQ(plain.fssz[4][1], 32);
  EXPECT_EQ(plain.fssz[0][0], 64);
  EXPECT_EQ(plain.fssz[3][0], -3);  // values ≤ 0 are empty cells, kept as written
  EXPECT_EQ(plain.fssz[2][0], 1);
}

TEST(GridFile, TextAfterTheLastLineFeedCountsOnlyFromTwoCharacters) {
  struct Case {
    const char* text;
    std::size_t lines;
  };
  for (const Case& c : {Case{"2,4\n8,16\n", 2}, Case{"2,4\n8,16\n7", 2}, Case{"2,4\n8,16\n16", 3},
                        Case{"2,4\n8,16\n\r", 2}, Case{"8", 0}, Case{"", 0}})
    EXPECT_EQ(parsed(c.text).lines.size(), c.lines) << '"' << c.text << '"';
  // A lone line feed leaves one empty first line, and its one empty value is no integer.
  GkGridFile g;
  std::string fault;
  EXPECT_FALSE(game::parse_grid_file("\n", g, fault));
  EXPECT_EQ(built("2,4\n8,16\n7").fssz[0][0], 8);  // the dropped "7" moves nothing
}

TEST(GridFile, RowsAboveTheLastLineAndCellsBeyondAShortLineStayGrey) {
  std::string twelve;
  for (int i = 0; i < 12; ++i) twelve += (i == 11 ? "2,4,8" : "0,0,0,0,0") + std::string("\n");
  const GK g = built(twelve);
  for (int c = 0; c < game::kGkColumns; ++c) {
    for (int r = 12; r < game::kGkRows; ++r) EXPECT_EQ(g.fssz[c][r], 1) << c << "," << r;
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(g.fssz[c][r], 0) << c << "," << r;
  }
  EXPECT_EQ(g.fssz[0][0], 2);  // the last line is row 0
  EXPECT_EQ(g.fssz[2][0], 8);
  EXPECT_EQ(g.fssz[3][0], 1);  // beyond the three values of that line
  EXPECT_EQ(g.fssz[4][0], 1);
  EXPECT_EQ(built("").fssz, GK(60, 60).fssz);  // no lines: the default cells
}

TEST(GridFile, TheMultiplierDoublesOnlyNumberedCells) {
  const GK g = built("2,1,0,-2,1024", 3);
  EXPECT_EQ(g.fssz[0][0], 16);
  EXPECT_EQ(g.fssz[1][0], 1);
  EXPECT_EQ(g.fssz[2][0], 0);
  EXPECT_EQ(g.fssz[3][0], -2);
  EXPECT_EQ(g.fssz[4][0], 8192);
  // Products beyond the int range stay the largest power of two an int holds.
  EXPECT_EQ(built("2,1073741824", 29).fssz[0][0], 1 << 30);
  EXPECT_EQ(built("2,1073741824", 1).fssz[1][0], 1 << 30);
  EXPECT_EQ(built("2,4", 18).fssz[0][0], 1 << 19);  // still exact below the limit
  EXPECT_EQ(built("4,2", 1000).fssz[1][0], 1 << 30);
}

TEST(GridFile, ThePlayablePowerStopsOneDoublingShortOfAnExplodingBlock) {
  struct Case {
    const char* text;
    int power, playable;
  };
  for (const Case& c : {Case{"2,512", 2, 2}, Case{"2,512", 1, 1}, Case{"2,512", 0, 0},  // fits: kept
                        Case{"2,512", 5, 2}, Case{"2\n", 1000, 10}, Case{"2048,4", 1, 0},
                        Case{"2,4\n8,1024\n16", 18, 1},                 // the largest block of any line counts
                        Case{"4096,2", 4, 0}, Case{"0,1,-8", 7, 7}}) {  // already exploding; no numbers
    const GkGridFile grid = parsed(c.text);
    EXPECT_EQ(game::playable_power(c.power, grid), c.playable) << c.text << " at " << c.power;
  }
}

TEST(GridFile, PatternCellsCountInReadingOrderFromTheTop) {
  GKSJ pattern;
  pattern.fklb = {{0, 1}, {6, 2}, {6, 1}, {7, 1}, {7, 1}, {14, 5}, {40, 1}};
  const GK g = built("2,4,8\n16,32,64\n128,256,512,2,4", 0, pattern);
  EXPECT_EQ(g.tsfk[0][2], 1);  // xh 0: line 0, column 0 = the top row
  EXPECT_EQ(g.tsfk[1][1], 1);  // xh 6 twice: the last entry's kind stays
  EXPECT_EQ(g.tsfk[2][1], 1);  // xh 7 twice
  EXPECT_EQ(g.tsfk[4][0], 5);  // xh 14: line 2, column 4
  // Every kind-1 entry that lands counts: xh 0, 6 (second), 7 and 7 again; xh 40 has no cell.
  EXPECT_EQ(g.zstj, 4);
  EXPECT_TRUE(g.loaded);
  int marked = 0;
  for (const auto& column : g.tsfk)
    for (int kind : column) marked += kind != 0;
  EXPECT_EQ(marked, 4);
}

}  // namespace
