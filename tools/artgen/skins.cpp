// Block skins (fkpftp/0 … 9): the "pftp" picture laid over a block's face — a gloss plus a light
// pattern in white, faded around the centre where the game writes the number.
#include <cmath>

#include "tools/artgen/catalog.h"

namespace art {

namespace {

// Paints ten translucent overlays on 170-pixel canvases and registers them as assets. Eight of
// them draw their motif through pattern, which uses a separate layer to clip it to the face and
// thin it behind the number, and then call cap so the gloss lies over the motif. The plain skin
// has no motif, and the cute face calls cap first and inks its features straight onto the canvas,
// unclipped and unfaded. Coordinates are fixed pixels, so the face rectangle, the number area in
// edge_weight and the motif positions have to move together.
constexpr int kSize = 170;
const Box kFaceBox{11, 9, 159, 149};
Sdf face() {
  return rbox(11, 9, 159, 149, 26);
}
// Weight of a pattern at p: low where the number sits, full near the edges.
float edge_weight(V p) {
  // The rectangle is the number area, 94 by 52 pixels around (85, 84). The ramp starts 6 pixels
  // inside its edge and ends 24 pixels outside, so the centre (d = -26) keeps a weight of 0.22 and
  // a point such as (85, 30), with d = 28, gets the full 1.0.
  float d = rbox(38, 58, 132, 110, 22)(p);
  return 0.22f + 0.78f * smooth(-6, 24, d);
}

// The highlight every skin shares: a glossy cap and a small sparkle.
void cap(Canvas& cv, float strength) {
  // The ellipse spans y from -4 to 56, which is why the gradient below ends at 56. Intersecting it
  // with the face shrunk by 4 keeps the gloss off the rim.
  Sdf spot = ellipse(V{85, 26}, 68, 30);
  cv.fill(intersect(grow(face(), -4), spot), vgrad(9, white(strength), 56, white(0.02f)), Blend::Over, 2);
  cv.fill(circle(V{31, 27}, 5.5f), white(0.85f), Blend::Over, 2);
  cv.fill(circle(V{44, 21}, 2.5f), white(0.7f), Blend::Over, 1.5f);
}

// Paints a pattern into its own layer, fades it around the number and lays it on the face.
void pattern(Canvas& cv, const std::function<void(Canvas&)>& draw, bool fade = true) {
  Canvas layer(kSize, kSize);
  draw(layer);
  Sdf f = grow(face(), -2);
  // The first factor clips with a one-pixel soft edge: f = -0.5 gives 1, f = 0 gives 0.5 and f =
  // 0.5 gives 0. The second thins the motif behind the number, and fade = false would leave only
  // the clipping.
  layer.mask([&](V p) { return clamp01(0.5f - f(p)) * (fade ? edge_weight(p) : 1.0f); });
  cv.draw(layer, 0, 0);
}

// The reflected light is the outline of the shrunken face cut to y above 120. Its gradient starts
// at zero there, so the line fades in down the sides instead of starting abruptly.
void plain(Canvas& cv, Rng&) {
  cap(cv, 0.5f);
  // A thin reflected light along the bottom of the face.
  cv.fill(intersect(outline(grow(face(), -5), 1.5f), [](V p) { return 120 - p.y; }),
          vgrad(120, white(0), 146, white(0.35f)), Blend::Over, 1.5f);
}

void stars(Canvas& cv, Rng& rng) {
  pattern(cv, [&](Canvas& l) {
    const V at[] = {{32, 40}, {138, 34}, {26, 128}, {142, 124}, {86, 136}, {60, 22}, {112, 138}, {148, 78}, {22, 84}};
    for (V c : at) {
      // The size is drawn before the tilt, so adding or removing a position changes the random
      // values of the stars after it.
      float r = rng.range(8, 13);
      l.fill(grow(star(c, r, r * 0.45f, 5, -90 + rng.range(-15, 15)), 1.2f), white(0.5f));
    }
  });
  cap(cv, 0.42f);
}

void dots(Canvas& cv, Rng&) {
  pattern(cv, [](Canvas& l) {
    for (int j = 0; j < 7; ++j)
      for (int i = 0; i < 7; ++i) {
        // Odd rows shift right by half a step, 11 pixels. Their last dot is centred at x = 161, so
        // the mask, which ends at 157, removes nearly all of it, and the bottom row at y = 148 is
        // cut as well.
        V c{18.0f + i * 22 + (j % 2) * 11, 16.0f + j * 22};
        l.fill(circle(c, 4.2f), white(0.42f));
      }
  });
  cap(cv, 0.42f);
}

void stripes(Canvas& cv, Rng&) {
  pattern(cv, [](Canvas& l) {
    l.fill(
        [](V p) {
          // The factor 0.7071 makes u a true pixel distance along the diagonal, so the stripes are
          // 13 pixels wide in a 30-pixel period. At u = 0, m is 10 and the result -1.5 is inside;
          // at u = 12, m is 22 and 0.5 is outside.
          float u = (p.x + p.y) * 0.7071f;
          float m = std::fmod(u + 1000.0f, 30.0f);
          return std::fabs(m - 15) - 6.5f;
        },
        white(0.24f));
  });
  cap(cv, 0.42f);
}

// The eyes end at y = 55 and the cheeks start at 117, which leaves the number area (58 to 110)
// free without any fading. The features mirror around x = 85.
void cute_face(Canvas& cv, Rng&) {
  cap(cv, 0.36f);
  const C ink = rgb(0x2b2444, 0.9f);
  for (float x : {52.0f, 118.0f}) {
    cv.fill(ellipse(V{x, 44}, 9, 11), ink);
    cv.fill(circle(V{x + 3, 40}, 3.6f), white(0.95f));
    cv.fill(circle(V{x - 3, 49}, 1.6f), white(0.8f));
  }
  for (float x : {34.0f, 136.0f}) cv.fill(ellipse(V{x, 124}, 12, 7), rgb(0xff6f9a, 0.55f), Blend::Over, 4);
  // A small smile under the number.
  Sdf smile = intersect(ring(V{85, 124}, 13, 2.6f), [](V p) { return 127 - p.y; });
  cv.fill(smile, ink);
}

void hearts(Canvas& cv, Rng& rng) {
  pattern(cv, [&](Canvas& l) {
    const V at[] = {{30, 36}, {140, 38}, {26, 124}, {144, 122}, {85, 138}, {58, 140}, {114, 22}, {22, 80}, {148, 80}};
    for (V c : at) {
      float s = rng.range(8, 12);
      l.fill(rotated(grow(heart(c, s), 0.8f), c, rng.range(-20, 20)), white(0.48f));
    }
  });
  cap(cv, 0.42f);
}

Sdf gem(V c, float r) {
  return polygon(
      {{c.x, c.y - r}, {c.x + r * 0.8f, c.y - r * 0.25f}, {c.x, c.y + r}, {c.x - r * 0.8f, c.y - r * 0.25f}});
}

void gems(Canvas& cv, Rng&) {
  pattern(cv, [](Canvas& l) {
    const V at[] = {{30, 38}, {140, 36}, {28, 126}, {142, 126}, {85, 138}, {85, 22}, {22, 82}, {148, 82}};
    // Sizes pair with the positions above by index, and the loop below runs to 8, so both arrays
    // must keep that length.
    const float sz[] = {13, 11, 11, 13, 9, 8, 8, 8};
    for (int i = 0; i < 8; ++i) {
      V c = at[i];
      float r = sz[i];
      l.fill(gem(c, r), white(0.42f));
      // Facets: the left half lighter, a line across the crown.
      l.fill(intersect(gem(c, r), [c](V p) { return p.x - c.x; }), white(0.3f));
      l.fill(capsule(V{c.x - r * 0.8f, c.y - r * 0.25f}, V{c.x + r * 0.8f, c.y - r * 0.25f}, 0.8f), white(0.5f));
    }
  });
  cap(cv, 0.42f);
}

void waves(Canvas& cv, Rng&) {
  pattern(cv, [](Canvas& l) {
    l.fill(
        [](V p) {
          // Adding the sine shifts the bands up and down with a 56-pixel wavelength. The distance
          // is measured vertically, so a 9-pixel band narrows to about 7.5 across its steepest
          // slope. The 1000 keeps fmod's argument positive where the sine pulls y below zero.
          float y = p.y + 6 * std::sin(p.x * 2 * kPi / 56);
          float m = std::fmod(y + 1000.0f, 28.0f);
          return std::fabs(m - 14) - 4.5f;
        },
        white(0.3f));
  });
  cap(cv, 0.42f);
}

void checker(Canvas& cv, Rng&) {
  pattern(cv, [](Canvas& l) {
    l.fill(
        [](V p) {
          int i = static_cast<int>(std::floor(p.x / 28)), j = static_cast<int>(std::floor(p.y / 28));
          float fx = std::fmod(p.x, 28.0f), fy = std::fmod(p.y, 28.0f);
          // The negated distance to the nearest cell edge is zero on the borders, so flipping its
          // sign for odd cells stays continuous. At (10, 40) the cell is (0, 1) and inside is -10;
          // the sum is odd, so +10 leaves it unpainted.
          float inside = -std::min(std::min(fx, 28 - fx), std::min(fy, 28 - fy));
          return (i + j) % 2 == 0 ? inside : -inside;
        },
        white(0.2f));
  });
  cap(cv, 0.42f);
}

void flower_at(Canvas& l, V c, float r, float turn) {
  for (int k = 0; k < 5; ++k) {
    // The offset and the petal turn by the same angle, which keeps the long axis pointing
    // outwards. With r = 24 the petal centres lie 14.9 pixels out and the tips reach about 26.9.
    V off = rot(V{0, -r * 0.62f}, turn + k * 72.0f);
    l.fill(rotated(ellipse(c + off, r * 0.34f, r * 0.5f), c + off, turn + k * 72.0f), white(0.5f));
  }
  l.fill(circle(c, r * 0.28f), rgb(0xfff3a0, 0.85f));
}

void flowers(Canvas& cv, Rng&) {
  pattern(cv, [](Canvas& l) {
    flower_at(l, V{34, 38}, 24, 10);
    flower_at(l, V{138, 124}, 24, -8);
    flower_at(l, V{140, 34}, 12, 20);
    flower_at(l, V{28, 126}, 12, 0);
    flower_at(l, V{85, 138}, 9, 30);
  });
  cap(cv, 0.42f);
}

}  // namespace

void add_skin_art(std::vector<Asset>& out) {
  struct S {
    const char* what;
    void (*fn)(Canvas&, Rng&);
  };
  // The position in this table is the skin's number and file name, so reordering renumbers the
  // skins: entry 4, the cute face, becomes fkpftp/4.png. The loop bound of 10 must match the entry
  // count.
  const S skins[] = {{"plain gloss", plain},   {"stars", stars},    {"polka dots", dots}, {"diagonal stripes", stripes},
                     {"cute face", cute_face}, {"hearts", hearts},  {"gems", gems},       {"waves", waves},
                     {"checker", checker},     {"flowers", flowers}};
  for (int i = 0; i < 10; ++i)
    out.push_back({"fkpftp/" + std::to_string(i) + ".png",
                   kSize,
                   kSize,
                   {},
                   "none",
                   std::string("block skin ") + std::to_string(i) + " \"pftp\" over the face: " + skins[i].what,
                   skins[i].fn});
}

}  // namespace art
