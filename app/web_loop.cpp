// The frame loop in the browser (the web build): the browser calls one step per display refresh;
// each step runs the fixed 60 Hz updates it owes (at most kMaxUpdatesPerDraw, as in a window),
// draws, and copies the data folder out to the browser's storage when a save changed it.
#include <emscripten.h>

#include <chrono>

#include "app/fixed_step.h"
#include "app/frame_loop.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sdl/backend.h"
#include "engine/storage.h"

namespace app {
namespace {

using RealClock = std::chrono::steady_clock;

// What the browser's steps share: the game (alive for the page's whole life) and its pacing.
struct BrowserLoop {
  std::unique_ptr<eng::Backend> backend;  // first: it outlives the scene it draws
  std::unique_ptr<eng::Scene> scene;
  FixedStep pacing{std::chrono::duration_cast<FixedStep::Duration>(std::chrono::duration<double>(1.0 / 60)),
                   kMaxUpdatesPerDraw};
  RealClock::time_point last = RealClock::now();
  bool dirty = false;    // the data folder changed since the last copy
  bool syncing = false;  // a copy to the browser's storage is under way
  bool drawn = false;    // the first frame has been drawn
};

BrowserLoop* g_loop = nullptr;

// Starts a copy of the data folder to the browser's storage, unless one is under way (it then
// starts again when that one ends).
void store_data() {
  if (!g_loop->dirty || g_loop->syncing) return;
  g_loop->dirty = false;
  g_loop->syncing = true;
  EM_ASM({
    FS.syncfs(
        false, function(err) {
          if (err) console.warn('quillaby: the save could not be stored in the browser: ' + err);
          Module._quillaby_data_stored();
        });
  });
}

void step(void*) {
  BrowserLoop& l = *g_loop;
  if (!l.backend->poll_events(*l.scene) || eng::Application::quit_requested()) {
    store_data();
    emscripten_cancel_main_loop();
    return;
  }
  const RealClock::time_point now = RealClock::now();
  const int updates = l.pacing.due(now - l.last);
  l.last = now;
  for (int i = 0; i < updates && !eng::Application::quit_requested(); ++i) run_frame(*l.scene);
  l.backend->render(*l.scene);
  if (!l.drawn) {
    l.drawn = true;
    EM_ASM({
      if (Module.onFirstFrame) Module.onFirstFrame();
    });
  }
  store_data();
}

}  // namespace

eng::Scene* browser_scene() {
  return g_loop ? g_loop->scene.get() : nullptr;
}

void run_browser(std::unique_ptr<eng::Scene> scene, std::unique_ptr<eng::Backend> backend) {
  g_loop = new BrowserLoop{std::move(backend), std::move(scene)};
  eng::Storage::on_change([] { g_loop->dirty = true; });
  // 0: at the display's own rate; the fixed step keeps the logic at 60 Hz.
  emscripten_set_main_loop_arg(step, nullptr, 0, 1);
}

}  // namespace app

// Called by the page's script when a copy to the browser's storage has ended.
extern "C" EMSCRIPTEN_KEEPALIVE void quillaby_data_stored() {
  app::g_loop->syncing = false;
  app::store_data();
}
