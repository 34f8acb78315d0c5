// Kit: the shared recipes that give the art one style — the outlined, gradient-filled and glossy
// emblem used by icons and badges, soft drop shadows, and the seeded random stream.
#pragma once
#include <cstdint>
#include <string_view>

#include "tools/artgen/shapes.h"

namespace art {

// Splitmix64: a tiny generator with a fixed algorithm, so a seed gives the same art everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t next();
  float uniform();                  // [0, 1)
  float range(float lo, float hi);  // [lo, hi)

 private:
  std::uint64_t s_;
};

// The seed of one image: the tool's fixed seed mixed with the image's path, so every image has
// its own stream and drawing one alone gives the same pixels as drawing all.
std::uint64_t seed_for(std::string_view path);
inline constexpr std::uint64_t kArtSeed = 20260101;

struct Look {
  C top, bottom;          // body gradient
  C line{0, 0, 0, 0.0f};  // outline colour (alpha 0: none)
  float line_w = 0;       // outline width in pixels
  float gloss = 0.38f;    // strength of the white highlight on the upper part
  float shadow = 0.25f;   // drop shadow alpha (0: none)
};

// Draws a filled shape with shadow, outline, vertical gradient and gloss. `b` is the shape's
// bounding box, which places the gradient and the highlight.
void emblem(Canvas& cv, const Sdf& shape, Box b, const Look& look);
// A soft shadow under a shape.
void shadow(Canvas& cv, const Sdf& shape, V offset, float blur, float alpha);
// A white highlight over the upper part of a shape (clipped to the shape).
void gloss(Canvas& cv, const Sdf& shape, Box b, float strength);

}  // namespace art
