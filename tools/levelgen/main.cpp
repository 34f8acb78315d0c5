// tool_levelgen — writes the packaged level files of the game: the grid files tsgk0–4 and
// metal0–9, metal50–199 (.txt) and the pattern files gksj0–2 (.json).
//
// Regenerate (same seed, same files, byte for byte):
//   ninja -C build-levels tool_levelgen && build-levels/tools/tool_levelgen resources/gksj
//
// Which file serves which level follows the level mapping (levels/gk_source.h): tsgk b for
// levels 0–4, metal 0–9 for levels 5–49 (numbers doubled per ten from level 10), metal 50–149
// for levels 50–149, metal 150–199 from level 150 on (numbers doubled per fifty, and no further
// once a grid's largest block would reach 4096: levels/gk_files.h, playable_power). Each grid is
// designed for the level that first uses it; each pattern for every grid it is applied to.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tools/levelgen/design.h"

namespace {

using levelgen::Grid;
using levelgen::Rng;

constexpr std::uint64_t kSeed = 0x51a11abe2048ull;  // the content seed; change it only on purpose

Rng rng_for(int stream) {
  return Rng(kSeed + 0x9e3779b9ull * static_cast<std::uint64_t>(stream));
}

// Largest rank a grid may hold so that its numbers, multiplied for the levels that reuse it,
// stay at most 2048 (4096 and more would explode before the first launch).
int rank_cap(int grid) {
  if (grid < 10) return 6;    // ×16 at levels 40–49 → 2048
  if (grid < 150) return 10;  // used unmultiplied
  return 8;                   // ×4 at levels 200–249 → 2048; later repeats keep that power
}

Grid grid_for_level(int level, int grid_number, int stream) {
  Rng rng = rng_for(stream);
  const double d = levelgen::difficulty_of_level(level);
  levelgen::GridStyle style;
  style.difficulty = d;
  style.max_rank = std::min(rank_cap(grid_number), 4 + static_cast<int>(std::lround(6 * d)));
  // Level 3 introduces the merge prop: its first launch, a 2, must find no partner anywhere.
  if (level == 3 && grid_number == 3) style.min_rank = 1;
  return levelgen::design_grid(style, rng);
}

bool write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder, e.g. resources/gksj>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);

  std::map<int, Grid> first;  // tsgk 0–4
  first[0] = levelgen::first_level_grid();
  for (int b = 1; b <= 4; ++b) first[b] = grid_for_level(b, b, b);
  {
    // Level 4 shows the big-block explosion: its largest block is one 2048 on the launch side.
    Grid& g = first[4];
    int bottom = 0;
    while (g.cells[2][bottom] <= 0) ++bottom;
    g.cells[2][bottom] = 2048;
  }
  std::map<int, Grid> metal;
  for (int g = 0; g <= 9; ++g) metal[g] = grid_for_level(g < 5 ? 10 + g : g, g, 100 + g);
  for (int g = 50; g <= 199; ++g) metal[g] = grid_for_level(g, g, 100 + g);

  std::vector<game::GKSJ> file0, file1, file2;
  for (int k = 0; k <= 9; ++k) {
    std::vector<const Grid*> grids{&metal[k]};
    if (k <= 4) grids.insert(grids.begin(), &first[k]);
    Rng rng = rng_for(1000 + k);
    file0.push_back(levelgen::design_pattern(k, grids, rng));
  }
  for (int k = 0; k < 100; ++k) {
    Rng rng = rng_for(2000 + k);
    file1.push_back(levelgen::design_pattern(50 + k, {&metal[50 + k]}, rng));
  }
  for (int k = 0; k < 50; ++k) {
    Rng rng = rng_for(3000 + k);
    file2.push_back(levelgen::design_pattern(150 + k, {&metal[150 + k]}, rng));
  }

  bool ok = true;
  for (const auto& [b, g] : first) ok &= write(dir / ("tsgk" + std::to_string(b) + ".txt"), levelgen::grid_text(g));
  for (const auto& [n, g] : metal) ok &= write(dir / ("metal" + std::to_string(n) + ".txt"), levelgen::grid_text(g));
  ok &= write(dir / "gksj0.json", levelgen::pattern_file_text(file0));
  ok &= write(dir / "gksj1.json", levelgen::pattern_file_text(file1));
  ok &= write(dir / "gksj2.json", levelgen::pattern_file_text(file2));
  if (!ok) {
    std::fprintf(stderr, "levelgen: could not write every file into %s\n", dir.string().c_str());
    return 1;
  }
  std::printf("levelgen: %zu grid files and 3 pattern files (%zu, %zu, %zu patterns) in %s\n",
              first.size() + metal.size(), file0.size(), file1.size(), file2.size(), dir.string().c_str());
  return 0;
}
