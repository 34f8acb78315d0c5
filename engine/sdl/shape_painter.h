// ShapePainter: filled shapes drawn at their real pixel size with SDL_RenderGeometry — rounded
// rectangles (with a one-pixel soft rim so edges do not stair-step) and fans for radial fills.
// Its vertex and index buffers are kept between frames, so drawing allocates nothing once warm.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/math.h"
#include "engine/sdl/letterbox.h"

namespace eng::sdl {

class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  void rounded_rect(const PixelRect& r, float radius_px, SDL_Color color);
  // A convex fan: points[0] is the hub. Texture coordinates come from where each point sits in
  // uv_rect (the texture spans it); texture may be null for a plain colour.
  void fan(const Vec2* points, std::size_t count, const PixelRect& uv_rect, SDL_Texture* texture, SDL_Color color);

 private:
  void vertex(Vec2 p, SDL_Color c, SDL_FPoint uv = {0, 0});
  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng::sdl
