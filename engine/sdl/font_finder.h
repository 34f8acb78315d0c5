// FontFinder: which font file draws the game's texts. The texts are Chinese, so it must be a CJK
// font: the one the settings name, else WenQuanYi Micro Hei (about 5 MB, Debian package
// fonts-wqy-microhei), else Noto Sans CJK (over 100 MB, so only a fallback; face 2 of its
// collection is Simplified Chinese).
#pragma once
#include <string>
#include <vector>

namespace eng::sdl {

struct FontChoice {
  std::string file;
  int index = 0;  // face inside a .ttc collection
};

// The system fonts tried in order when the settings name none.
const std::vector<FontChoice>& default_cjk_fonts();

// The configured font when given (configured_index < 0: face 0), else the first candidate whose
// file exists. Throws std::runtime_error naming the package to install when none is there.
FontChoice find_cjk_font(const std::string& configured_file, int configured_index,
                         const std::vector<FontChoice>& candidates = default_cjk_fonts());

}  // namespace eng::sdl
