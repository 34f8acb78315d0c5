/*
 * Locates the packaged resources by looking for an index file in candidate folders. A folder named
 * in the settings is final: without an index it raises ResourceRootError, with no fallback to the
 * folders beside the executable.
 */
#include "app/resource_root.h"

#include <SDL_filesystem.h>

#include <filesystem>

#include "engine/resource_index.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The error_code overload does not throw, so a missing folder simply counts as having no index.
bool has_index(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / eng::kResourceIndexFile, ec);
}

}  // namespace

std::string executable_dir() {
  // SDL allocates this string, so it is copied before SDL_free; null gives the working directory.
  char* base = SDL_GetBasePath();
  if (!base) return ".";
  std::string dir = base;
  SDL_free(base);
  return dir;
}

std::string find_resource_root(const Settings& s, const std::string& exe_dir) {
  if (!s.resources_dir.empty()) {
    if (has_index(s.resources_dir)) return s.resources_dir;
    throw ResourceRootError("resources: '" + s.resources_dir + "' holds no " + eng::kResourceIndexFile +
                            " (a built resource folder such as build/resources does)");
  }
  const fs::path exe(exe_dir);
  // For /opt/q/bin the second candidate normalises to /opt/q/share/quillaby/resources.
  const fs::path candidates[] = {exe / "resources", exe / ".." / "share" / "quillaby" / "resources"};
  for (const fs::path& dir : candidates)
    if (has_index(dir)) return dir.lexically_normal().string();
  throw ResourceRootError("resources: none next to the executable (looked in " + candidates[0].string() + " and " +
                          candidates[1].lexically_normal().string() + "): name one with --resources DIR, " +
                          kResourcesVariable + " or the \"resources\" setting");
}

}  // namespace app
