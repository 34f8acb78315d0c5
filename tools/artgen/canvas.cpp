// Canvas: coverage-based painting and the conversion to 8-bit RGBA.
#include "tools/artgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

// Shapes given as signed distance functions are painted here into a buffer of premultiplied
// floats, which is then converted to 8-bit straight RGBA. Both fills, flood and draw end in put,
// which takes a straight colour and a coverage and does the blending; mask scales the stored
// pixels directly. Shapes, paints and masks are sampled at pixel centres, hence the + 0.5. rgba8
// divides the alpha back out and leaves the canvas unchanged.
float dot(V a, V b) {
  return a.x * b.x + a.y * b.y;
}
float len(V a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}

C rgb(int hex, float alpha) {
  return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}
C mix(C a, C b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
C with_alpha(C c, float a) {
  return {c.r, c.g, c.b, a};
}
// Alpha is kept in both branches. A k of 1.25 moves the colour a quarter of the way to white, and
// 2 or more gives pure white.
C shade(C c, float k) {
  if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
  return mix(c, C{1, 1, 1, c.a}, std::min(k - 1, 1.0f));
}

float clamp01(float x) {
  return std::clamp(x, 0.0f, 1.0f);
}
// e0 may be larger than e1, which turns the ramp round; fill relies on that. The two must differ,
// since their difference is the divisor.
float smooth(float e0, float e1, float x) {
  float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}

// x and y are not checked here, so callers must clip to the canvas first.
void Canvas::put(int x, int y, C c, float cov, Blend blend) {
  P& d = px_[static_cast<size_t>(y) * w_ + x];
  float a = clamp01(c.a) * cov;
  if (a <= 0) return;
  switch (blend) {
    case Blend::Over:
      d.r = c.r * a + d.r * (1 - a);
      d.g = c.g * a + d.g * (1 - a);
      d.b = c.b * a + d.b * (1 - a);
      d.a = a + d.a * (1 - a);
      break;
    case Blend::Atop:
      // Scaling the source by d.a keeps the premultiplied colour in step with the unchanged alpha;
      // an empty pixel stays empty.
      d.r = c.r * a * d.a + d.r * (1 - a);
      d.g = c.g * a * d.a + d.g * (1 - a);
      d.b = c.b * a * d.a + d.b * (1 - a);
      break;
    case Blend::Erase:
      d.r *= 1 - a;
      d.g *= 1 - a;
      d.b *= 1 - a;
      d.a *= 1 - a;
      break;
  }
}

void Canvas::fill(const Sdf& shape, const Paint& paint, Blend blend, float soft, const Box* bounds) {
  int x0 = 0, y0 = 0, x1 = w_, y1 = h_;
  if (bounds) {
    // Rounding outwards keeps partly covered pixels, and clamping to the canvas gives put valid
    // indices. Bounds from 3.4 to 8.2 visit pixels 3 to 8.
    x0 = std::max(0, static_cast<int>(std::floor(bounds->x0)));
    y0 = std::max(0, static_cast<int>(std::floor(bounds->y0)));
    x1 = std::min(w_, static_cast<int>(std::ceil(bounds->x1)));
    y1 = std::min(h_, static_cast<int>(std::ceil(bounds->y1)));
  }
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      V p{x + 0.5f, y + 0.5f};
      float d = shape(p);
      // With a crisp edge, d = -0.5 is fully covered, 0 half and 0.5 not at all. With soft = 6 the
      // ramp runs from 3 pixels inside to 3 outside, its ends swapped so that coverage falls as d
      // grows.
      float cov = soft <= 1 ? clamp01(0.5f - d) : smooth(soft * 0.5f, -soft * 0.5f, d);
      if (cov <= 0) continue;
      put(x, y, paint(p), cov, blend);
    }
  }
}

void Canvas::fill(const Sdf& shape, C colour, Blend blend, float soft) {
  fill(
      shape, [colour](V) { return colour; }, blend, soft);
}

void Canvas::flood(const Paint& paint) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) put(x, y, paint(V{x + 0.5f, y + 0.5f}), 1, Blend::Over);
}

void Canvas::mask(const std::function<float(V)>& m) {
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      P& d = px_[static_cast<size_t>(y) * w_ + x];
      float k = clamp01(m(V{x + 0.5f, y + 0.5f}));
      // Colour is scaled along with alpha because the pixel is premultiplied; its visible hue
      // stays the same.
      d.r *= k;
      d.g *= k;
      d.b *= k;
      d.a *= k;
    }
  }
}

void Canvas::draw(const Canvas& src, int dx, int dy, float alpha) {
  for (int y = 0; y < src.h_; ++y) {
    for (int x = 0; x < src.w_; ++x) {
      int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
      const P& s = src.px_[static_cast<size_t>(y) * src.w_ + x];
      // Skipping empty source pixels also avoids dividing by zero below, where the colour is made
      // straight again for put.
      if (s.a <= 0) continue;
      put(tx, ty, C{s.r / s.a, s.g / s.a, s.b / s.a, s.a}, alpha, Blend::Over);
    }
  }
}

std::vector<std::uint8_t> Canvas::rgba8() const {
  auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  std::vector<std::uint8_t> out(px_.size() * 4);
  for (size_t i = 0; i < px_.size(); ++i) {
    const P& p = px_[i];
    std::uint8_t a = q(p.a);
    out[i * 4 + 3] = a;
    // The test uses the rounded alpha, so a nearly invisible pixel also counts as empty and gets
    // its colour from the bleed below.
    if (a == 0) continue;
    out[i * 4 + 0] = q(p.r / p.a);
    out[i * 4 + 1] = q(p.g / p.a);
    out[i * 4 + 2] = q(p.b / p.a);
  }
  // Bleed colour into invisible pixels, a few rings deep, from their visible neighbours.
  std::vector<bool> known(px_.size());
  for (size_t i = 0; i < px_.size(); ++i) known[i] = out[i * 4 + 3] != 0;
  for (int pass = 0; pass < 3; ++pass) {
    // New pixels are marked in a copy, so each pass grows by just one ring and does not depend on
    // scan order. Alpha stays 0 throughout.
    std::vector<bool> next = known;
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        size_t i = static_cast<size_t>(y) * w_ + x;
        if (known[i]) continue;
        int sum[3] = {0, 0, 0}, n = 0;
        for (int oy = -1; oy <= 1; ++oy) {
          for (int ox = -1; ox <= 1; ++ox) {
            int nx = x + ox, ny = y + oy;
            if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
            size_t j = static_cast<size_t>(ny) * w_ + nx;
            if (!known[j]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += out[j * 4 + c];
            ++n;
          }
        }
        if (n == 0) continue;
        // Adding n / 2 rounds to nearest: a sum of 23 over 2 neighbours gives 12.
        for (int c = 0; c < 3; ++c) out[i * 4 + c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        next[i] = true;
      }
    }
    known.swap(next);
  }
  return out;
}

}  // namespace art
