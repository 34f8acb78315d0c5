// Binder: how a panel (or any controller) finds its widgets by name when it binds, with one error
// line naming the owner, the path and the type wanted for everything that is not there — so a
// misspelt child name or a missing component shows up in the log instead of a silent button.
//
//   eng::Binder b(*go, "zjm");
//   lvwz = b.component_named<eng::Text>("lvwz");
//   b.on_click("jdmskg", [this] { jdmszb(); });
//   hint = b.optional<eng::GameObject>("rwts");  // some layouts lack it: no error
//
// A path is a descendant name, or names joined by "/": the first object in hierarchy order
// (pre-order, inactive objects included, destroyed ones not) named like the last name whose
// ancestors below the root carry the earlier names in order; objects in between may be skipped.
// One name is exactly GameObject::find_descendant. Names are compared exactly.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/game_object.h"

namespace eng {

class Button;
class Toggle;

class Binder {
 public:
  // owner names the binder in its messages (a panel's name, a controller's name).
  Binder(GameObject& root, std::string_view owner) : root_(&root), owner_(owner) {}

  GameObject& root() const { return *root_; }

  // The object at path, or null (no message): for lookups whose absence is someone else's news.
  GameObject* find(std::string_view path) const;

  // The object at path; null and an error when there is none.
  GameObject* object(std::string_view path) const { return component_named<GameObject>(path); }

  // The T on the object at path (T may also be GameObject or Transform); null and one error when
  // the object or its T is missing.
  template <class T>
  T* component_named(std::string_view path) const {
    GameObject* o = find(path);
    if (!o) {
      missing(path, typeid(T), false);
      return nullptr;
    }
    T* t = pick<T>(*o);
    if (!t) missing(path, typeid(T), true);
    return t;
  }

  // For a child that some layouts legitimately lack: its absence is no error. One that is there
  // without a T still is (a name used for something else is a fault of the data).
  template <class T>
  T* optional(std::string_view path) const {
    GameObject* o = find(path);
    if (!o) return nullptr;
    T* t = pick<T>(*o);
    if (!t) missing(path, typeid(T), true);
    return t;
  }

  // The T of every object at path (the last name repeated anywhere below the earlier ones), in
  // hierarchy order. None at all is an error, and so is each object of that name without a T.
  template <class T>
  std::vector<T*> all(std::string_view path) const {
    std::vector<T*> out;
    const std::vector<GameObject*> found = find_all(path);
    if (found.empty()) missing(path, typeid(T), false);
    for (GameObject* o : found) {
      T* t = pick<T>(*o);
      if constexpr (!kAlwaysThere<T>)
        if (!t) {
          missing(o->path(), typeid(T), true);
          continue;
        }
      out.push_back(t);
    }
    return out;
  }

  // The Button at path with fn added to its click listeners; null and an error when missing.
  Button* on_click(std::string_view path, std::function<void()> fn) const;
  // The Toggle at path with fn added to its value listeners; null and an error when missing.
  Toggle* on_toggle(std::string_view path, std::function<void(bool)> fn) const;

 private:
  // What every object has: asking for it fails only when the object is missing.
  template <class T>
  static constexpr bool kAlwaysThere = std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>;
  template <class T>
  static T* pick(GameObject& o) {
    if constexpr (std::is_same_v<T, GameObject>)
      return &o;
    else if constexpr (std::is_same_v<T, Transform>)
      return &o.transform();
    else
      return o.get_component<T>();
  }
  std::vector<GameObject*> find_all(std::string_view path) const;
  void missing(std::string_view path, const std::type_info& wanted, bool object_found) const;

  GameObject* root_;
  std::string owner_;
};

// The one form of a binding error: `owner: no Button on "path"`, with why when it is known. For
// controllers that bind with a walk of their own (a block cell binds hundreds of times a game).
void report_unbound(std::string_view owner, std::string_view path, const std::type_info& wanted,
                    std::string_view why = {});

// For those walks: keeps the first object of a name (hierarchy order), as the binder does.
template <class T>
void keep_first(T*& field, T* found) {
  if (!field) field = found;
}

}  // namespace eng
