// FontFinder: which font file draws the game's texts. The texts are Chinese, so it must be a CJK
// font: the one the settings name, else the one the build ships in the resources' fonts/ folder
// (WenQuanYi Micro Hei, copied from the Debian package fonts-wqy-microhei), else the same font or
// Noto Sans CJK (over 100 MB, face 2 of its collection is Simplified Chinese) from the system.
#pragma once
#include <string>
#include <vector>

namespace eng::sdl {

struct FontChoice {
  std::string file;
  int index = 0;  // face inside a .ttc collection
};

// The shipped font's resource path.
inline constexpr const char* kShippedFont = "fonts/wqy-microhei.ttc";

// The fonts tried in order when the settings name none: the shipped one (when the resources'
// index lists it), then the system's.
std::vector<FontChoice> default_cjk_fonts();

// The configured font when given (configured_index < 0: face 0), else the first candidate whose
// file exists. Throws std::runtime_error saying what is missing when none is there.
FontChoice find_cjk_font(const std::string& configured_file, int configured_index,
                         const std::vector<FontChoice>& candidates = default_cjk_fonts());

}  // namespace eng::sdl
