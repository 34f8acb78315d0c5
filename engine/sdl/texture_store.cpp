/*
 * Loads pictures through SDL_image into textures of one renderer and remembers them by file, so
 * sprites that share a file share a texture. A lookup tries the sprite's own slot, then the map of
 * files, then the disk; grey copies go through the colour lookup first, so both rely on one list
 * of failures. The slot is written through a const Sprite and can outlive this object, which is
 * why ours_ decides whether its pointer may be used and why the destructor clears the slots it
 * filled.
 */
#include "engine/sdl/texture_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace eng::sdl {

TextureStore::~TextureStore() {
  for (const auto& [sprite, path] : assigned_) {
    // Resources may have been cleared since: only a sprite it still holds is touched.
    const Sprite* live = Resources::sprite(path);
    // The stored pointer is only compared, not followed, since its sprite may be gone; the slot is
    // cleared only while it still holds one of our textures.
    if (live == sprite && ours_.count(live->texture)) live->texture = nullptr;
  }
  for (const auto& [file, tex] : by_file_) SDL_DestroyTexture(tex);
  for (const auto& [file, tex] : grey_by_file_) SDL_DestroyTexture(tex);
  if (dot_) SDL_DestroyTexture(dot_);
}

SDL_Texture* TextureStore::sprite(const Sprite& s) {
  // The slot may hold another (gone) renderer's texture; only ours is used.
  if (s.texture && ours_.count(s.texture)) return static_cast<SDL_Texture*>(s.texture);
  if (auto it = by_file_.find(s.file); it != by_file_.end()) {
    s.texture = it->second;
    assigned_[&s] = s.path;
    return it->second;
  }
  if (failed_.count(s.file)) return nullptr;
  SDL_Texture* tex = nullptr;
  if (SDL_Surface* surface = IMG_Load(s.file.c_str())) {
    tex = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (!tex) {
    Log::warn("render: cannot load sprite " + s.file + ": " + SDL_GetError());
    failed_.insert(s.file);
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  by_file_.emplace(s.file, tex);
  ours_.insert(tex);
  s.texture = tex;
  assigned_[&s] = s.path;
  return tex;
}

SDL_Texture* TextureStore::grey_sprite(const Sprite& s) {
  if (auto it = grey_by_file_.find(s.file); it != grey_by_file_.end()) return it->second;
  if (failed_.count(s.file) || !sprite(s)) return nullptr;  // the colour picture loads (or says why not)
  SDL_Texture* tex = nullptr;
  SDL_Surface* loaded = IMG_Load(s.file.c_str());
  SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  // SDL_FreeSurface accepts null, so a failed load needs no branch here.
  SDL_FreeSurface(loaded);
  if (argb) {
    for (int y = 0; y < argb->h; ++y) {
      // Rows are stepped by pitch, in bytes, since SDL may pad them beyond w * 4.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < argb->w; ++x) {
        const Uint32 p = row[x];
        const float lightness = (0.299f * ((p >> 16) & 0xff) + 0.587f * ((p >> 8) & 0xff) + 0.114f * (p & 0xff)) / 255;
        // Black (0) becomes 0.3 * 255, about 77, and white about 230.
        const auto grey = static_cast<Uint32>(std::lround(washed_grey(lightness) * 255));
        row[x] = (p & 0xff000000u) | (grey << 16) | (grey << 8) | grey;
      }
    }
    tex = SDL_CreateTextureFromSurface(renderer_, argb);
    SDL_FreeSurface(argb);
  }
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  grey_by_file_.emplace(s.file, tex);  // a failure is kept too: tried once
  return tex;
}

SDL_Texture* TextureStore::dot() {
  if (dot_) return dot_;
  constexpr int kSize = 64;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  const float c = kSize / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kSize; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
      // c is 32: the corner pixel lies about 44.5 from the centre and gets 0, while pixel (32, 0)
      // lies about 31.5 away and gets half alpha.
      const float a = std::clamp(c - d, 0.0f, 1.0f);  // one pixel of soft rim
      row[x] = (static_cast<Uint32>(std::lround(a * 255)) << 24) | 0x00ffffffu;
    }
  }
  dot_ = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (dot_) SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
  return dot_;
}

}  // namespace eng::sdl
