// ParticleSystem: a small emitter (burst and rate, lifetime, speed, gravity, size and colour over
// life) with looping, play/stop and a notification when it has stopped.
//
// Scene data ("ParticleSystem" component), every field optional:
//   {"duration": 1, "looping": false, "play_on_start": true, "burst": 20, "rate": 0,
//    "lifetime": 0.8, "speed": [200, 600], "direction": 90, "spread": 360, "gravity": 0,
//    "size": [40, 0], "color_start": "#ffffff", "color_end": "#ffffff00", "sprite": "fx/star",
//    "stop_action": "none" | "callback" | "destroy"}
// Each cycle emits `burst` particles at its start and `rate` per second for `duration` seconds;
// a looping system starts the next cycle at once. Particles start at the object's world
// position at the moment of emission and then move on their own (world space).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/resources.h"

namespace eng {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec2 pos;  // world
    Vec2 vel;
    float age = 0, life = 1;
  };
  enum class StopAction { None, Callback, Destroy };
  static constexpr std::size_t kMaxParticles = 4000;  // a runaway rate stops here

  ParticleSystem();

  // Emitter settings (scene data).
  float duration = 1.0f;  // seconds of emission per cycle
  bool looping = false;
  bool play_on_start = true;
  int burst = 20;  // particles emitted at the start of each cycle
  float rate = 0;  // further particles per second while emitting
  float lifetime = 0.8f;
  float speed_min = 200, speed_max = 600;
  float direction = 90, spread = 360;  // degrees; 90 is up
  float gravity = 0;                   // units per second², negative pulls down
  float size_start = 40, size_end = 0;
  Color color_start{1, 1, 1, 1}, color_end{1, 1, 1, 0};
  const Sprite* sprite = nullptr;  // null: round dots
  StopAction stop_action = StopAction::None;
  std::function<void()> on_stopped;  // called once when it has stopped (StopAction::Callback)

  // Starts a cycle from its beginning (burst at once); live particles stay.
  void play();
  // Stops emitting; live particles fade out unless clear is true. Once emission has ended and no
  // particle is left (checked at each update), it is stopped: is_playing() turns false and the
  // stop action runs once — on_stopped for Callback, destroying the object for Destroy.
  void stop(bool clear = false);
  bool is_playing() const { return playing_; }
  bool is_emitting() const { return emitting_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void start() override;
  void update() override;
  void configure(const DataFields& f) override;

 private:
  void emit(int n);
  float rnd();  // uniform in [0, 1)
  void finish();
  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false, started_play_ = false;  // started_play_: play() ran
  float cycle_time_ = 0, rate_debt_ = 0;
  std::uint32_t rng_;  // its own generator: effects never disturb the game's random source
};

}  // namespace eng
