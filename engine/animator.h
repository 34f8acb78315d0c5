// Animator: plays named states; a state is data — a few tweens of alpha, scale, position or the
// active flag of the object or one of its named descendants.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace eng {

class Animator : public Component {
 public:
  struct Track {
    enum class Property { Alpha, Scale, PosX, PosY, Active };
    Property property = Property::Alpha;
    std::string target;  // descendant name; "" for the animator's own object
    float from = 0, to = 1;
    float start = 0, duration = 0;  // seconds within the state
    // Active tracks set `to` (>0.5 means active) once the state time reaches `start`.
  };
  struct State {
    std::string name;
    float length = 0;  // seconds; derived from the tracks when not given
    bool loop = false;
    std::vector<Track> tracks;
  };

  std::vector<State> states;
  std::string default_state;  // played at start when not empty

  // Plays a state from its beginning; an unknown name logs and does nothing.
  void play(std::string_view state);
  const std::string& current_state() const { return current_; }
  float state_time() const { return time_; }
  bool finished() const;

  void start() override;
  void update() override;
  void configure(const DataFields& f) override;

 private:
  void apply();
  const State* state_ = nullptr;
  std::string current_;
  float time_ = 0;
};

}  // namespace eng
