// Shared by the backend tests: a temporary resource folder with generated pictures, and reading
// pixels back from a written PNG.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/resources.h"

namespace eng::sdl::testing {

// An RGBA colour as 0..255 bytes.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// A fresh folder under the system's temporary directory, removed again with the object.
class TempDir {
 public:
  explicit TempDir(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(SDL_GetTicks64()) + "-" +
                                                        std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Writes a w × h PNG of one colour at dir/<rel>.png.
inline void write_png(const std::filesystem::path& dir, const std::string& rel, int w, int h, Rgba c) {
  std::filesystem::create_directories((dir / rel).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr,
               SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b),
                           static_cast<Uint8>(c.a)));
  IMG_SavePNG(s, (dir / (rel + ".png")).string().c_str());
  SDL_FreeSurface(s);
}

// A picture read back, to look at single pixels.
class Picture {
 public:
  explicit Picture(const std::string& file) {
    if (SDL_Surface* raw = IMG_Load(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  Rgba at(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff),
            static_cast<int>(p >> 24)};
  }
  // The pixel at a reference point of a 1080 × 1920 frame.
  Rgba at_reference(float x, float y) const { return at(static_cast<int>(x + 540), static_cast<int>(960 - y)); }

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace eng::sdl::testing
