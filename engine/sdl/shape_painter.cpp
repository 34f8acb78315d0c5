/*
 * Builds triangles for rounded rectangles and fans and sends each shape to SDL in one call. Both
 * methods clear and refill the same vertex and index buffers, so a shape must be submitted before
 * the next one is begun.
 */
#include "engine/sdl/shape_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/image_geometry.h"

namespace eng::sdl {
namespace {
constexpr float kHalfPi = 1.57079632679f;
}

void ShapePainter::vertex(Vec2 p, SDL_Color c, SDL_FPoint uv) {
  vertices_.push_back({{p.x, p.y}, c, uv});
}

void ShapePainter::rounded_rect(const PixelRect& r, float radius_px, SDL_Color color) {
  const float radius = std::clamp(radius_px, 0.5f, std::min(r.w, r.h) / 2);
  const int seg = corner_segments(radius);
  // Each corner has both ends of its arc: 4 segments make 5 points, so 20 in a ring and 41
  // vertices with the hub.
  const int ring = 4 * (seg + 1);
  // Corner centres clockwise from the top left, with the angle each arc starts at (y down).
  const Vec2 centres[4] = {{r.x + radius, r.y + radius},
                           {r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius}};
  const float starts[4] = {2 * kHalfPi, 3 * kHalfPi, 0, kHalfPi};
  SDL_Color rim = color;
  rim.a = 0;
  vertices_.clear();
  indices_.clear();
  vertex({r.x + r.w / 2, r.y + r.h / 2}, color);
  // Inner ring at radius - 0.5 in full colour, outer ring at radius + 0.5 fully transparent: the
  // true edge lands half covered.
  for (int pass = 0; pass < 2; ++pass) {
    const float rr = radius + (pass == 0 ? -0.5f : 0.5f);
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i <= seg; ++i) {
        const float a = starts[c] + kHalfPi * static_cast<float>(i) / static_cast<float>(seg);
        vertex({centres[c].x + rr * std::cos(a), centres[c].y + rr * std::sin(a)}, pass == 0 ? color : rim);
      }
  }
  // Vertex 0 is the hub, then come the inner and outer rings. Each step adds one hub triangle and
  // two for the rim; the modulo joins the last point to the first.
  for (int i = 0; i < ring; ++i) {
    const int a = 1 + i, b = 1 + (i + 1) % ring;
    indices_.insert(indices_.end(), {0, a, b, a, a + ring, b + ring, a, b + ring, b});
  }
  // Without a texture SDL uses the renderer's draw blend mode, so blending must be on for the rim
  // to fade.
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void ShapePainter::fan(const Vec2* points, std::size_t count, const PixelRect& uv_rect, SDL_Texture* texture,
                       SDL_Color color) {
  if (count < 3 || uv_rect.w <= 0 || uv_rect.h <= 0) return;
  vertices_.clear();
  indices_.clear();
  // A point at x 150 in a rectangle at 100, 200 wide, gets u = 0.25.
  for (std::size_t i = 0; i < count; ++i)
    vertex(points[i], color, {(points[i].x - uv_rect.x) / uv_rect.w, (points[i].y - uv_rect.y) / uv_rect.h});
  for (int i = 1; i + 1 < static_cast<int>(count); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace eng::sdl
