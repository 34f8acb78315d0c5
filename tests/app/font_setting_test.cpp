// The "font" and "font_face" settings: another CJK font file over the shipped one.
#include <gtest/gtest.h>

#include "app/settings.h"

namespace {

// Pins down the two font settings: an empty file name with face 0 unless the text sets them, and a
// face that must be a whole number of at least 0.
TEST(FontSetting, EmptyByDefaultSoTheShippedFontDraws) {
  const app::Settings s = app::default_settings();
  EXPECT_EQ(s.font_file, "");
  EXPECT_EQ(s.font_face, 0);
}

TEST(FontSetting, NamesAFileAndAFaceOfItsCollection) {
  const app::Settings s = app::settings_from_text(
      R"({"font": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "font_face": 2})", "s.json");
  EXPECT_EQ(s.font_file, "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
  EXPECT_EQ(s.font_face, 2);
  // Negative, fractional and quoted numbers throw instead of being rounded or converted.
  for (const char* bad : {R"({"font_face": -1})", R"({"font_face": 1.5})", R"({"font_face": "2"})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(app::settings_from_text(bad, "s.json"), app::SettingsError);
  }
}

}  // namespace
