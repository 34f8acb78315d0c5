#include "engine/sdl/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace eng::sdl {
namespace {
// IMG_Quit is not reference counted: the last context ends SDL_image.
int g_contexts = 0;

[[noreturn]] void fail(const char* what, const char* why) {
  throw std::runtime_error(std::string(what) + " failed: " + why);
}
}  // namespace

SdlContext::SdlContext(Video video) {
  if (video == Video::Dummy) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Without a window nothing would turn Ctrl-C into a quit: leave signals to the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // the environment or SDL's own choice
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
  }
  // Linear filtering for scaled pictures, in both renderers.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("SDL video", SDL_GetError());
  if (TTF_Init() != 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    fail("SDL_ttf", TTF_GetError());
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    fail("SDL_image PNG", IMG_GetError());
  }
  ++g_contexts;
}

SdlContext::~SdlContext() {
  if (--g_contexts == 0) IMG_Quit();
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace eng::sdl
