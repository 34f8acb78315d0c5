// The screen registry table: every controller the system controller attaches at start-up, the
// scene object that carries it, and its places in the binding, closing and refreshing passes.
// Adding a screen is one row here plus the screen's own files.
#pragma once
#include <span>

#include "core/screen_row.h"
#include "core/xt.h"

namespace game {

// attach<T> adds a T to the object; attach<T, &Registry::f> also records it as xt::f.
template <class T, T* Registry::*Field = nullptr>
ScreenPanel* attach(eng::GameObject& o) {
  T& c = o.add_component<T>();
  if constexpr (Field != nullptr) xt::zc.*Field = &c;
  return &c;
}

// The game's table, in the order the screens are listed (passes follow their own columns).
std::span<const ScreenRow> screen_table();

}  // namespace game
