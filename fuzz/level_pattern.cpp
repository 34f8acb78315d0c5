// Pattern files: any text is either refused with a fault or gives patterns whose special cells
// land inside the board (or nowhere) when a level is built from each of them.
#include "fuzz/fuzz_support.h"
#include "levels/gk_files.h"
#include "levels/gk_source.h"

namespace {

// A full board of numbered blocks, so every cell number of a pattern can land.
const game::GkGridFile& full_grid() {
  static const game::GkGridFile grid = [] {
    game::GkGridFile g;
    g.lines.assign(game::kGridMaxLines, std::vector<int>(game::kGridMaxValues, 2));
    return g;
  }();
  return grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::GKLB file;
  std::string fault;
  if (!game::parse_pattern_file(fuzz::text_of(data, size), file, fault)) {
    fuzz::require(!fault.empty(), "a refused pattern file says why");
    return 0;
  }
  int bh = 50;  // the second pattern file's levels take their patterns by position
  for (const game::GKSJ& pattern : file.gklb) {
    const game::GK gk = game::build_level(bh, game::gk_source(bh), pattern, full_grid());
    int diamonds = 0;
    for (const auto& cell : pattern.fklb) diamonds += cell.xh >= 0 && cell.xh < 75 && cell.lx == 1;
    fuzz::require(gk.zstj <= diamonds, "only diamonds on the board count towards the target");
    ++bh;
  }
  return 0;
}
