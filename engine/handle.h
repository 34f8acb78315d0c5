// Handles: references to objects and components that may be kept across frames. The small-block
// pool gives a freed object's address to the next object made, so a raw pointer kept past its
// object's end would quietly reach a stranger; a handle names its object by serial number (never
// reused, in any scene) and answers null once the object is gone.
#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/component.h"
#include "engine/game_object.h"

namespace eng {

// Every living object by row, with its serial: what handles resolve through. An object takes a
// row when it is made and gives it back when it is freed, so no row ever points at freed memory.
// Rows are reused; serials are not.
class ObjectTable {
 public:
  static void enter(GameObject& o);  // gives o its serial and its row
  static void leave(const GameObject& o);
  // The object of that row if it still carries that serial, else null.
  static GameObject* find(std::uint32_t slot, std::uint64_t serial);
  // A fresh serial (objects and handed-out components share the one counter).
  static std::uint64_t next_serial();
};

// A reference to a GameObject that survives it: get() answers the object while it lives and null
// from the moment it is destroyed (destroyed() true, or freed). Cheap to copy and to resolve.
class Handle {
 public:
  Handle() = default;
  explicit Handle(const GameObject* o) : serial_(o ? o->serial_ : 0), slot_(o ? o->slot_ : 0) {}
  GameObject* get() const {
    GameObject* o = serial_ ? ObjectTable::find(slot_, serial_) : nullptr;
    return o && !o->destroyed() ? o : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  std::uint64_t serial() const { return serial_; }  // 0 for an empty handle
  friend bool operator==(const Handle& a, const Handle& b) { return a.serial_ == b.serial_; }

 private:
  std::uint64_t serial_ = 0;
  std::uint32_t slot_ = 0;
};

// A reference to a component that survives it: get() answers the component while its object lives
// and it is still attached, null once either is gone — even when a new component of the same kind
// takes its address on the same object.
template <class T>
class ComponentHandle {
 public:
  ComponentHandle() = default;
  explicit ComponentHandle(T* c)
      : owner_(c ? &c->game_object() : nullptr),
        component_(c),
        serial_(c ? c->game_object().component_serial(*c) : 0) {}
  T* get() const {
    GameObject* o = owner_.get();
    return o && o->holds(component_, serial_) ? component_ : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }

 private:
  Handle owner_;
  T* component_ = nullptr;
  std::uint64_t serial_ = 0;
};

// The handle of an object or of a component (null gives an empty handle).
inline Handle handle(const GameObject* o) {
  return Handle(o);
}
template <class T>
requires std::derived_from<T, Component> ComponentHandle<T> handle(T* c) {
  return ComponentHandle<T>(c);
}

// A callback that runs fn only while owner lives (an object not destroyed; a component whose
// object lives and that is not removed), for work that may come back after its owner is gone: a
// dialog's confirm, a rewarded video's reward, a fly-in's landing, a timer. fn gets the live
// owner: a member function (&Panel::paid) or a callable taking the owner's pointer. It keeps no
// raw pointer of its own, so it may be kept as long as anyone likes.
template <class C, class Fn>
auto guarded(C* owner, Fn fn) {
  return [h = handle(owner), fn = std::move(fn)] {
    if (C* self = h.get()) std::invoke(fn, self);
  };
}

}  // namespace eng
