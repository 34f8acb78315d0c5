// DataFields: the data a scene or template gives one component ({"Text": {"text": "…"}}), with
// typed getters that name the exact place of a bad value. ComponentRegistry: type name → factory.
#pragma once
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"

namespace eng {

class Component;
class GameObject;
struct Sprite;
struct AudioClip;

// A fault in data: a JSON pointer to the place and what is wrong there.
class DataError : public std::runtime_error {
 public:
  DataError(std::string pointer, const std::string& what) : std::runtime_error(what), pointer_(std::move(pointer)) {}
  const std::string& pointer() const { return pointer_; }

 private:
  std::string pointer_;
};

class DataFields {
 public:
  DataFields(const nlohmann::ordered_json& j, std::string pointer) : j_(&j), pointer_(std::move(pointer)) {}

  bool has(std::string_view key) const;
  float get_float(std::string_view key, float fallback) const;
  int get_int(std::string_view key, int fallback) const;
  bool get_bool(std::string_view key, bool fallback) const;
  std::string get_string(std::string_view key, std::string fallback) const;
  Vec2 get_vec2(std::string_view key, Vec2 fallback) const;
  Color get_color(std::string_view key, Color fallback) const;  // [r,g,b] or [r,g,b,a], or "#rrggbb[aa]"
  Rect get_rect(std::string_view key, Rect fallback) const;     // [x,y,w,h]
  std::vector<std::string> get_strings(std::string_view key) const;
  // One of the allowed words; a different word is a fault.
  std::string get_enum(std::string_view key, std::string fallback,
                       std::initializer_list<std::string_view> allowed) const;
  // Resources named by a field: a missing one is a fault of the data.
  const Sprite* get_sprite(std::string_view key) const;
  const AudioClip* get_clip(std::string_view key) const;
  // A nested object or array, for components with structured data.
  DataFields child(std::string_view key) const;
  bool is_object() const;
  bool is_list() const;
  std::size_t size() const;                  // entries of a list or an object
  DataFields item(std::size_t index) const;  // one entry of a list
  std::vector<std::string> keys() const;     // an object's keys in file order
  // A fault on the first key that is not one of these.
  void allow_only(std::initializer_list<std::string_view> allowed) const;
  const nlohmann::ordered_json& raw() const { return *j_; }
  const std::string& pointer() const { return pointer_; }
  [[noreturn]] void fail(std::string_view key, const std::string& what) const;

 private:
  const nlohmann::ordered_json* find(std::string_view key) const;
  const nlohmann::ordered_json* j_;
  std::string pointer_;
};

struct ComponentType {
  std::string name;
  std::vector<std::string> fields;  // the data fields it accepts; any other is a fault
  std::function<Component&(GameObject&)> add;
};

class ComponentRegistry {
 public:
  static void add(ComponentType type);
  template <class T>
  static void add(std::string name, std::vector<std::string> fields) {
    add(ComponentType{std::move(name), std::move(fields),
                      [](GameObject& o) -> Component& { return o.template add_component<T>(); }});
  }
  static const ComponentType* find(std::string_view name);
  static std::vector<std::string> names();
};

}  // namespace eng
