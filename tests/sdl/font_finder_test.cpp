// Choosing the CJK font: the setting's, else the first system font that is there.
#include "engine/sdl/font_finder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace eng::sdl {
namespace {

TEST(FontFinder, TakesTheFirstCandidateThatExists) {
  const std::vector<FontChoice> candidates = {{"/nonexistent/a.ttc", 0}, {default_cjk_fonts()[0].file, 3}};
  const FontChoice f = find_cjk_font("", -1, candidates);
  EXPECT_EQ(f.file, default_cjk_fonts()[0].file);
  EXPECT_EQ(f.index, 3);
}

TEST(FontFinder, TheSettingWinsAndDefaultsToFaceZero) {
  const std::string file = default_cjk_fonts()[0].file;
  EXPECT_EQ(find_cjk_font(file, -1, {}).index, 0);
  EXPECT_EQ(find_cjk_font(file, 2, {}).index, 2);
}

TEST(FontFinder, NoneFoundSaysWhatToInstall) {
  try {
    find_cjk_font("", -1, {{"/nonexistent/a.ttc", 0}});
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "no CJK font found: install the Debian package fonts-wqy-microhei");
  }
}

}  // namespace
}  // namespace eng::sdl
