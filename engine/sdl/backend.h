// Backend: what the app's frame loop needs from the platform — events in, a drawn frame out,
// screenshots — in two kinds: an SDL window, or headless (no window, no audio device; the same
// drawing code on SDL's software renderer, so screenshots are repeatable byte for byte).
#pragma once
#include <memory>
#include <string>

namespace eng {

class Scene;

struct BackendOptions {
  int window_width = 540;  // window size in pixels (the 1080 × 1920 reference space is letterboxed)
  int window_height = 960;
  std::string title = "Quillaby";
  std::string font_file;  // empty: find a CJK font on the system
  int font_index = -1;    // face inside a .ttc collection; -1: the font's default
  bool audio = true;      // false: never open an audio device
  bool vsync = true;      // window: wait for the display's refresh when presenting
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Takes pending window and input events and feeds them to Input (pointer presses in reference
  // coordinates, keys by SDL name). Returns false once the player closed the window.
  virtual bool poll_events(Scene& scene) = 0;
  // Draws the scene; a window also shows it.
  virtual void render(Scene& scene) = 0;
  // Draws the scene and writes the frame as a PNG of 1080 × 1920 (headless) or the window's size.
  virtual bool screenshot(Scene& scene, const std::string& file) = 0;
  virtual bool headless() const = 0;
  // True while the app is in the background (the window minimised or without focus): the frame
  // loop then runs no frames, and tells the scene when this changes. Headless: never.
  virtual bool in_background() const { return false; }
  // The SDL renderer that draws ("opengl", "software" …), for logs and measurements.
  virtual std::string renderer_name() const { return {}; }
};

// Both throw std::runtime_error with one clear line when they cannot start (no font found: the
// message names the Debian package to install).
std::unique_ptr<Backend> make_window_backend(const BackendOptions& options);
std::unique_ptr<Backend> make_headless_backend(const BackendOptions& options);

}  // namespace eng
