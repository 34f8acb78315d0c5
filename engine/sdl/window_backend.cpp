// The window backend: a resizable SDL window showing the reference space letterboxed, pointer
// (press, motion, wheel) and key events fed to Input, and the game's audio through SDL_mixer.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sdl/backend.h"
#include "engine/sdl/font_finder.h"
#include "engine/sdl/mixer_output.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_context.h"

namespace eng {
namespace {

class WindowBackend : public Backend {
 public:
  WindowBackend(const BackendOptions& options, const sdl::FontChoice& font) : context_(sdl::SdlContext::Video::System) {
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.window_width,
                         options.window_height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("window: cannot open: ") + SDL_GetError());
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Machines without a usable GPU driver still get a window: the software renderer is tried
    // before giving up, without the vsync flag.
    if (!renderer_) {
      Log::info(std::string("window: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
      SDL_DestroyWindow(window_);
      throw std::runtime_error(std::string("window: no renderer: ") + SDL_GetError());
    }
    // The destructor does not run when a constructor throws, so the window and renderer, both raw
    // pointers, are released by hand before the error goes on.
    try {
      scene_renderer_ = std::make_unique<sdl::SceneRenderer>(renderer_, font);
    } catch (...) {
      SDL_DestroyRenderer(renderer_);
      SDL_DestroyWindow(window_);
      throw;
    }
    refresh_size();
    if (options.audio) {
      mixer_ = std::make_unique<sdl::MixerOutput>();
      // A mixer that did not open is not made current, so the game keeps the output it had.
      if (mixer_->is_open()) AudioOutput::set_current(mixer_.get());
    }
  }

  ~WindowBackend() override {
    mixer_.reset();  // it hands the game back to the silent output
    // Reset before the renderer is destroyed, since it was built on that renderer and the member
    // would otherwise go only after this body.
    scene_renderer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }

  bool poll_events(Scene& scene) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(scene, e);
    // Nothing sets open_ back to true, so once closed every later call returns false too.
    return open_;
  }

  void render(Scene& scene) override {
    refresh_size();
    scene_renderer_->draw(scene, box_);
    SDL_RenderPresent(renderer_);
  }

  bool screenshot(Scene& scene, const std::string& file) override {
    refresh_size();
    // The frame is drawn anew because SDL leaves the back buffer undefined after a present; the
    // pixels must be read before the present below.
    scene_renderer_->draw(scene, box_);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, pixel_w_, pixel_h_, 32, SDL_PIXELFORMAT_ARGB8888);
    // The chain stops at the first failure, so a null shot is never dereferenced.
    bool ok = shot &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) Log::warn("window: cannot write screenshot " + file + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    SDL_RenderPresent(renderer_);
    return ok;
  }

  bool headless() const override { return false; }
  bool in_background() const override { return minimised_ || unfocused_; }

  std::string renderer_name() const override {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
  }

 private:
  void refresh_size() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Called for each frame and each pointer position, so an unchanged size costs no more than the
    // query.
    if (w == pixel_w_ && h == pixel_h_) return;
    pixel_w_ = w;
    pixel_h_ = h;
    box_ = sdl::Letterbox(w, h);
    Screen::set_size(w, h);
  }

  // A point in window coordinates (which differ from pixels on high-density displays), at the
  // centre of the pixel it falls in, in reference coordinates.
  Vec2 window_point(int x, int y) {
    refresh_size();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // With a window 800 wide and an output of 1600 pixels kx is 2, so x = 10 gives (10 + 0.5) * 2
    // = 21. A window size of 0 falls back to a factor of 1 instead of dividing by zero.
    const float kx = ww > 0 ? static_cast<float>(pixel_w_) / static_cast<float>(ww) : 1.0f;
    const float ky = wh > 0 ? static_cast<float>(pixel_h_) / static_cast<float>(wh) : 1.0f;
    return box_.to_reference((static_cast<float>(x) + 0.5f) * kx, (static_cast<float>(y) + 0.5f) * ky);
  }
  // A finger's normalised window position (0..1) in reference coordinates.
  Vec2 finger_point(float x, float y) {
    refresh_size();
    return box_.to_reference(x * static_cast<float>(pixel_w_), y * static_cast<float>(pixel_h_));
  }

  // A wheel turned (or a touchpad swiped) over the window, at the mouse's place. Its vertical
  // notches scroll, up toward a list's start; a sideways-only turn scrolls as well, right toward
  // the end, so a horizontal strip answers a tilting wheel.
  void wheel(Scene& scene, const SDL_MouseWheelEvent& w) {
    const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    const float notches = w.preciseY != 0 ? w.preciseY : -w.preciseX;
    if (notches != 0) Input::wheel(scene, window_point(w.mouseX, w.mouseY), notches * flip);
  }

  void handle(Scene& scene, const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        open_ = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refresh_size();
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open_ = false;
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) minimised_ = false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) unfocused_ = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) unfocused_ = false;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        minimised_ = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        minimised_ = false;
        break;
      // Touches arrive as finger events; SDL's mouse events made from them are skipped.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          Input::press(scene, window_point(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          Input::release(scene, window_point(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) Input::move(scene, window_point(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID) wheel(scene, e.wheel);
        break;
      case SDL_FINGERDOWN:
        if (finger_down_) break;  // one pointer at a time: further fingers are ignored
        finger_down_ = true;
        finger_ = e.tfinger.fingerId;
        Input::press(scene, finger_point(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        if (finger_down_ && e.tfinger.fingerId == finger_) Input::move(scene, finger_point(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (!finger_down_ || e.tfinger.fingerId != finger_) break;
        finger_down_ = false;
        Input::release(scene, finger_point(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat) Input::set_key(SDL_GetKeyName(e.key.keysym.sym), true);
        break;
      case SDL_KEYUP:
        Input::set_key(SDL_GetKeyName(e.key.keysym.sym), false);
        break;
      default:
        break;
    }
  }

  // Declared first so that it is built before and destroyed after everything else here that needs
  // SDL, the window included.
  sdl::SdlContext context_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::SceneRenderer> scene_renderer_;
  std::unique_ptr<sdl::MixerOutput> mixer_;
  sdl::Letterbox box_;
  int pixel_w_ = 0, pixel_h_ = 0;
  bool open_ = true;
  // Focus counts as held until the system says otherwise (a bare X server never gives it).
  bool minimised_ = false, unfocused_ = false;
  bool finger_down_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace

// Arguments are evaluated before the constructor runs, so if the font search throws, no window has
// been opened.
std::unique_ptr<Backend> make_window_backend(const BackendOptions& options) {
  // The font first: a missing one is the likeliest fault and its message says what to install.
  return std::make_unique<WindowBackend>(options, sdl::find_cjk_font(options.font_file, options.font_index));
}

}  // namespace eng
