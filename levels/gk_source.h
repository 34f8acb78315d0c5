// Which level files make a level: an unbounded run of levels reuses a fixed set of grids and
// patterns, with the block numbers of later ranges multiplied by a power of two.
#pragma once
#include <string>

namespace game {

struct GkSource {
  int pattern_file = 0;   // f: pattern file "gksj/gksj" f
  int pattern_index = 0;  // k: position of the pattern in that file's gklb
  int grid = 0;           // g: grid number, also GK::sjbh
  int power = 0;          // p: numbered cells are multiplied by 2^p
};

// The files and multiplier of level bh:
//   below 10:    f 0, k bh,           g bh,            p 0
//   10–49:       f 0, k units digit,  g units digit,   p tens digit
//   50–149:      f 1, k bh − 50,      g bh,            p 0
//   150 and up:  f 2, k bh − 50c − 100, g bh − 50c + 50, p c   with c = trunc(float(bh − 100) / 50)
// Negative level numbers give a negative pattern index, which no pattern file holds. The power
// here is the mapping's; a level is built with it capped for its grid (playable_power).
GkSource gk_source(int bh);

// Resource paths (no extension): "gksj/gksj" f, and the grid file of level bh —
// "gksj/tsgk" bh for the first levels (bh ≤ 4), otherwise "gksj/metal" g.
std::string gk_pattern_path(int pattern_file);
std::string gk_grid_path(int bh, int grid);

}  // namespace game
