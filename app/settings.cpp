/*
 * Turns JSON text into a Settings value along one path: parse it, check its keys against the
 * built-in defaults, merge it over them, then copy the merged object into the struct. The defaults
 * text supplies the fallback values, the list of permitted keys and, where no special rule
 * applies, the expected kind of value. Because checking comes before merging, the final copy can
 * read its keys without testing them. Syntax and content faults leave as SettingsError naming the
 * file.
 */
#include "app/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace app {
namespace {

using json = nlohmann::json;

// The built-in defaults; a settings file may name only these keys, each with the same kind of value.
const char* const kDefaults = R"({
  "server_url": "http://127.0.0.1:8765/tesselar/php_sql.php",
  "server_timeout": 15,
  "analytics_key": "a3f9e1b07d5c28e4b6f0a91d",
  "analytics_queue_max": 10000,
  "ads": {},
  "data_dir": "",
  "resources": "",
  "font": "",
  "font_face": 0,
  "window": [540, 960],
  "developer_keys": false,
  "audio": true
})";

// Escapes a key for use in a JSON pointer, where '/' separates steps and '~' starts an escape:
// "a/b~c" becomes "a~1b~0c".
std::string pointer_token(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// A key as it may stand in a one-line message: line feeds and other control characters escaped
// as JSON writes them, so a key that holds a line feed cannot break the message in two.
std::string printable(const std::string& key) {
  // The replace handler swaps invalid UTF-8 for a replacement character instead of throwing; the
  // quotes that dump puts around the text are then cut off.
  const std::string quoted = json(key).dump(-1, ' ', false, json::error_handler_t::replace);
  return quoted.substr(1, quoted.size() - 2);
}

[[noreturn]] void fault(const std::string& file, const std::string& pointer, const std::string& what) {
  throw SettingsError(file + ": " + (pointer.empty() ? std::string("(top level)") : pointer) + ": " + what);
}

// Words the expected kind for check's message. Numeric defaults do not get here, because their
// keys have range checks of their own.
const char* kind_of(const json& v) {
  switch (v.type()) {
    case json::value_t::string:
      return "a text";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::object:
      return "an object";
    default:
      return "a list";
  }
}

// Throws at the first fault found. Keys with limits of their own are handled first and skip the
// type comparison at the end. Keys nested inside "ads" are not examined.
void check(const json& file_json, const json& defaults, const std::string& file) {
  if (!file_json.is_object()) fault(file, "", "expected an object of settings");
  for (auto& [key, v] : file_json.items()) {
    const std::string ptr = "/" + printable(pointer_token(key));
    if (!defaults.contains(key)) {
      std::string known;
      // A json object keeps its keys sorted, so this list comes out in alphabetical order.
      for (auto& [k, unused] : defaults.items()) known += (known.empty() ? "" : ", ") + k;
      fault(file, ptr, "unknown setting '" + printable(key) + "' (known: " + known + ")");
    }
    if (key == "window") {
      if (!v.is_array() || v.size() != 2) fault(file, ptr, "expected [width, height]");
      // The index goes into the pointer: [540, 0] is reported at /window/1.
      for (std::size_t i = 0; i < 2; ++i)
        if (!v[i].is_number_integer() || v[i].get<long long>() < 1 || v[i].get<long long>() > 16384)
          fault(file, ptr + "/" + std::to_string(i), "expected a whole number from 1 to 16384");
      continue;
    }
    if (key == "server_timeout") {
      // A value written as 15.0 is refused, since it parses as a floating-point number. The upper
      // bound also ensures that the later get<int> keeps the value.
      if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 600)
        fault(file, ptr, "expected whole seconds from 1 to 600");
      continue;
    }
    if (key == "analytics_queue_max") {
      if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 1000000)
        fault(file, ptr, "expected a number of events from 1 to 1000000");
      continue;
    }
    // A value that is not a string skips this block and is reported by the type comparison below.
    // The empty string is accepted.
    if (key == "analytics_key" && v.is_string()) {
      const std::string k = v.get<std::string>();
      const bool hex = k.find_first_not_of("0123456789abcdef") == std::string::npos;
      if (!k.empty() && (k.size() != 24 || !hex)) fault(file, ptr, "expected 24 lowercase hexadecimal digits or \"\"");
      continue;
    }
    if (key == "font_face") {
      if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 255)
        fault(file, ptr, "expected a face number from 0 to 255");
      continue;
    }
    // The types must match exactly, so a null for "audio" is refused here and cannot reach merge.
    if (v.type() != defaults[key].type()) fault(file, ptr, std::string("expected ") + kind_of(defaults[key]));
  }
}

// Objects merge key by key (so the ads object can carry defaults of its own); anything else is replaced.
void merge(json& into, const json& from) {
  for (auto& [key, v] : from.items()) {
    // Recursion needs an object on both sides: {"x":5} over {"x":1,"y":2} gives {"x":5,"y":2},
    // while a list such as the window size is replaced whole.
    if (v.is_object() && into.contains(key) && into[key].is_object())
      merge(into[key], v);
    else
      into[key] = v;
  }
}

// Expects the full set of keys with the right types: operator[] on a const json is undefined for a
// missing key. A key read here must therefore also stand in kDefaults.
Settings from_json(const json& j) {
  Settings s;
  s.server_url = j["server_url"].get<std::string>();
  s.server_timeout = j["server_timeout"].get<int>();
  s.analytics_key = j["analytics_key"].get<std::string>();
  s.analytics_queue_max = j["analytics_queue_max"].get<int>();
  s.ads_json = j["ads"].dump();
  s.data_dir = j["data_dir"].get<std::string>();
  s.resources_dir = j["resources"].get<std::string>();
  s.font_file = j["font"].get<std::string>();
  s.font_face = j["font_face"].get<int>();
  s.window_width = j["window"][0].get<int>();
  s.window_height = j["window"][1].get<int>();
  s.developer_keys = j["developer_keys"].get<bool>();
  s.audio = j["audio"].get<bool>();
  return s;
}

// "3:14" of a byte offset into the text.
std::string line_column(const std::string& text, std::size_t byte) {
  std::size_t line = 1, col = 1;
  // The parser counts bytes from 1, so the loop stops just before the reported one: for "{", a
  // line feed, a space and "x", byte 4 gives 2:2. Columns count bytes, not characters.
  for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return std::to_string(line) + ":" + std::to_string(col);
}

// The reason part of nlohmann's parse message, without its "[json.exception…] … column N: " prefix.
std::string parse_reason(const std::string& what) {
  // Searching from "column " skips any earlier ": " in the prefix. Without that word the first ":
  // " is used, and without a colon the whole message is returned.
  const auto col = what.find("column ");
  const auto colon = what.find(": ", col == std::string::npos ? 0 : col);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

Settings default_settings() {
  return from_json(json::parse(kDefaults));
}

Settings settings_from_text(const std::string& text, const std::string& file) {
  json file_json;
  try {
    file_json = json::parse(text);
  } catch (const json::parse_error& e) {
    throw SettingsError(file + ":" + line_column(text, e.byte) + ": " + parse_reason(e.what()));
  } catch (const json::exception&) {
    // The one other refusal of the parser, which gives no place: a number beyond a double's range.
    throw SettingsError(file + ": a number beyond the range of a double");
  }
  json merged = json::parse(kDefaults);
  // This must run before merge adds the file's keys to the defaults, or every key would look
  // known.
  check(file_json, merged, file);
  merge(merged, file_json);
  return from_json(merged);
}

Settings load_settings_file(const std::string& file) {
  // Binary mode keeps the bytes as stored, so the parser's offsets match the file. An empty file
  // yields empty text, which the parser refuses.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SettingsError(file + ": cannot read the settings file");
  std::ostringstream ss;
  ss << in.rdbuf();
  return settings_from_text(ss.str(), file);
}

}  // namespace app
