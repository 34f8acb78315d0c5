// Widgets: the UI components the scene data places on objects — pictures, texts, buttons,
// toggles — and the camera and audio source. Drawing lives in the backends; these hold state.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/resources.h"

namespace eng {

// Anything drawn with a colour; raycast_target decides whether it catches pointer presses.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycast_target = true;
  void configure(const DataFields& f) override;
};

class Image : public Graphic {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };
  const Sprite* sprite = nullptr;  // null: a plain rectangle of the colour
  Fill fill_method = Fill::None;
  float fill_amount = 1.0f;       // 0..1 of the picture shown
  bool fill_reverse = false;      // horizontal from the right, vertical from the top, radial anticlockwise
  float corner_radius = 0;        // for plain rectangles: rounded corners in units
  float slice[4] = {0, 0, 0, 0};  // nine-slice borders in sprite pixels (left, bottom, right, top)
  void configure(const DataFields& f) override;
};

// A text never spills out of its rectangle: one too large for it is drawn smaller, wrapped at the
// rectangle's width where the rectangle has room for more than one line, down to min_font_size —
// and should even that be too large, scaled down into the rectangle.
class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  std::string text;
  int font_size = 40;      // in reference units
  int min_font_size = 24;  // the smallest size a text too large for its rectangle shrinks to
  Align align = Align::Center;
  bool wrap = false;  // wrap at the rectangle's width even where it holds a single line
  bool bold = false;
  float line_spacing = 1.0f;
  Color outline{0, 0, 0, 0};  // alpha 0: no outline
  Text() { raycast_target = false; }
  void configure(const DataFields& f) override;
};

// A clickable widget: listeners run in the order added.
class Button : public Component {
 public:
  bool interactable = true;
  void add_listener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void remove_all_listeners() { listeners_.clear(); }
  void click();
  void configure(const DataFields& f) override;

 private:
  std::vector<std::function<void()>> listeners_;
};

// An on/off widget; the child named by `checkmark` is shown while it is on.
class Toggle : public Component {
 public:
  bool interactable = true;
  std::string checkmark;  // name of a child object shown while on ("" for none)
  bool is_on() const { return on_; }
  // Changes the value; listeners hear it only when it really changes and notify is true.
  void set_is_on(bool on, bool notify = true);
  void add_listener(std::function<void(bool)> fn) { listeners_.push_back(std::move(fn)); }
  void click() { set_is_on(!on_); }
  void start() override;
  void configure(const DataFields& f) override;

 private:
  void show_checkmark();
  bool on_ = false;
  std::vector<std::function<void(bool)>> listeners_;
};

// The camera: its normalised viewport rectangle places the picture on the screen (a shake moves it).
class Camera : public Component {
 public:
  Rect viewport{0, 0, 1, 1};
  Color background{0, 0, 0, 1};
  void configure(const DataFields& f) override;
  static Camera* main();  // the camera on the object tagged "MainCamera"
};

class AudioSource;

// Where audio goes: the SDL mixer, or nowhere (headless, no device).
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void play(AudioSource& s) = 0;
  virtual void stop(AudioSource& s) = 0;
  virtual void pause(AudioSource& s) = 0;
  virtual void resume(AudioSource& s) = 0;
  virtual void set_volume(AudioSource& s) = 0;
  virtual bool is_playing(const AudioSource& s) const = 0;
  virtual void forget(AudioSource& s) = 0;
  static AudioOutput& current();
  static void set_current(AudioOutput* out);  // null: the silent output
};

class AudioSource : public Component {
 public:
  ~AudioSource() override;
  const AudioClip* clip = nullptr;
  bool loop = false;
  bool play_on_start = false;
  float volume() const { return volume_; }
  void set_volume(float v);
  void play();
  void stop();
  void pause();
  void unpause();
  bool is_playing() const;
  bool is_paused() const { return paused_; }
  void start() override;
  void configure(const DataFields& f) override;
  int channel = -1;  // the backend's channel while it plays

 private:
  float volume_ = 1.0f;
  bool paused_ = false;
};

}  // namespace eng
