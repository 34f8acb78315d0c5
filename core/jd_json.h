// The save file's text: the progress record as indented JSON, keys in the record's field order.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

class JD;

// The record as the save file holds it (31 keys, lists as arrays of objects).
std::string to_save_text(const JD& jd);

// A record from save-file text. Fields the text lacks keep the defaults of a new record, unknown
// keys are ignored, and a field of the wrong type keeps its default (logged). nullopt when the
// text is not JSON or not an object: the file is damaged.
std::optional<JD> from_save_text(std::string_view text);

}  // namespace game
