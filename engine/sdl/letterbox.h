// Letterbox: where the 1080 × 1920 reference space (origin at the centre, y up) sits in a window
// of some pixel size — scaled uniformly to fit, centred, the rest left as black bars — and the
// mapping between window pixels (origin top-left, y down) and reference coordinates.
#pragma once
#include "engine/math.h"

namespace eng::sdl {

// A rectangle in pixels: top-left corner and size (y down).
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

class Letterbox {
 public:
  Letterbox() : Letterbox(static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight)) {}
  Letterbox(int window_width, int window_height);

  float scale() const { return scale_; }          // pixels per reference unit
  PixelRect content() const { return content_; }  // the reference space's picture, bars excluded

  // Window pixels -> reference coordinates (points in the bars map outside the reference space).
  Vec2 to_reference(float px, float py) const;
  // Reference coordinates -> window pixels.
  Vec2 to_pixels(Vec2 p) const;
  // A reference rectangle (lower-left corner, y up) -> a pixel rectangle (top-left, y down).
  PixelRect to_pixels(const Rect& r) const;

 private:
  float scale_ = 1;
  PixelRect content_;
};

}  // namespace eng::sdl
