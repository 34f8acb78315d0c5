// The save file's text: the progress record as indented JSON, keys in the record's field order.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class JD;

// The ranges of the record's numbers. A number read from the file outside its field's range
// takes the nearest bound, and the grants stop at the same bounds, so a record the game saved
// reads back as it was. Each bound leaves room for the sums the rules make of these values, so
// none of them can overflow.
inline constexpr int kMaxCount = 999'999'999;                   // props, diamonds, counters, amounts, prices
inline constexpr std::int64_t kMaxCoins = 999'999'999'999'999;  // coins: exact even as a double
inline constexpr int kMaxLevel = 999'999;                       // the current level number, from 0
// Hearts run from 0 to kMaxHearts, signed days from 0 to 7, the win counter from 0 to 9, the heart
// countdown from 0 to one refill period, the best endless score from 0 to the largest int; every
// other count from 0 to kMaxCount. A selected skin outside its list is the default skin, 0.

// The record as the save file holds it (31 keys, lists as arrays of objects).
std::string to_save_text(const JD& jd);

// A record from save-file text. Fields the text lacks keep the defaults of a new record, unknown
// keys are ignored, a field of the wrong type keeps its default and a number out of range takes
// the nearest bound (each logged, naming the field). nullopt when the text is not JSON or not an
// object: the file is damaged.
std::optional<JD> from_save_text(std::string_view text);

}  // namespace game
