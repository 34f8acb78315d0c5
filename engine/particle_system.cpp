/*
 * Simulates particles on the CPU. play() opens a cycle with a burst; each update() then ages and
 * moves the live particles, drops the expired ones, emits what the rate owes and ends or restarts
 * the cycle. Emission and playing are separate states: the system finishes only when emission is
 * over and the last particle has gone.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/clock.h"
#include "engine/data_fields.h"
#include "engine/scene.h"

namespace eng {
namespace {
// Each system gets its own stream, the same from run to run (creation order decides).
std::uint32_t g_next_seed = 0x9e3779b9u;
}  // namespace

ParticleSystem::ParticleSystem() : rng_(g_next_seed) {
  g_next_seed = g_next_seed * 1664525u + 1013904223u;
}

float ParticleSystem::rnd() {
  // xorshift32: never zero for a non-zero seed.
  if (rng_ == 0) rng_ = 0x9e3779b9u;
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Dropping 8 bits leaves 24, which a float holds exactly, so the quotient cannot round up to 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::emit(int n) {
  if (n <= 0) return;
  const Vec2 at = transform().position();
  constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
  // Particles beyond the cap are lost, not postponed: update() has already taken them off
  // rate_debt_.
  for (int i = 0; i < n && particles_.size() < kMaxParticles; ++i) {
    // Centres the spread on direction: 90 with a spread of 60 gives angles from 60 up to 120
    // degrees.
    const float angle = (direction + (rnd() - 0.5f) * spread) * kDegrees;
    const float speed = speed_min + (speed_max - speed_min) * rnd();
    particles_.push_back({at, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, lifetime});
  }
}

void ParticleSystem::play() {
  started_play_ = true;
  playing_ = emitting_ = true;
  cycle_time_ = 0;
  rate_debt_ = 0;
  emit(burst);
}

void ParticleSystem::stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::start() {
  // A play() made before start() counts, so the first cycle is not begun twice.
  if (play_on_start && !started_play_) play();
}

void ParticleSystem::update() {
  const float dt = Time::delta_time();
  // Runs before emission, so new particles stay at their origin with age 0 until the next update.
  for (Particle& p : particles_) {
    p.age += dt;
    p.vel.y += gravity * dt;
    p.pos += p.vel * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  if (emitting_) {
    cycle_time_ += dt;
    rate_debt_ += rate * dt;
    // Carries the fraction over: at rate 50 and dt 0.016 the debt is 0.8 and nothing is emitted;
    // the next update reaches 1.6, emits one and keeps 0.6.
    const int due = static_cast<int>(rate_debt_);
    rate_debt_ -= static_cast<float>(due);
    emit(due);
    if (cycle_time_ >= duration) {
      if (looping) {
        // Keeps the overshoot so cycles do not drift. A long step still gives one burst: with
        // duration 1, a cycle time of 2.3 becomes 0.3.
        cycle_time_ = duration > 0 ? std::fmod(cycle_time_, duration) : 0;
        emit(burst);
      } else {
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) finish();
}

void ParticleSystem::finish() {
  // Cleared before the action, so a play() called from on_stopped is not undone.
  playing_ = false;
  switch (stop_action) {
    case StopAction::None:
      break;
    case StopAction::Callback:
      if (on_stopped) on_stopped();
      break;
    case StopAction::Destroy:
      game_object().scene().destroy(game_object());
      break;
  }
}

void ParticleSystem::configure(const DataFields& f) {
  duration = f.get_float("duration", duration);
  looping = f.get_bool("looping", looping);
  play_on_start = f.get_bool("play_on_start", play_on_start);
  burst = f.get_int("burst", burst);
  rate = f.get_float("rate", rate);
  lifetime = f.get_float("lifetime", lifetime);
  const Vec2 speed = f.get_vec2("speed", {speed_min, speed_max});
  speed_min = speed.x;
  speed_max = speed.y;
  direction = f.get_float("direction", direction);
  spread = f.get_float("spread", spread);
  gravity = f.get_float("gravity", gravity);
  const Vec2 size = f.get_vec2("size", {size_start, size_end});
  size_start = size.x;
  size_end = size.y;
  color_start = f.get_color("color_start", color_start);
  color_end = f.get_color("color_end", color_end);
  if (f.has("sprite")) sprite = f.get_sprite("sprite");
  const std::string action = f.get_enum("stop_action", "none", {"none", "callback", "destroy"});
  stop_action = action == "callback"  ? StopAction::Callback
                : action == "destroy" ? StopAction::Destroy
                                      : StopAction::None;
  // Checked after all fields are read, so values kept from before are tested along with new ones.
  if (duration <= 0) f.fail("duration", "must be more than 0 seconds");
  if (lifetime <= 0) f.fail("lifetime", "must be more than 0 seconds");
  if (burst < 0) f.fail("burst", "must not be negative");
  if (rate < 0) f.fail("rate", "must not be negative");
  if (speed_min > speed_max) f.fail("speed", "expected [min, max] with min <= max");
  if (size_start < 0 || size_end < 0) f.fail("size", "sizes must not be negative");
}

}  // namespace eng
