// The headless backend: no window, no audio device. Frames are drawn by SDL's software renderer
// into a 1080 × 1920 surface, which makes screenshots repeatable byte for byte.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/sdl/backend.h"
#include "engine/sdl/font_finder.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_context.h"

namespace eng {
namespace {

constexpr int kWidth = static_cast<int>(kReferenceWidth), kHeight = static_cast<int>(kReferenceHeight);

// Owns the surface and the renderer as raw SDL pointers, so each failing step of the constructor
// must release what came before it: the destructor does not run for an object whose constructor
// throws.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(const sdl::FontChoice& font) : context_(sdl::SdlContext::Video::Dummy) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("headless: no frame surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      SDL_FreeSurface(surface_);
      throw std::runtime_error(std::string("headless: no software renderer: ") + SDL_GetError());
    }
    try {
      // SceneRenderer may throw after both SDL objects exist; they are released here in reverse
      // order of creation, and the exception passes on unchanged.
      scene_renderer_ = std::make_unique<sdl::SceneRenderer>(renderer_, font);
    } catch (...) {
      SDL_DestroyRenderer(renderer_);
      SDL_FreeSurface(surface_);
      throw;
    }
    // Set last, so a constructor that fails leaves the screen size as it was.
    Screen::set_size(kWidth, kHeight);
  }
  ~HeadlessBackend() override {
    // Members are destroyed only after this body has run. Without the reset, the scene renderer
    // would outlive the SDL renderer it was given.
    scene_renderer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  bool poll_events(Scene&) override {
    // The queue is emptied without feeding Input, so events cannot pile up over a long run. With
    // no window to close, the answer is always true.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return true;
  }
  // The target has exactly the reference size, so the letterbox has scale 1 and no bars.
  void render(Scene& scene) override { scene_renderer_->draw(scene, sdl::Letterbox(kWidth, kHeight)); }
  bool screenshot(Scene& scene, const std::string& file) override {
    render(scene);
    // The renderer's target is surface_ itself, so the frame is saved from there with no reading
    // back of pixels.
    if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
    Log::warn("headless: cannot write " + file + ": " + IMG_GetError());
    return false;
  }
  bool headless() const override { return true; }
  std::string renderer_name() const override { return "software"; }

 private:
  // Declared first so that it is destroyed last, after the destructor body has released the
  // renderer and the surface.
  sdl::SdlContext context_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::SceneRenderer> scene_renderer_;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend(const BackendOptions& options) {
  // The font first: a missing one is the likeliest fault and its message says what to install.
  return std::make_unique<HeadlessBackend>(sdl::find_cjk_font(options.font_file, options.font_index));
}

}  // namespace eng
