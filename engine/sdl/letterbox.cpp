/*
 * Fits the reference space into a window once, in the constructor, and the conversions then use
 * the stored scale and offset.
 */
#include "engine/sdl/letterbox.h"

#include <algorithm>

namespace eng::sdl {

Letterbox::Letterbox(int window_width, int window_height) {
  // At least one pixel keeps scale_ above zero, since to_reference divides by it.
  const float w = static_cast<float>(std::max(window_width, 1));
  const float h = static_cast<float>(std::max(window_height, 1));
  // The tighter axis decides: 540 × 1200 gives min(0.5, 0.625) = 0.5, with bars of 120 px above
  // and below.
  scale_ = std::min(w / kReferenceWidth, h / kReferenceHeight);
  content_.w = kReferenceWidth * scale_;
  content_.h = kReferenceHeight * scale_;
  content_.x = (w - content_.w) / 2;
  content_.y = (h - content_.h) / 2;
}

Vec2 Letterbox::to_reference(float px, float py) const {
  return {(px - content_.x) / scale_ - kReferenceWidth / 2, kReferenceHeight / 2 - (py - content_.y) / scale_};
}

Vec2 Letterbox::to_pixels(Vec2 p) const {
  return {content_.x + (p.x + kReferenceWidth / 2) * scale_, content_.y + (kReferenceHeight / 2 - p.y) * scale_};
}

PixelRect Letterbox::to_pixels(const Rect& r) const {
  const Vec2 top_left = to_pixels(Vec2{r.x, r.y + r.h});
  return {top_left.x, top_left.y, r.w * scale_, r.h * scale_};
}

}  // namespace eng::sdl
