// Kit: shadow, outline, gradient and gloss layered the same way for every emblem.
#include "tools/artgen/kit.h"

namespace art {

// Supplies the seeded random stream and the layers of an emblem. emblem paints from back to front,
// and the outline is just the rim of a grown copy that the shape itself leaves uncovered.
std::uint64_t Rng::next() {
  std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
float Rng::uniform() {
  // Keeping 24 bits lets a float hold the integer exactly, so the largest result is 1 - 2^-24 and
  // rounding cannot produce 1.
  return static_cast<float>(next() >> 40) / static_cast<float>(1ULL << 24);
}
float Rng::range(float lo, float hi) {
  return lo + (hi - lo) * uniform();
}

std::uint64_t seed_for(std::string_view path) {
  std::uint64_t h = 1469598103934665603ULL ^ kArtSeed;  // FNV-1a over the path
  for (char c : path) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return h;
}

void shadow(Canvas& cv, const Sdf& shape, V offset, float blur, float alpha) {
  cv.fill(moved(shape, offset), C{0.05f, 0.04f, 0.12f, alpha}, Blend::Over, blur);
}

void gloss(Canvas& cv, const Sdf& shape, Box b, float strength) {
  float w = b.x1 - b.x0, h = b.y1 - b.y0;
  Sdf spot = ellipse(V{(b.x0 + b.x1) * 0.5f, b.y0 + h * 0.16f}, w * 0.40f, h * 0.30f);
  Paint fade = vgrad(b.y0, C{1, 1, 1, strength}, b.y0 + h * 0.45f, C{1, 1, 1, 0});
  // Shrinking the shape by a twentieth of the box height keeps the highlight off its edge.
  cv.fill(intersect(grow(shape, -h * 0.05f), spot), fade, Blend::Over, 2.0f);
}

void emblem(Canvas& cv, const Sdf& shape, Box b, const Look& look) {
  Sdf body = look.line.a > 0 ? grow(shape, look.line_w) : shape;
  if (look.shadow > 0) shadow(cv, body, V{0, (b.y1 - b.y0) * 0.045f + 1}, 5.0f, look.shadow);
  if (look.line.a > 0) cv.fill(body, look.line);
  cv.fill(shape, vgrad(b.y0, look.top, b.y1, look.bottom));
  if (look.gloss > 0) gloss(cv, shape, b, look.gloss);
}

}  // namespace art
