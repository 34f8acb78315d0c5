// The save file's text: any bytes either give a record or nothing (damaged); a record that was
// read keeps every number within its range, and is written and read back to the same text, so a
// loaded save survives the next save intact.
#include "fuzz/save_bounds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet_log();
  const auto jd = game::from_save_text(fuzz::text_of(data, size));
  if (!jd) return 0;
  fuzz::require_within_bounds(*jd);
  const std::string saved = game::to_save_text(*jd);
  const auto again = game::from_save_text(saved);
  fuzz::require(again.has_value(), "the game reads what it wrote");
  fuzz::require(game::to_save_text(*again) == saved, "a saved record reads back to the same text");
  return 0;
}
