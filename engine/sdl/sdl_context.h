// SdlContext: SDL's video and event subsystems, SDL_ttf and SDL_image, started for as long as a
// backend lives. Headless forces SDL's dummy video driver so it never touches a display.
#pragma once

namespace eng::sdl {

class SdlContext {
 public:
  enum class Video { System, Dummy };
  // Throws std::runtime_error with SDL's reason when a library cannot start.
  explicit SdlContext(Video video);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;
};

}  // namespace eng::sdl
