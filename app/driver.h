// Driver: plays the game from a script. One JSON command per line in, one JSON answer per line out
// (step, tap, tap_at, drag, wheel, find, state, clock, pause, key, screenshot, children); a line
// that cannot be carried out answers ok:false with the reason and changes nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Backend;
class Scene;
struct Vec2;
}  // namespace eng

namespace app {

class Driver {
 public:
  // run_frame runs one frame of the game (see frame_loop.h).
  Driver(eng::Scene& scene, eng::Backend& backend, std::function<void()> run_frame);

  // Carries out one line; the answer's text, or nothing for a blank line.
  std::optional<std::string> handle(std::string_view line);
  // Answers line after line (flushing each) until end of input, or until the game quits by itself
  // after a command (that command is answered first).
  void run(std::istream& in, std::ostream& out);

  bool paused() const { return paused_; }

 private:
  // A press at from, the pointer moved to `to` in `steps` even steps with a frame after each,
  // and a release; the path of what the press hit (or null).
  nlohmann::ordered_json drag(eng::Vec2 from, eng::Vec2 to, std::int64_t steps);

  eng::Scene& scene_;
  eng::Backend& backend_;
  std::function<void()> run_frame_;
  bool paused_ = false;  // the app is in the background: no frames, the clock stands still
};

}  // namespace app
