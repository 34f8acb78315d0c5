/*
 * Computes the source and target rectangles and outline points for pictures, leaving the drawing
 * to the caller. Results come back by value or go into the caller's array with a count, so entries
 * beyond the count are not written. Coordinates are float pixels with y growing downwards, which
 * is why top and bottom look swapped against the usual axes.
 */
#include "engine/sdl/image_geometry.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {
constexpr float kPi = 3.14159265358979f;

// The point where a ray from the centre of r at angle a (clockwise from the top) leaves r.
Vec2 edge_point(const PixelRect& r, float a) {
  const float hw = r.w / 2, hh = r.h / 2;
  const float dx = std::sin(a), dy = -std::cos(a);  // screen y grows downwards
  // The ray meets a vertical side after hw / |dx| and a horizontal one after hh / |dy|; the nearer
  // is the exit. An axis the ray hardly moves along is skipped to avoid dividing by almost zero.
  // In a 100 × 200 rectangle, angle 0 gives t = 100, the middle of the top edge.
  float t = 1e30f;
  if (std::abs(dx) > 1e-6f) t = std::min(t, hw / std::abs(dx));
  if (std::abs(dy) > 1e-6f) t = std::min(t, hh / std::abs(dy));
  return {r.x + hw + dx * t, r.y + hh + dy * t};
}
}  // namespace

Patch linear_fill(const PixelRect& dst, int tex_w, int tex_h, Image::Fill method, float amount, bool reverse) {
  const float a = std::clamp(amount, 0.0f, 1.0f);
  const float tw = static_cast<float>(tex_w), th = static_cast<float>(tex_h);
  // Starts as the whole picture, and any method other than the two below leaves it so.
  Patch p{{0, 0, tw, th}, dst};
  if (method == Image::Fill::Horizontal) {
    // Source and target are cut by the same fraction, so the picture is uncovered and not
    // squeezed. With a 200 px texture, dst.x 10, dst.w 100 and amount 0.25 reversed, the source
    // starts at 150 and the target at 85.
    p.src.w = tw * a;
    p.dst.w = dst.w * a;
    if (reverse) {
      p.src.x = tw - p.src.w;
      p.dst.x = dst.x + dst.w - p.dst.w;
    }
  } else if (method == Image::Fill::Vertical) {
    p.src.h = th * a;
    p.dst.h = dst.h * a;
    if (!reverse) {  // from the bottom: the lower part of the picture
      p.src.y = th - p.src.h;
      p.dst.y = dst.y + dst.h - p.dst.h;
    }
  }
  return p;
}

std::size_t nine_slice(const PixelRect& dst, int tex_w, int tex_h, const float slice[4], Vec2 border_scale,
                       Patch out[9]) {
  const float tw = static_cast<float>(tex_w), th = static_cast<float>(tex_h);
  const float sl = std::clamp(slice[0], 0.0f, tw), sb = std::clamp(slice[1], 0.0f, th);
  // The right and top borders get at most what the left and bottom leave: in a texture 10 wide,
  // borders of 8 and 5 become 8 and 2, so the middle is never negative.
  const float sr = std::clamp(slice[2], 0.0f, tw - sl), st = std::clamp(slice[3], 0.0f, th - sb);
  float dl = sl * border_scale.x, dr = sr * border_scale.x;
  float dt = st * border_scale.y, db = sb * border_scale.y;
  // Borders of 30 and 10 px in a width of 20 are halved to 15 and 5; the middle column is then
  // empty and dropped below.
  if (dl + dr > dst.w && dl + dr > 0) {
    const float k = dst.w / (dl + dr);
    dl *= k;
    dr *= k;
  }
  if (dt + db > dst.h && dt + db > 0) {
    const float k = dst.h / (dt + db);
    dt *= k;
    db *= k;
  }
  const float sx[4] = {0, sl, tw - sr, tw}, sy[4] = {0, st, th - sb, th};
  const float dx[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
  const float dy[4] = {dst.y, dst.y + dt, dst.y + dst.h - db, dst.y + dst.h};
  std::size_t n = 0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Patch p{{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
              {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]}};
      if (p.src.w > 0 && p.src.h > 0 && p.dst.w > 0 && p.dst.h > 0) out[n++] = p;
    }
  return n;
}

std::size_t radial_fan(const PixelRect& r, float amount, bool anticlockwise, Vec2 out[8]) {
  const float a = std::clamp(amount, 0.0f, 1.0f);
  if (a <= 0 || r.w <= 0 || r.h <= 0) return 0;
  const float sweep = a * 2 * kPi;
  const float corner = std::atan2(r.w, r.h);  // angle of the top-right corner from the top
  // The corners in clockwise order from top right; for a square they lie at 45, 135, 225 and 315
  // degrees.
  const float corners[4] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
  // Sweep in clockwise angles; an anticlockwise fill is the mirror image, so mirror the points.
  auto put = [&](Vec2 p) { return anticlockwise ? Vec2{2 * r.x + r.w - p.x, p.y} : p; };
  std::size_t n = 0;
  out[n++] = {r.x + r.w / 2, r.y + r.h / 2};
  out[n++] = put(edge_point(r, 0));
  for (float c : corners)
    if (c < sweep) out[n++] = put(edge_point(r, c));
  out[n++] = put(edge_point(r, sweep));
  return n;
}

int corner_segments(float radius_px) {
  // The quarter arc's length divided by 3 px, rounded up: radius 12 gives 18.8 / 3, so 7. The cap
  // of 32 takes over from a radius of about 61.
  return std::clamp(static_cast<int>(std::ceil(radius_px * kPi / 2 / 3)), 2, 32);
}

}  // namespace eng::sdl
