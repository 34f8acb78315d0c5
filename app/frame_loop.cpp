/*
 * Runs the game in fixed steps, behind a window or without one. Both loops poll the backend before
 * updating and stop when it returns false or the game asks to quit. Windowed, FixedStep turns
 * elapsed real time into a number of run_frame calls per drawing; headless, each pass runs one
 * frame and sleeps until a deadline.
 */
#include "app/frame_loop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "app/fixed_step.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sdl/backend.h"

namespace app {
namespace {

using RealClock = std::chrono::steady_clock;

// A signal handler may do very little, so it only sets this flag; the headless loop reads it once
// per pass and does the stopping.
volatile std::sig_atomic_t g_stop_signal = 0;
extern "C" void on_stop_signal(int) {
  g_stop_signal = 1;
}

FixedStep::Duration frame_duration() {
  return std::chrono::duration_cast<FixedStep::Duration>(std::chrono::duration<double>(eng::Time::delta_time()));
}

}  // namespace

void run_frame(eng::Scene& scene) {
  eng::Time::tick();
  eng::Clock::advance(static_cast<double>(eng::Time::delta_time()));
  scene.update();
}

void run_window(eng::Scene& scene, eng::Backend& backend) {
  FixedStep pacing(frame_duration(), kMaxUpdatesPerDraw);
  RealClock::time_point last = RealClock::now();
  bool background = false;
  while (!eng::Application::quit_requested()) {
    if (!backend.poll_events(scene)) break;
    // Comparing with the last known state sends the pause broadcast once per change, not on every
    // pass.
    if (backend.in_background() != background) {
      background = !background;
      scene.broadcast_application_pause(background);
      // Time away is not played through on return.
      last = RealClock::now();
      pacing.reset();
    }
    if (background) {
      std::this_thread::sleep_for(frame_duration());
      continue;
    }
    const RealClock::time_point now = RealClock::now();
    const int updates = pacing.due(now - last);
    last = now;
    for (int i = 0; i < updates && !eng::Application::quit_requested(); ++i) run_frame(scene);
    if (eng::Application::quit_requested()) break;
    backend.render(scene);
    // Without vsync the drawing returns at once: wait for the next update instead of spinning.
    const auto wait = pacing.until_next() - (RealClock::now() - last);
    if (wait > RealClock::duration::zero()) std::this_thread::sleep_for(wait);
  }
}

void run_headless(eng::Scene& scene, eng::Backend& backend) {
  g_stop_signal = 0;
  std::signal(SIGINT, on_stop_signal);
  std::signal(SIGTERM, on_stop_signal);
  const RealClock::duration step = frame_duration();
  RealClock::time_point next = RealClock::now();
  while (!g_stop_signal && !eng::Application::quit_requested()) {
    if (!backend.poll_events(scene)) break;
    run_frame(scene);
    // The deadline advances from the previous deadline, not from now, so a wake-up 2 ms late
    // shortens the next sleep instead of slowing the average rate.
    next += step;
    const RealClock::time_point now = RealClock::now();
    if (now - next > step * kMaxUpdatesPerDraw) next = now;  // far behind: do not race to catch up
    std::this_thread::sleep_until(next);
  }
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

}  // namespace app
