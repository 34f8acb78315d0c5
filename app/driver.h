// Driver: plays the game from a script. One JSON command per line in, one JSON answer per line out
// (step, tap, tap_at, find, state, clock, pause, key, screenshot); a line that cannot be carried
// out answers ok:false with the reason and changes nothing.
#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Backend;
class Scene;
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
  eng::Scene& scene_;
  eng::Backend& backend_;
  std::function<void()> run_frame_;
  bool paused_ = false;  // the app is in the background: no frames, the clock stands still
};

}  // namespace app
