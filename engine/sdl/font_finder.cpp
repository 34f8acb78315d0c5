/*
 * Chooses the font by testing paths on disk in order of preference, and throws with installation
 * advice when the search ends empty.
 */
#include "engine/sdl/font_finder.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/resources.h"

namespace eng::sdl {
namespace {
bool is_file(const std::string& path) {
  std::error_code ec;
  // The error_code overload returns false for a path that cannot be examined, where the plain
  // overload would throw and end the search.
  return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

std::vector<FontChoice> default_cjk_fonts() {
  std::vector<FontChoice> fonts;
  if (auto shipped = Resources::file(kShippedFont)) fonts.push_back({*shipped, 0});
  fonts.push_back({"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0});
  fonts.push_back({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2});
  return fonts;
}

FontChoice find_cjk_font(const std::string& configured_file, int configured_index,
                         const std::vector<FontChoice>& candidates) {
  const char* install = "install the Debian package fonts-wqy-microhei";
  if (!configured_file.empty()) {
    // A configured font that is missing is an error and does not fall back to the candidates, so a
    // mistyped setting is noticed.
    if (!is_file(configured_file))
      throw std::runtime_error("font file " + configured_file + " not found: fix the setting or " + install);
    // A negative index becomes face 0; 2 stays 2.
    return {configured_file, configured_index < 0 ? 0 : configured_index};
  }
  for (const FontChoice& c : candidates)
    if (is_file(c.file)) return c;
  throw std::runtime_error(std::string("no CJK font found: the resources lack ") + kShippedFont +
                           " (rebuild them, or " + install + ")");
}

}  // namespace eng::sdl
