// ScreenRow — one row of the screen registry table: which scene object carries which controller,
// and the controller's place in the system controller's three passes (binding, closing,
// refreshing). The table itself belongs to the composition root (game/screen_table.cpp); the
// system controller only walks it.
#pragma once
#include "core/screen_panel.h"

namespace game {

// Not part of that pass.
inline constexpr int kNone = -1;

struct ScreenRow {
  const char* field;   // the registry's name of the controller (the driver's "screens" key): "jbxx"
  const char* object;  // the scene object it is attached to: "jbxxjm"
  // Adds the controller to the object and records it where the game reaches it.
  ScreenPanel* (*attach)(eng::GameObject&);
  int uicsh;  // place in the binding pass (xt::uicsh)
  int uigb;   // place in the closing pass (xt::uigb); kNone for what is never closed
  int sjgx;   // place in the global refresh (xt::sjgx); kNone for what it skips

  // What the closing pass closes is a screen; the sound controller and the ad scheduler are not.
  bool is_screen() const { return uigb != kNone; }
};

}  // namespace game
