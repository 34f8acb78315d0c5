// Grid files: any text is either refused with a fault naming its line or gives at most 15 lines of
// one to five values, and a level built from it — at level numbers that reach every block
// multiplier, the largest included — holds each value times 2^p in its place, with 2^30 (the
// largest power of two an int holds) for a product beyond the int range.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "levels/gk_files.h"
#include "levels/gk_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::GkGridFile grid;
  std::string fault;
  if (!game::parse_grid_file(fuzz::text_of(data, size), grid, fault)) {
    fuzz::require(fault.rfind("line ", 0) == 0, "a refused grid names the line");
    return 0;
  }
  fuzz::require(grid.lines.size() <= static_cast<std::size_t>(game::kGridMaxLines), "at most 15 lines");
  for (const auto& line : grid.lines)
    fuzz::require(!line.empty() && line.size() <= static_cast<std::size_t>(game::kGridMaxValues),
                  "one to five values a line");

  const game::GKSJ no_specials;
  const int n = static_cast<int>(grid.lines.size());
  for (int bh : {0, 4, 7, 19, 49, 120, 160, 300, 1000, 100000, INT_MAX}) {
    const game::GkSource source = game::gk_source(bh);
    const game::GK gk = game::build_level(bh, source, no_specials, grid);
    fuzz::require(gk.loaded, "a built level is loaded");
    for (int i = 0; i < n; ++i) {
      const auto& line = grid.lines[static_cast<std::size_t>(i)];
      for (std::size_t j = 0; j < line.size(); ++j) {
        const std::int64_t v = line[j];
        const std::int64_t product = source.power >= 31 ? INT64_MAX : v << std::max(source.power, 0);
        const std::int64_t expected = v < 2 || source.power <= 0 ? v : product > INT_MAX ? (1 << 30) : product;
        fuzz::require(gk.fssz[j][static_cast<std::size_t>(n - 1 - i)] == expected,
                      "line i fills row n - 1 - i with its values times 2^p, 2^30 past the int range");
      }
    }
  }
  return 0;
}
