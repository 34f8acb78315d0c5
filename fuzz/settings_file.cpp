// The settings file: any text either gives settings within their ranges or is refused with one
// SettingsError line naming the file; nothing else may escape the reader.
#include "app/settings.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::text_of(data, size));
  try {
    const app::Settings s = app::settings_from_text(text, "settings.json");
    fuzz::require(s.window_width >= 1 && s.window_width <= 16384, "window width within 1–16384");
    fuzz::require(s.window_height >= 1 && s.window_height <= 16384, "window height within 1–16384");
    fuzz::require(s.font_face >= 0 && s.font_face <= 255, "font face within 0–255");
    fuzz::require(!s.ads_json.empty() && s.ads_json.front() == '{', "the ads setting stays an object");
  } catch (const app::SettingsError& e) {
    const std::string_view what = e.what();
    fuzz::require(what.rfind("settings.json", 0) == 0, "a refusal names the file first");
    fuzz::require(what.find('\n') == std::string_view::npos, "a refusal is one line");
  }
  return 0;
}
