// TextureStore: the renderer's textures of sprites, loaded from their PNG once and kept on
// Sprite::texture, their grey copies (made the first time a widget that cannot be used shows the
// sprite), plus the soft round dot that particles use. Everything is freed, and every sprite's
// slot cleared, when the store goes.
#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/resources.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

// The lightness (0..1) a widget that cannot be used shows for a lightness of its own: pulled
// toward a light grey, so its contrast fades.
constexpr float washed_grey(float lightness) {
  return 0.3f + 0.6f * lightness;
}

class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // The sprite's texture; null (logged once) when its file cannot be loaded.
  SDL_Texture* sprite(const Sprite& s);
  // The sprite without its hue, its lightness washed (washed_grey), the same alpha; null as above.
  SDL_Texture* grey_sprite(const Sprite& s);
  // A white disc with a soft rim, alpha-blended, for particles without a sprite.
  SDL_Texture* dot();

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SDL_Texture*> by_file_;       // one texture per picture file
  std::unordered_map<std::string, SDL_Texture*> grey_by_file_;  // grey copies, per picture file
  std::unordered_set<const void*> ours_;                        // the textures this store made
  std::unordered_map<const Sprite*, std::string> assigned_;     // slots we filled, with the sprite's path
  std::unordered_set<std::string> failed_;                      // files that would not load: reported once
  SDL_Texture* dot_ = nullptr;
};

}  // namespace eng::sdl
