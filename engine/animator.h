// Animator: plays named states; a state is data — a few tweens of alpha, scale, position or the
// active flag of the object or one of its named descendants.
//
// The state time starts running in the frame after play(), so its first moment is always seen.
//
// Scene data ("Animator" component):
//   {"default": "idle",                         // optional: played at start
//    "states": {
//      "show": {"length": 0.4,                   // optional: seconds; else the end of the last track
//               "loop": false,                   // optional: start over at the end
//               "tracks": [
//                 {"prop": "alpha",              // "alpha" | "scale" | "x" | "y" | "active"
//                  "target": "bg",               // optional: first descendant of that name
//                  "from": 0, "to": 1,           // numbers (scale is uniform); active: "to" only, true/false
//                  "start": 0, "duration": 0.3,  // optional: seconds within the state (0 = a jump)
//                  "ease": "out"},               // optional: "linear" | "in" | "out" | "in_out"
//                 {"prop": "active", "target": "badge", "to": true, "start": 0.3}]}}}
// A tween track holds "from" before its start and "to" after its end; an active track sets the
// flag once the state reaches its start. Local positions and scales are set; x and y tracks
// leave the other coordinate alone. A non-looping state applies its end once and then leaves the
// object to the game. Faults in the data are DataErrors naming the place.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace eng {

class Animator : public Component {
 public:
  struct Track {
    enum class Property { Alpha, Scale, PosX, PosY, Active };
    enum class Ease { Linear, In, Out, InOut };  // quadratic
    Property property = Property::Alpha;
    std::string target;  // descendant name; "" for the animator's own object
    float from = 0, to = 1;
    float start = 0, duration = 0;  // seconds within the state
    Ease ease = Ease::Linear;
    // Active tracks set `to` (>0.5 means active) once the state time reaches `start`.
  };
  struct State {
    std::string name;
    float length = 0;  // seconds; derived from the tracks when not given
    bool loop = false;
    std::vector<Track> tracks;
  };

  std::vector<State> states;
  std::string default_state;  // played at start when not empty (and nothing was played before)

  // Plays a state from its beginning (applying its first moment at once); an unknown name logs a
  // warning and changes nothing.
  void play(std::string_view state);
  const std::string& current_state() const { return current_; }
  float state_time() const { return time_; }
  // A non-looping state has reached its end (true when nothing plays).
  bool finished() const;

  void start() override;
  void update() override;
  void configure(const DataFields& f) override;

 private:
  const State* state() const;
  void apply();
  std::string current_;
  int state_index_ = -1;
  float time_ = 0;
  bool done_ = false;               // the end of a non-looping state has been applied
  std::uint64_t played_frame_ = 0;  // frame of the last play(): time starts running after it
  std::vector<bool> warned_;        // per track: its missing target was reported in this play
};

}  // namespace eng
