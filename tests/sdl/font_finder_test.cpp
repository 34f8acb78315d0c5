// Choosing the CJK font: the setting's, else the one the build ships with the resources, else the
// first system font that is there.
#include "engine/sdl/font_finder.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/resource_index.h"
#include "engine/resources.h"
#include "tests/sdl/sdl_fixture.h"

namespace eng::sdl {
namespace {

// The tests that look for this path on disk need the font installed on the machine.
const std::string kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Resources::root() is shared by the whole process, so each test's change to it is undone
// afterwards.
class FontFinder : public ::testing::Test {
 protected:
  void SetUp() override { old_root_ = Resources::root(); }
  void TearDown() override { Resources::set_root(old_root_); }
  std::string old_root_;
};

TEST_F(FontFinder, TheBuiltResourcesCarryTheFontAndItComesFirst) {
  Resources::set_root(QUILLABY_RESOURCE_DIR);
  const FontChoice f = find_cjk_font("", -1);
  EXPECT_EQ(f.file, std::string(QUILLABY_RESOURCE_DIR) + "/" + kShippedFont);
  EXPECT_EQ(f.index, 0);
}

TEST_F(FontFinder, ResourcesWithoutTheFontLeaveItToTheSystem) {
  testing::TempDir dir("quillaby-fonts");
  testing::write_png(dir.path(), "fonts/not-a-font", 1, 1, {});  // a fonts/ folder, but not the font
  // The index is written after the picture so that it lists fonts/ without kShippedFont.
  write_resource_index(dir.path().string());
  Resources::set_root(dir.path().string());
  EXPECT_EQ(default_cjk_fonts().front().file, kSystemFont);
}

// The chosen candidate brings its own face index: the missing path is skipped and -1 gives way to
// 3.
TEST_F(FontFinder, TakesTheFirstCandidateThatExists) {
  const std::vector<FontChoice> candidates = {{"/nonexistent/a.ttc", 0}, {kSystemFont, 3}};
  const FontChoice f = find_cjk_font("", -1, candidates);
  EXPECT_EQ(f.file, kSystemFont);
  EXPECT_EQ(f.index, 3);
}

TEST_F(FontFinder, TheSettingWinsAndDefaultsToFaceZero) {
  Resources::set_root(QUILLABY_RESOURCE_DIR);
  EXPECT_EQ(find_cjk_font(kSystemFont, -1).file, kSystemFont);
  // An empty candidate list leaves the setting as the only source; -1 becomes face 0, while 2 is
  // kept.
  EXPECT_EQ(find_cjk_font(kSystemFont, -1, {}).index, 0);
  EXPECT_EQ(find_cjk_font(kSystemFont, 2, {}).index, 2);
}

TEST_F(FontFinder, NoneFoundSaysWhatIsMissing) {
  try {
    // A list holding just a missing path keeps fonts installed on the machine from satisfying the
    // search.
    find_cjk_font("", -1, {{"/nonexistent/a.ttc", 0}});
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "no CJK font found: the resources lack fonts/wqy-microhei.ttc (rebuild them, or install the "
                 "Debian package fonts-wqy-microhei)");
  }
}

}  // namespace
}  // namespace eng::sdl
