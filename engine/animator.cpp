/*
 * Reads named states of tweens from scene data and plays one at a time on the object and its
 * descendants. configure fills the state list, start plays the default if nothing was played
 * before, and update advances the state time. play and update both end in apply, which computes
 * each value from that time alone, so tracks that set the same property of one object overwrite
 * each other in list order.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/data_fields.h"
#include "engine/log.h"

namespace eng {

namespace {

using Property = Animator::Track::Property;
using Ease = Animator::Track::Ease;

// Both ends stay fixed at 0 and 1. At p = 0.25, In gives 0.0625, Out 0.4375 and InOut 0.125; the
// two halves of InOut meet at 0.5.
float eased(Ease e, float p) {
  switch (e) {
    case Ease::Linear:
      return p;
    case Ease::In:
      return p * p;
    case Ease::Out:
      return p * (2 - p);
    case Ease::InOut:
      return p < 0.5f ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p);
  }
  return p;
}

Animator::Track read_track(const DataFields& f) {
  if (!f.is_object()) throw DataError(f.pointer(), "expected a track object");
  f.allow_only({"prop", "target", "from", "to", "start", "duration", "ease"});
  Animator::Track t;
  if (!f.has("prop")) throw DataError(f.pointer(), "a track needs a \"prop\"");
  const std::string prop = f.get_enum("prop", "alpha", {"alpha", "scale", "x", "y", "active"});
  t.property = prop == "alpha"   ? Property::Alpha
               : prop == "scale" ? Property::Scale
               : prop == "x"     ? Property::PosX
               : prop == "y"     ? Property::PosY
                                 : Property::Active;
  t.target = f.get_string("target", "");
  if (!f.has("to")) throw DataError(f.pointer(), "a track needs a \"to\"");
  // The flag is kept as 1 or 0 in the float that apply compares with 0.5; a duration given here
  // only stretches the derived state length.
  if (t.property == Property::Active) {
    if (f.has("from")) f.fail("from", "an active track only sets \"to\"");
    t.to = f.get_bool("to", true) ? 1.0f : 0.0f;
  } else {
    if (!f.has("from")) throw DataError(f.pointer(), "a track needs a \"from\"");
    t.from = f.get_float("from", 0);
    t.to = f.get_float("to", 1);
  }
  t.start = f.get_float("start", 0);
  t.duration = f.get_float("duration", 0);
  if (t.start < 0) f.fail("start", "must not be negative");
  if (t.duration < 0) f.fail("duration", "must not be negative");
  const std::string ease = f.get_enum("ease", "linear", {"linear", "in", "out", "in_out"});
  t.ease = ease == "in" ? Ease::In : ease == "out" ? Ease::Out : ease == "in_out" ? Ease::InOut : Ease::Linear;
  return t;
}

Animator::State read_state(const std::string& name, const DataFields& f) {
  if (!f.is_object()) throw DataError(f.pointer(), "expected a state object");
  f.allow_only({"length", "loop", "tracks"});
  Animator::State s;
  s.name = name;
  s.loop = f.get_bool("loop", false);
  if (f.has("tracks")) {
    const DataFields tracks = f.child("tracks");
    if (!tracks.is_list()) f.fail("tracks", "expected a list of tracks");
    for (std::size_t i = 0; i < tracks.size(); ++i) s.tracks.push_back(read_track(tracks.item(i)));
  }
  // A track with start 0.3 and duration 0.2 ends at 0.5. An explicit length below the latest end
  // cuts the tracks off there, before they reach their final value.
  float end = 0;
  for (const auto& t : s.tracks) end = std::max(end, t.start + t.duration);
  s.length = f.get_float("length", end);
  if (s.length < 0) f.fail("length", "must not be negative");
  return s;
}

}  // namespace

const Animator::State* Animator::state() const {
  // The range check covers -1 before the first play and a public states list that has become
  // shorter since.
  return state_index_ >= 0 && state_index_ < static_cast<int>(states.size()) ? &states[state_index_] : nullptr;
}

void Animator::play(std::string_view name) {
  const auto it = std::find_if(states.begin(), states.end(), [&](const State& s) { return s.name == name; });
  if (it == states.end()) {
    Log::warn("animator of " + game_object().path() + ": no state '" + std::string(name) + "'");
    return;
  }
  state_index_ = static_cast<int>(it - states.begin());
  current_ = it->name;
  time_ = 0;
  done_ = false;
  played_frame_ = Time::frame();
  // Must be sized before apply, which indexes it by track; clearing it lets each play report a
  // missing target once more.
  warned_.assign(it->tracks.size(), false);
  apply();
}

bool Animator::finished() const {
  const State* s = state();
  return !s || (!s->loop && time_ >= s->length);
}

void Animator::start() {
  if (current_.empty() && !default_state.empty()) play(default_state);
}

void Animator::update() {
  const State* s = state();
  // The first moment shows for the whole frame it was played in, whoever played it.
  if (!s || done_ || played_frame_ == Time::frame()) return;
  time_ += Time::delta_time();
  if (time_ >= s->length) {
    // The remainder carries the overshoot into the next pass: length 0.4 and time 0.45 continue at
    // 0.05. Length 0 goes to the other branch, because fmod by zero gives NaN.
    if (s->loop && s->length > 0) {
      time_ = std::fmod(time_, s->length);
    } else {
      // Clamped so that the apply below writes exactly the state's end, however long the frame
      // was.
      time_ = s->length;
      done_ = true;
    }
  }
  apply();
}

void Animator::apply() {
  const State* s = state();
  if (!s) return;
  for (std::size_t i = 0; i < s->tracks.size(); ++i) {
    const Track& t = s->tracks[i];
    // Looked up again at every apply, so a target created or renamed during the state is still
    // picked up.
    GameObject* o = t.target.empty() ? &game_object() : game_object().find_descendant(t.target);
    if (!o) {
      if (!warned_[i])
        Log::warn("animator of " + game_object().path() + ": state '" + s->name + "' has no object '" + t.target + "'");
      warned_[i] = true;
      continue;
    }
    if (t.property == Property::Active) {
      // Nothing is written before the start, so a looping state keeps the flag from its previous
      // pass until then.
      if (time_ >= t.start) o->set_active(t.to > 0.5f);
      continue;
    }
    // Start 0.1, duration 0.4 and time 0.2 give p = 0.25, so a linear track from 0 to 8 stands at
    // 2. A zero duration skips the division and jumps at the start.
    const float p =
        t.duration > 0 ? std::clamp((time_ - t.start) / t.duration, 0.0f, 1.0f) : (time_ >= t.start ? 1.0f : 0.0f);
    const float v = t.from + (t.to - t.from) * eased(t.ease, p);
    Transform& tr = o->transform();
    switch (t.property) {
      case Property::Alpha:
        o->set_alpha(v);
        break;
      case Property::Scale:
        tr.set_local_scale(v);
        break;
      case Property::PosX:
        tr.set_local_position({v, tr.local_position().y});
        break;
      case Property::PosY:
        tr.set_local_position({tr.local_position().x, v});
        break;
      case Property::Active:
        break;
    }
  }
}

void Animator::configure(const DataFields& f) {
  states.clear();
  if (f.has("states")) {
    const DataFields all = f.child("states");
    if (!all.is_object()) f.fail("states", "expected an object of named states");
    for (const std::string& name : all.keys()) states.push_back(read_state(name, all.child(name)));
  }
  // Checked after the states are read, so a wrong default fails while loading instead of only
  // logging a warning in play.
  default_state = f.get_string("default", "");
  if (!default_state.empty() &&
      std::none_of(states.begin(), states.end(), [&](const State& s) { return s.name == default_state; }))
    f.fail("default", "no state '" + default_state + "'");
}

}  // namespace eng
