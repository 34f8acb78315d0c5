// What the page's script may read of the running game (the web build): the driver's state snapshot
// and one object's place on screen, so a browser test can play by pointer and check what happened.
// Read-only: nothing here changes the game.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/frame_loop.h"
#include "app/object_path.h"
#include "app/snapshot.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace {

std::string& answer() {
  static std::string text;  // the last answer, alive until the next call
  return text;
}

// Every shown, tappable button at or below o, in hierarchy order.
void buttons_below(const eng::GameObject& o, nlohmann::json& out) {
  if (!o.active_in_hierarchy() || o.destroyed()) return;
  if (const auto* b = o.get_component<eng::Button>(); b && b->interactable && b->enabled()) {
    const eng::Vec2 p = o.transform().position();
    out.push_back({{"path", o.path()}, {"pos", {p.x, p.y}}});
  }
  for (const auto& child : o.children()) buttons_below(*child, out);
}

}  // namespace

// The state snapshot of the driver, as JSON text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillaby_state() {
  answer() = app::snapshot_text();
  return answer().c_str();
}

// {"active": …, "pos": [x, y]} of the object at a driver path (reference units: 1080 × 1920, origin
// at the centre, y up), or {"error": …}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillaby_find(const char* path) {
  nlohmann::json a;
  eng::Scene* scene = app::browser_scene();
  app::PathLookup found = scene ? app::find_by_path(*scene, path) : app::PathLookup{nullptr, "no scene yet"};
  if (!found.object) {
    a["error"] = found.error;
  } else {
    const eng::Vec2 p = found.object->transform().position();
    a["active"] = found.object->active_in_hierarchy();
    a["pos"] = {p.x, p.y};
  }
  answer() = a.dump();
  return answer().c_str();
}

// [{"path": …, "pos": [x, y]}, …]: the buttons a player could tap now at or below a driver path.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillaby_buttons(const char* path) {
  nlohmann::json a = nlohmann::json::array();
  eng::Scene* scene = app::browser_scene();
  if (eng::GameObject* o = scene ? app::find_by_path(*scene, path).object : nullptr) buttons_below(*o, a);
  answer() = a.dump();
  return answer().c_str();
}

// Runs n logic steps back to back, as fast as they go, and answers the milliseconds they took: the
// page's test compares the logic's cost with the native build's on the same screen. It moves the
// game on by n frames, so only a test calls it, at its end.
extern "C" EMSCRIPTEN_KEEPALIVE double quillaby_time_frames(int n) {
  eng::Scene* scene = app::browser_scene();
  if (!scene) return 0;
  const double start = emscripten_get_now();
  for (int i = 0; i < n; ++i) app::run_frame(*scene);
  return emscripten_get_now() - start;
}
