// SceneRenderer: draws a scene with an SDL renderer — the same code for the window and for the
// headless software surface. Objects are drawn in hierarchy order (parents before children,
// later siblings on top), inactive ones skipped, with group opacity multiplied down the tree;
// each object's images, texts and particles in the order of its components. A button or toggle
// that cannot be used is drawn grey, with everything under it. What lies below a clipping
// ScrollView is drawn only inside its viewport's rectangle (nested ones intersect).
#pragma once
#include <SDL.h>

#include "engine/sdl/font_finder.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/shape_painter.h"
#include "engine/sdl/text_cache.h"
#include "engine/sdl/texture_store.h"

namespace eng {
class GameObject;
class Image;
class ParticleSystem;
class Scene;
class Text;
}  // namespace eng

namespace eng::sdl {

class SceneRenderer {
 public:
  // Throws std::runtime_error when the font cannot be opened.
  SceneRenderer(SDL_Renderer* renderer, const FontChoice& font);

  // One frame into the renderer's target, laid out by box; the caller presents it.
  void draw(Scene& scene, const Letterbox& box);
  std::size_t cached_texts() const { return texts_.size(); }

 private:
  // off: drawn as a widget that cannot be used (grey).
  void draw_object(GameObject& obj, float alpha, bool off);
  void draw_image(const Image& image, const Transform& t, float alpha, bool off);
  void draw_text(const Text& text, const Transform& t, float alpha, bool off);
  void draw_particles(const ParticleSystem& ps, float alpha, bool off);
  PixelRect to_screen(const Rect& r) const;

  SDL_Renderer* renderer_;
  TextureStore textures_;
  TextCache texts_;
  ShapePainter shapes_;
  Letterbox box_;
  Vec2 offset_;      // the camera's viewport offset in pixels
  SDL_Rect clip_{};  // the renderer's clip rectangle now: the picture's, cut down by the viewports around
};

}  // namespace eng::sdl
