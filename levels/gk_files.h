// Reading the two kinds of level files into plain values, and building a level from them.
// Every reader checks the file completely; a fault is described with its line so that a broken
// package can be found from the log.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "levels/gk.h"
#include "levels/gk_source.h"

namespace game {

constexpr int kGridMaxValues = 5;  // values per grid line (one per column)
constexpr int kGridMaxLines = 15;  // lines per grid file (one per row)

// A grid file: its lines from the top, each with one to five values.
struct GkGridFile {
  std::vector<std::vector<int>> lines;
};

// Grid file text: lines split at line feeds, the text after the last line feed kept only when it
// is 2 characters or longer, values split at commas, white space (carriage return included)
// around a value allowed. False with `fault` ("line 3: …", lines counted from 1) for a value that
// is not a decimal int, a line of more than 5 values or a file of more than 15 lines.
bool parse_grid_file(std::string_view text, GkGridFile& out, std::string& fault);

// Pattern file text (JSON of GKLB). False with `fault` naming the line of a syntax error or the
// JSON place of a missing or non-integer field.
bool parse_pattern_file(std::string_view text, GKLB& out, std::string& fault);

// The first block number that explodes as it comes to rest instead of merging (the board blows up
// every number above 4000; block numbers are powers of two).
constexpr int kGkExplodingBlock = 4096;

// The power that the numbers of `grid` are multiplied by: the mapping's `power`, capped at the
// highest power that keeps the grid's largest block below kGkExplodingBlock, so that no opening
// board explodes, merges or wins before the first launch however far the levels run. A grid with
// no numbered block keeps the power; one that already holds an exploding block gets 0.
int playable_power(int power, const GkGridFile& grid);

// The level record of level bh from its source, its pattern and its grid file: line i of n
// fills row n − 1 − i; values of 2 and more are multiplied by 2^power (a product beyond the int
// range becomes 2^30, the largest power of two an int holds); every pattern entry whose xh is
// 5 · i + j marks that cell, and each entry of kind 1 adds to the diamond target. `loaded` is set.
GK build_level(int bh, const GkSource& source, const GKSJ& pattern, const GkGridFile& grid);

}  // namespace game
