// yxsj::jzgksj — load a level into the current level record from the packaged level files (the
// store owns the current level; levels/ only reads and checks files). Each file is read and checked
// once per resource folder and then kept, so loading a level again (the preparation screen does it
// at every refresh) only rebuilds the record from memory.
#include <map>
#include <string>

#include "core/yxsj.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "levels/gk_files.h"

namespace game {

namespace {

// Files kept by resource root and path, so a moved resource folder (tests) reads its own files.
std::map<std::string, GKLB, std::less<>> g_patterns;
std::map<std::string, GkGridFile, std::less<>> g_grids;

void reject(const std::string& path, const std::string& what) {
  eng::Log::error("level file " + path + ": " + what);
}

// The parsed file at `path`, read on first use; null (logged) when missing or faulty.
template <class File, class Parse>
const File* cached(std::map<std::string, File, std::less<>>& cache, const std::string& path, Parse parse) {
  const std::string key = eng::Resources::root() + '\n' + path;
  if (auto it = cache.find(key); it != cache.end()) return &it->second;
  const auto text = eng::Resources::text(path);
  if (!text) return reject(path, "missing"), nullptr;
  File file;
  std::string fault;
  if (!parse(*text, file, fault)) return reject(path, fault), nullptr;
  return &cache.emplace(key, std::move(file)).first->second;
}

}  // namespace

void yxsj::forget_level_files() {
  g_patterns.clear();
  g_grids.clear();
}

void yxsj::jzgksj(int bh) {
  GkSource source = gk_source(bh);
  // A rejected level leaves the default record of this level: targets set, all cells grey,
  // `loaded` false, so the callers can refuse to build a board from it.
  dqgk = GK(bh, source.grid);

  const std::string pattern_path = gk_pattern_path(source.pattern_file);
  const GKLB* patterns = cached(g_patterns, pattern_path, parse_pattern_file);
  if (!patterns) return;
  if (source.pattern_index < 0 || static_cast<std::size_t>(source.pattern_index) >= patterns->gklb.size()) {
    reject(pattern_path, "level " + std::to_string(bh) + " needs pattern " + std::to_string(source.pattern_index) +
                             ", the file has " + std::to_string(patterns->gklb.size()));
    return;
  }
  const GkGridFile* grid = cached(g_grids, gk_grid_path(bh, source.grid), parse_grid_file);
  if (!grid) return;
  // Past the run the grids were made for (with the shipped grids, from level 250 on) the power
  // of the mapping would open boards with exploding blocks: it stops where the grid stays playable.
  source.power = playable_power(source.power, *grid);
  dqgk = build_level(bh, source, patterns->gklb[static_cast<std::size_t>(source.pattern_index)], *grid);
}

}  // namespace game
