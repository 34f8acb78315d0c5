// The frame loop: one frame is a fixed 1/60 s step of game time, the clock and every component.
#pragma once
#include <memory>

namespace eng {
class Backend;
class Scene;
}  // namespace eng

namespace app {

// One frame: Time::tick, Clock::advance by the frame's time, Scene::update.
void run_frame(eng::Scene& scene);

// A window: fixed 60 Hz updates whatever the display rate, at most kMaxUpdatesPerDraw before each
// drawing (a longer backlog is dropped, so the game never speeds up to catch up and stays
// deterministic); no frames while the app is in the background. Ends when the window closes or
// the game quits.
inline constexpr int kMaxUpdatesPerDraw = 5;
void run_window(eng::Scene& scene, eng::Backend& backend);

// Headless without the driver: frames paced at real time (60 per second) until the game quits
// or SIGINT/SIGTERM arrives. Nothing is drawn: no one sees it.
void run_headless(eng::Scene& scene, eng::Backend& backend);

#ifdef __EMSCRIPTEN__
// In the browser (app/web_loop.cpp): hands the game to the browser's frame callbacks, which own it
// for the page's life; does not return.
void run_browser(std::unique_ptr<eng::Scene> scene, std::unique_ptr<eng::Backend> backend);
// The scene the browser runs (null before run_browser), for the page's read-only probes.
eng::Scene* browser_scene();
#endif

}  // namespace app
