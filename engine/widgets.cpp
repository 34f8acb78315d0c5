/*
 * Fills UI components, the camera and audio sources from scene data, and runs their clicks,
 * toggles and playback. Most configure methods pass the current field value as the default, so a
 * key left out keeps what was there. Audio sources hold only their own state and hand each action
 * to one shared output, which is silent until another is set.
 */
#include "engine/widgets.h"

#include <algorithm>

#include "engine/data_fields.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace eng {

void Graphic::configure(const DataFields& f) {
  color = f.get_color("color", color);
  raycast_target = f.get_bool("raycast", raycast_target);
}

void Image::configure(const DataFields& f) {
  Graphic::configure(f);
  sprite = f.get_sprite("sprite");
  // The default here is "none", not the current value, so a description without this key resets
  // the fill to None.
  const std::string fill = f.get_enum("fill", "none", {"none", "horizontal", "vertical", "radial"});
  fill_method = fill == "horizontal" ? Fill::Horizontal
                : fill == "vertical" ? Fill::Vertical
                : fill == "radial"   ? Fill::Radial
                                     : Fill::None;
  fill_amount = f.get_float("fill_amount", fill_amount);
  fill_reverse = f.get_bool("fill_reverse", fill_reverse);
  corner_radius = f.get_float("radius", corner_radius);
  if (f.has("slice")) {
    // The rectangle only carries four numbers: w and h hold the right and top borders, not a size.
    const Rect r = f.get_rect("slice", {});
    slice[0] = r.x;
    slice[1] = r.y;
    slice[2] = r.w;
    slice[3] = r.h;
  }
}

void Text::configure(const DataFields& f) {
  Graphic::configure(f);
  text = f.get_string("text", text);
  font_size = f.get_int("font_size", font_size);
  min_font_size = f.get_int("min_font_size", min_font_size);
  const std::string a = f.get_enum("align", "center", {"left", "center", "right"});
  align = a == "left" ? Align::Left : a == "right" ? Align::Right : Align::Center;
  wrap = f.get_bool("wrap", wrap);
  bold = f.get_bool("bold", bold);
  line_spacing = f.get_float("line_spacing", line_spacing);
  outline = f.get_color("outline", outline);
}

void Button::click() {
  if (!interactable) return;
  // Copy: a listener may add listeners or destroy the button.
  auto fns = listeners_;
  // Listeners added or cleared during the loop count from the next click; this one runs the whole
  // copy.
  for (auto& fn : fns) fn();
}

void Button::configure(const DataFields& f) {
  interactable = f.get_bool("interactable", interactable);
}

// Setting the same value again calls no listener but still refreshes the checkmark. On a change,
// on_ is stored first, so a listener asking is_on() gets the new value.
void Toggle::set_is_on(bool on, bool notify) {
  if (on == on_) {
    show_checkmark();
    return;
  }
  on_ = on;
  show_checkmark();
  if (!notify) return;
  auto fns = listeners_;
  for (auto& fn : fns) fn(on_);
}

void Toggle::show_checkmark() {
  if (checkmark.empty()) return;
  // There is no early exit: each listed descendant with this name is switched.
  for (GameObject* o : game_object().descendants(false, true))
    if (o->name() == checkmark) o->set_active(on_);
}

void Toggle::start() {
  show_checkmark();
}

void Toggle::configure(const DataFields& f) {
  interactable = f.get_bool("interactable", interactable);
  checkmark = f.get_string("checkmark", checkmark);
  // Sets on_ directly, so no listener hears it; start() later brings the checkmark in line.
  on_ = f.get_bool("on", on_);
}

void Camera::configure(const DataFields& f) {
  viewport = f.get_rect("viewport", viewport);
  background = f.get_color("background", background);
}

Camera* Camera::main() {
  Scene* s = Scene::current();
  if (!s) return nullptr;
  GameObject* o = s->find_with_tag("MainCamera");
  return o ? o->get_component<Camera>() : nullptr;
}

// ---- audio ----

namespace {
// No device: sources keep their state so the game (and tests) can still ask what plays.
class SilentOutput : public AudioOutput {
 public:
  void play(AudioSource&) override {}
  void stop(AudioSource&) override {}
  void pause(AudioSource&) override {}
  void resume(AudioSource&) override {}
  void set_volume(AudioSource&) override {}
  bool is_playing(const AudioSource&) const override { return false; }
  void forget(AudioSource&) override {}
};
SilentOutput g_silent;
AudioOutput* g_output = &g_silent;
}  // namespace

AudioOutput& AudioOutput::current() {
  return *g_output;
}
// The output is not owned: it must outlive its time as the current one, since even an AudioSource
// destructor calls it.
void AudioOutput::set_current(AudioOutput* out) {
  g_output = out ? out : &g_silent;
}

AudioSource::~AudioSource() {
  AudioOutput::current().forget(*this);
}

void AudioSource::set_volume(float v) {
  // Clamped to 0..1: 1.5 becomes 1 and -0.2 becomes 0.
  volume_ = v < 0 ? 0 : v > 1 ? 1 : v;
  AudioOutput::current().set_volume(*this);
}

void AudioSource::play() {
  paused_ = false;
  if (!clip) return;
  AudioOutput::current().play(*this);
}

void AudioSource::stop() {
  paused_ = false;
  AudioOutput::current().stop(*this);
}

void AudioSource::pause() {
  paused_ = true;
  AudioOutput::current().pause(*this);
}

void AudioSource::unpause() {
  // Only a paused source resumes; play() and stop() clear the flag, so unpausing after a stop does
  // nothing.
  if (!paused_) return;
  paused_ = false;
  AudioOutput::current().resume(*this);
}

bool AudioSource::is_playing() const {
  return AudioOutput::current().is_playing(*this);
}

void AudioSource::start() {
  if (play_on_start) play();
}

void AudioSource::configure(const DataFields& f) {
  clip = f.get_clip("clip");
  loop = f.get_bool("loop", loop);
  volume_ = std::clamp(f.get_float("volume", volume_), 0.0f, 1.0f);
  play_on_start = f.get_bool("play_on_start", play_on_start);
}

}  // namespace eng
