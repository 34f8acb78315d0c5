/*
 * Reads typed values from a JSON tree and reports a value of the wrong shape by throwing a
 * DataError that carries its place. A DataFields is only a view, a pointer to a node it does not
 * own plus the path to it, so the tree must outlive it; child() and item() make views one level
 * deeper with a longer path. The getters look the key up with find(), return their fallback, null
 * or an empty list when it is absent, and end in fail() when the value does not fit. A JSON null
 * counts as present, so it fails the type checks. Apart from this, a map from name to
 * ComponentType serves the registry.
 */
#include "engine/data_fields.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/resources.h"

namespace eng {

using json = nlohmann::ordered_json;

namespace {
std::map<std::string, ComponentType, std::less<>>& registry() {
  // Built on first use, so a type may be registered during static initialisation whatever the
  // order of the source files. The transparent comparison lets find() look up a string_view
  // without making a string.
  static std::map<std::string, ComponentType, std::less<>> r;
  return r;
}

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

const json* DataFields::find(std::string_view key) const {
  // A list or a plain value has no keys, so the keyed getters treat each key as absent there
  // instead of failing.
  if (!j_->is_object()) return nullptr;
  auto it = j_->find(key);
  return it == j_->end() ? nullptr : &*it;
}

void DataFields::fail(std::string_view key, const std::string& what) const {
  // Control does not come back from here, and the getters rely on that: after a failed check they
  // read the value without testing again. Key "size" under "/a" is reported as "/a/size".
  throw DataError(pointer_ + "/" + std::string(key), what);
}

bool DataFields::has(std::string_view key) const {
  return find(key) != nullptr;
}

float DataFields::get_float(std::string_view key, float fallback) const {
  const json* v = find(key);
  if (!v) return fallback;
  if (!v->is_number()) fail(key, "expected a number");
  return v->get<float>();
}

int DataFields::get_int(std::string_view key, int fallback) const {
  const json* v = find(key);
  if (!v) return fallback;
  // Asks how the number is written, not for its value: 3 passes, 3.0 is a fault.
  if (!v->is_number_integer()) fail(key, "expected a whole number");
  // Read as 64 bits so that the range check sees the real value: 3000000000 is reported as out of
  // range instead of being cut to an int.
  const auto n = v->get<std::int64_t>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) fail(key, "number out of range");
  return static_cast<int>(n);
}

bool DataFields::get_bool(std::string_view key, bool fallback) const {
  const json* v = find(key);
  if (!v) return fallback;
  if (!v->is_boolean()) fail(key, "expected true or false");
  return v->get<bool>();
}

std::string DataFields::get_string(std::string_view key, std::string fallback) const {
  const json* v = find(key);
  if (!v) return fallback;
  if (!v->is_string()) fail(key, "expected a text");
  return v->get<std::string>();
}

Vec2 DataFields::get_vec2(std::string_view key, Vec2 fallback) const {
  const json* v = find(key);
  if (!v) return fallback;
  // A single number serves for both axes: 2 gives (2, 2).
  if (v->is_number()) return {v->get<float>(), v->get<float>()};
  // The array and size tests come first because the index accesses after them need two entries to
  // exist.
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) fail(key, "expected [x, y]");
  return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Color DataFields::get_color(std::string_view key, Color fallback) const {
  const json* v = find(key);
  if (!v) return fallback;
  if (v->is_string()) {
    const std::string s = v->get<std::string>();
    // These two lengths mean three or four complete digit pairs, which keeps both s and c within
    // bounds in the loop. "#ff8000" gives 1, 128/255 (about 0.5) and 0, with alpha left at 1.
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float c[4] = {1, 1, 1, 1};
      bool ok = true;
      for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = hex(s[1 + i * 2]), lo = hex(s[2 + i * 2]);
        // A bad digit only clears ok; the value computed from it is thrown away, and the fault is
        // raised after the loop.
        if (hi < 0 || lo < 0) ok = false;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) return {c[0], c[1], c[2], c[3]};
    }
    fail(key, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  }
  // The size limit also protects c, which has four places. With three components alpha stays 1.
  if (!v->is_array() || (v->size() != 3 && v->size() != 4)) fail(key, "expected a colour [r, g, b(, a)]");
  float c[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < v->size(); ++i) {
    if (!(*v)[i].is_number()) fail(key, "expected colour components as numbers from 0 to 1");
    c[i] = (*v)[i].get<float>();
    if (c[i] < 0 || c[i] > 1) fail(key, "expected colour components as numbers from 0 to 1");
  }
  return {c[0], c[1], c[2], c[3]};
}

Rect DataFields::get_rect(std::string_view key, Rect fallback) const {
  const json* v = find(key);
  if (!v) return fallback;
  if (!v->is_array() || v->size() != 4) fail(key, "expected [x, y, w, h]");
  float c[4];
  for (std::size_t i = 0; i < 4; ++i) {
    if (!(*v)[i].is_number()) fail(key, "expected [x, y, w, h] as numbers");
    c[i] = (*v)[i].get<float>();
  }
  return {c[0], c[1], c[2], c[3]};
}

std::vector<std::string> DataFields::get_strings(std::string_view key) const {
  const json* v = find(key);
  std::vector<std::string> out;
  // An absent key and an empty list look the same to the caller; has() tells them apart.
  if (!v) return out;
  if (!v->is_array()) fail(key, "expected a list of texts");
  for (auto& e : *v) {
    if (!e.is_string()) fail(key, "expected a list of texts");
    out.push_back(e.get<std::string>());
  }
  return out;
}

std::string DataFields::get_enum(std::string_view key, std::string fallback,
                                 std::initializer_list<std::string_view> allowed) const {
  // The fallback goes through the same check, so one that is not among the allowed words is a
  // fault even when the key is absent.
  std::string s = get_string(key, fallback);
  for (std::string_view a : allowed)
    if (a == s) return s;
  std::string list;
  for (std::string_view a : allowed) (list += list.empty() ? "" : ", ") += a;
  fail(key, "'" + s + "' is not one of: " + list);
}

const Sprite* DataFields::get_sprite(std::string_view key) const {
  if (!has(key)) return nullptr;
  const std::string path = get_string(key, "");
  // An empty text means no sprite, just like an absent key, and is no fault. Only a path that
  // names a sprite which cannot be found is.
  if (path.empty()) return nullptr;
  const Sprite* s = Resources::sprite(path);
  if (!s) fail(key, "no sprite '" + path + "' under " + Resources::root());
  return s;
}

const AudioClip* DataFields::get_clip(std::string_view key) const {
  if (!has(key)) return nullptr;
  const std::string path = get_string(key, "");
  // Same rules as get_sprite: null for an absent key or an empty text, a fault for a clip that
  // cannot be found.
  if (path.empty()) return nullptr;
  const AudioClip* c = Resources::clip(path);
  if (!c) fail(key, "no audio clip '" + path + "' under " + Resources::root());
  return c;
}

DataFields DataFields::child(std::string_view key) const {
  const json* v = find(key);
  // The view keeps only a pointer, so the empty object used for an absent key must be static to
  // outlive this call. Getters on such a child give their fallbacks, and is_object() answers true,
  // so only has() on the parent shows that the key was absent.
  static const json empty = json::object();
  return DataFields(v ? *v : empty, pointer_ + "/" + std::string(key));
}

bool DataFields::is_object() const {
  return j_->is_object();
}
bool DataFields::is_list() const {
  return j_->is_array();
}
std::size_t DataFields::size() const {
  // The JSON library counts a plain value as one entry; here it has none, so only lists and
  // objects report entries.
  return j_->is_array() || j_->is_object() ? j_->size() : 0;
}

DataFields DataFields::item(std::size_t index) const {
  // The fault carries the place of the list itself, since the entry has none. Objects are refused
  // too, although size() counts their entries.
  if (!j_->is_array() || index >= j_->size()) throw DataError(pointer_, "no entry " + std::to_string(index));
  return DataFields((*j_)[index], pointer_ + "/" + std::to_string(index));
}

std::vector<std::string> DataFields::keys() const {
  std::vector<std::string> out;
  if (j_->is_object())
    for (auto& [k, v] : j_->items()) out.push_back(k);
  return out;
}

void DataFields::allow_only(std::initializer_list<std::string_view> allowed) const {
  // Stops at the first unknown key in the object's order. Anything but an object has no keys and
  // passes.
  for (const std::string& k : keys())
    if (std::find(allowed.begin(), allowed.end(), k) == allowed.end()) fail(k, "unknown key '" + k + "'");
}

void ComponentRegistry::add(ComponentType type) {
  std::string name = type.name;
  // A second type of the same name replaces the first in the same map entry, so pointers handed
  // out earlier by find() then show the new one.
  registry()[name] = std::move(type);
}

const ComponentType* ComponentRegistry::find(std::string_view name) {
  auto it = registry().find(name);
  // Map entries do not move, so the pointer stays good while further types are added.
  return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::names() {
  std::vector<std::string> out;
  // Names come out in the map's sorted order, not in the order of registration.
  for (auto& [k, v] : registry()) out.push_back(k);
  return out;
}

}  // namespace eng
