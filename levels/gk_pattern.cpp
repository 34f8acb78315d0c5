// Pattern files: JSON of GKLB ({"gklb": [{"fklb": [{"xh": 7, "lx": 1}, …]}, …]}).
// The only place of the level code that knows the JSON library.
#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "levels/gk_files.h"

namespace game {

namespace {

using json = nlohmann::json;

// The member `key` of `j`, which must be an array; null (with `fault`) otherwise.
const json* array_member(const json& j, const char* key, const std::string& place, std::string& fault) {
  const auto it = j.is_object() ? j.find(key) : j.end();
  if (!j.is_object() || it == j.end()) return fault = place + ": no \"" + key + "\"", nullptr;
  if (!it->is_array()) return fault = place + "/" + key + ": not an array", nullptr;
  return &*it;
}

bool int_member(const json& j, const char* key, const std::string& place, int& out, std::string& fault) {
  const auto it = j.is_object() ? j.find(key) : j.end();
  if (!j.is_object() || it == j.end()) return fault = place + ": no \"" + key + "\"", false;
  if (!it->is_number_integer() || *it < INT_MIN || *it > INT_MAX)
    return fault = place + "/" + key + ": not an integer", false;
  out = it->get<int>();
  return true;
}

}  // namespace

bool parse_pattern_file(std::string_view text, GKLB& out, std::string& fault) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    // The byte of the fault gives its line, counted from 1.
    const std::size_t at = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    fault = "line " + std::to_string(line) + ": not valid JSON";
    return false;
  } catch (const json::exception&) {
    // The one other refusal of the parser: a number beyond the range of a double ("1e400").
    fault = "not valid JSON: a number beyond the range of a double";
    return false;
  }
  const json* patterns = array_member(root, "gklb", "top level", fault);
  if (!patterns) return false;
  out.gklb.clear();
  out.gklb.reserve(patterns->size());
  for (std::size_t k = 0; k < patterns->size(); ++k) {
    const std::string place = "/gklb/" + std::to_string(k);
    const json* cells = array_member((*patterns)[k], "fklb", place, fault);
    if (!cells) return false;
    GKSJ pattern;
    pattern.fklb.reserve(cells->size());
    for (std::size_t e = 0; e < cells->size(); ++e) {
      const std::string cell_place = place + "/fklb/" + std::to_string(e);
      FKSJ cell;
      if (!int_member((*cells)[e], "xh", cell_place, cell.xh, fault)) return false;
      if (!int_member((*cells)[e], "lx", cell_place, cell.lx, fault)) return false;
      pattern.fklb.push_back(cell);
    }
    out.gklb.push_back(std::move(pattern));
  }
  return true;
}

}  // namespace game
