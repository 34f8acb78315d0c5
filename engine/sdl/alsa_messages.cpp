#include "engine/sdl/alsa_messages.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/log.h"

namespace eng::sdl {
namespace {

// The shape of ALSA's snd_lib_error_handler_t; ALSA is reached through SDL's library loader, so
// the game neither links nor includes it (SDL itself loads the same library the same way).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void to_log(const char* /*file*/, int /*line*/, const char* function, int /*err*/, const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  Log::debug(std::string("audio: ALSA ") + (function ? function : "") + ": " + text);
}

}  // namespace

void route_alsa_messages_to_log() {
#ifdef __linux__
  static bool routed = false;
  if (routed) return;
  routed = true;
  // Kept loaded for the whole run: the handler must stay where ALSA can call it.
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (!alsa) {
    SDL_ClearError();  // no ALSA here: SDL will pick another audio driver, or none
    return;
  }
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")))
    set(&to_log);
  else
    SDL_ClearError();
#endif
}

}  // namespace eng::sdl
