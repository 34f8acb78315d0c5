// Theme backgrounds (ztpftp/0 … 20): the game screen's backdrop, 540 × 960 (the 1080 × 1920
// layout at half size). Smooth gradients with a few soft motifs, quiet enough behind blocks.
#include <cmath>

#include "tools/artgen/catalog.h"

namespace art {

namespace {

// Paints 21 backdrops, each as a stack of layers on one canvas, and registers them as assets. A
// theme starts with sky, which covers the canvas, then adds helpers from far to near, such as
// stars, clouds, hills and foreground specks, and finish lays the common light over the result.
// Repeating motifs fold the pixel position into one cell with fmod and measure a distance there,
// while scattered ones take position and size from the random generator. Since the layers of a
// theme draw from the same generator, changing a count or the order of calls moves whatever is
// scattered after it. The y axis points down, so a larger base means lower ground.
constexpr int kW = 540, kH = 960;
// The flood covers the entire canvas, so this has to be the first call of a theme. The middle
// colour sits at y = 528, a little below the centre.
void sky(Canvas& cv, int top, int mid, int bottom) {
  cv.flood(vgrad3(0, rgb(top), kH * 0.55f, rgb(mid), kH, rgb(bottom)));
}

void clouds(Canvas& cv, Rng& rng, int n, float y0, float y1, float alpha) {
  for (int i = 0; i < n; ++i) {
    V c{rng.range(-40, kW + 40), rng.range(y0, y1)};
    float s = rng.range(0.7f, 1.3f);
    // The flat base and three puffs are united before the fill, because separate translucent fills
    // would show darker overlaps. The tallest puff reaches 18 s + 38 s = 56 s above the centre,
    // where the gradient starts.
    Sdf cloud = rbox(c.x - 70 * s, c.y - 8 * s, c.x + 70 * s, c.y + 22 * s, 15 * s);
    cloud = unite(cloud, circle(V{c.x - 30 * s, c.y - 6 * s}, 30 * s));
    cloud = unite(cloud, circle(V{c.x + 14 * s, c.y - 18 * s}, 38 * s));
    cloud = unite(cloud, circle(V{c.x + 50 * s, c.y}, 24 * s));
    cv.fill(cloud, vgrad(c.y - 56 * s, white(alpha), c.y + 22 * s, with_alpha(rgb(0xe6f0ff), alpha * 0.85f)),
            Blend::Over, 3);
  }
}

void stars(Canvas& cv, Rng& rng, int n, float y1, float alpha) {
  for (int i = 0; i < n; ++i) {
    V c{rng.range(0, kW), rng.range(0, y1)};
    float r = rng.range(0.7f, 2.0f);
    cv.fill(circle(c, r), white(alpha * rng.range(0.4f, 1.0f)), Blend::Over, 1.5f);
    // Each ninth star, beginning with the first, also gets a four-pointed glint five times its
    // radius; a field of 150 has 17 of them.
    if (i % 9 == 0) cv.fill(star(c, r * 5, r * 0.9f, 4, 0), white(alpha * 0.8f), Blend::Over, 1.5f);
  }
}

void bokeh(Canvas& cv, Rng& rng, int n, C colour, float rmin, float rmax) {
  for (int i = 0; i < n; ++i) {
    V c{rng.range(-20, kW + 20), rng.range(-20, kH + 20)};
    // The colour's own alpha is the upper limit: white(0.18) gives circles between 0.09 and 0.18.
    // The softness grows with the radius, so large circles blur more than small ones.
    float r = rng.range(rmin, rmax);
    cv.fill(circle(c, r), with_alpha(colour, colour.a * rng.range(0.5f, 1.0f)), Blend::Over, r * 0.35f);
  }
}

// Ground below the curve y = base + amp·sin(x·2π/wave + phase).
void hill(Canvas& cv, float base, float amp, float wave, float phase, C top, C bottom) {
  // The curve's height minus p.y is negative below the curve, which fills the ground down to the
  // foot of the canvas. The gradient starts at base - amp, the highest crest. Later hills cover
  // earlier ones, so call them from back to front.
  cv.fill([=](V p) { return base + amp * std::sin(p.x * 2 * kPi / wave + phase) - p.y; },
          vgrad(base - amp, top, kH, bottom), Blend::Over, 1.5f);
}

void stripes(Canvas& cv, float period, float width, float alpha) {
  cv.fill(
      [=](V p) {
        // Subtracting 0.6 y slants the stripes, and at the bottom left that reaches -576, so the
        // 4000 keeps fmod's argument positive. Width is measured horizontally: 34 pixels across a
        // row is about 29 across the stripe.
        float u = std::fmod((p.x - p.y * 0.6f) + 4000.0f, period);
        return std::fabs(u - period / 2) - width / 2;
      },
      white(alpha), Blend::Over, 2);
}

void polka(Canvas& cv, float step, float r, float alpha) {
  cv.fill(
      [=](V p) {
        float row = std::floor(p.y / step);
        // Odd rows move by half a step. With a step of 64, the first row has dots at x = 32, 96
        // and so on, the second at 0, 64 and so on. A pixel sees only the dot of its own cell, so
        // r must stay below half the step.
        float x = p.x + (static_cast<int>(row) % 2) * step / 2;
        V q{std::fmod(x + 4 * step, step) - step / 2, std::fmod(p.y, step) - step / 2};
        return len(q) - r;
      },
      white(alpha), Blend::Over, 1.5f);
}

void rays(Canvas& cv, V from, int count, float alpha) {
  cv.fill(
      [=](V p) {
        // The angle becomes a count of sectors, two to a ray, one lit and one dark. With a count
        // of 9 there are 18 sectors of 20 degrees. The count has to be whole, or the pattern would
        // break where atan2 jumps from pi to -pi.
        float a = std::atan2(p.y - from.y, p.x - from.x) / (2 * kPi) * count * 2;
        float f = std::fabs(std::fmod(a + 1000.0f, 2.0f) - 1.0f) - 0.5f;  // -0.5..0.5 across a sector
        // Multiplying by the arc length of one sector turns the fraction into pixels, so the ray
        // edges stay equally soft near the source and far from it. The paint below holds full
        // strength up to 192 pixels and reaches zero at 1152.
        return f * len(p - from) * 2 * kPi / (count * 2);
      },
      [=](V p) { return white(alpha * clamp01(1.2f - len(p - from) / kH)); }, Blend::Over, 2);
}

void sun(Canvas& cv, V c, float r, C core, C glow) {
  // The halo is laid first and is blurred by almost its own radius. The disc's gradient ends in
  // the same glow colour, so its rim blends into the halo.
  cv.fill(circle(c, r * 2.4f), with_alpha(glow, 0.35f), Blend::Over, r * 2.2f);
  cv.fill(circle(c, r), radial(c, r, core, glow), Blend::Over, 2);
}

void moon(Canvas& cv, V c, float r) {
  cv.fill(circle(c, r * 2.2f), white(0.12f), Blend::Over, r * 2);
  // The crescent is a disc with a smaller one cut from its upper right, which leaves the lit edge
  // at the lower left. The cut-out is not painted, so the halo and sky show through it.
  cv.fill(subtract(circle(c, r), circle(V{c.x + r * 0.45f, c.y - r * 0.3f}, r * 0.85f)), rgb(0xfff4c8), Blend::Over,
          1.5f);
}

void bubbles(Canvas& cv, Rng& rng, int n) {
  for (int i = 0; i < n; ++i) {
    V c{rng.range(0, kW), rng.range(0, kH)};
    float r = rng.range(5, 20);
    cv.fill(ring(c, r, 1.4f), white(0.35f), Blend::Over, 1.5f);
    // The highlight's far edge is about 0.71 r from the centre, so it stays within the ring.
    cv.fill(circle(V{c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.22f), white(0.45f), Blend::Over, 1.5f);
  }
}

void petals(Canvas& cv, Rng& rng, int n, C colour) {
  for (int i = 0; i < n; ++i) {
    V c{rng.range(0, kW), rng.range(0, kH)};
    float s = rng.range(6, 12);
    // Two circles of radius s with centres s apart overlap in a pointed lens: for s = 10 it is 10
    // wide and about 17 high. The lens looks the same after a half turn, so angles up to 180 cover
    // every direction.
    Sdf petal =
        rotated(intersect(circle(V{c.x - s * 0.5f, c.y}, s), circle(V{c.x + s * 0.5f, c.y}, s)), c, rng.range(0, 180));
    cv.fill(petal, with_alpha(colour, colour.a * rng.range(0.5f, 1.0f)), Blend::Over, 1.5f);
  }
}

// The strokes are filled one by one, so they grow denser where they cross, unlike the single
// united shape of draw_snowflake. The starting angle of 30 degrees sets one bar upright.
void snowflake(Canvas& cv, V c, float r, float alpha) {
  for (int k = 0; k < 3; ++k) {
    V d = rot(V{r, 0}, 30.0f + k * 60.0f);
    cv.fill(capsule(c - d, c + d, r * 0.09f), white(alpha), Blend::Over, 1.5f);
    for (int s : {-1, 1}) {
      V tip = c + d * (0.6f * s);
      // A turn of 135 degrees points the twigs back towards the centre, ending about 0.4 r out.
      // The next line reverses them for the opposite half, where inwards is the other way.
      V b1 = rot(d * 0.28f, 135), b2 = rot(d * 0.28f, -135);
      if (s < 0) b1 = b1 * -1.0f, b2 = b2 * -1.0f;
      cv.fill(capsule(tip, tip + b1, r * 0.07f), white(alpha), Blend::Over, 1.5f);
      cv.fill(capsule(tip, tip + b2, r * 0.07f), white(alpha), Blend::Over, 1.5f);
    }
  }
}

void pines(Canvas& cv, Rng& rng, float base, float amp, float wave, float phase, C colour) {
  // The gap to the next tree is drawn anew on each pass, so the number of trees varies with the
  // random values. The height follows the same sine formula as hill, which lets a row of trees
  // follow a ridge.
  for (float x = 10; x < kW; x += rng.range(34, 60)) {
    float y = base + amp * std::sin(x * 2 * kPi / wave + phase) + 6;
    float h = rng.range(46, 80), w = h * 0.36f;
    Sdf tree = grow(polygon({{x, y - h}, {x + w, y}, {x - w, y}}), 1.5f);
    cv.fill(tree, colour, Blend::Over, 1.5f);
  }
}

void pattern_hex(Canvas& cv, float size, float alpha) {
  cv.fill(
      [=](V p) {
        // Distance to the edges of a hexagon grid (flat-topped).
        const float w = size * 1.7320508f;
        // Two grids of cells, w by 3 sizes, hold the hexagon centres, and the second is shifted by
        // half a cell both ways to fill the gaps of the first. For a size of 44 a cell is about 76
        // by 132. The added multiples of 100 keep the fmod arguments positive.
        V a{std::fmod(p.x + 100 * w, w) - w / 2, std::fmod(p.y + 100 * size * 3, size * 3) - size * 1.5f};
        V b{std::fmod(p.x + w / 2 + 100 * w, w) - w / 2,
            std::fmod(p.y + size * 1.5f + 100 * size * 3, size * 3) - size * 1.5f};
        // Taking absolute values folds the hexagon into one quadrant, where only the upright side
        // and one slanted side remain to be tested; the larger of the two distances decides.
        auto hexd = [size](V q) {  // pointy-top hexagon of circumradius `size`
          q = V{std::fabs(q.x), std::fabs(q.y)};
          return std::max(q.x, q.x * 0.5f + q.y * 0.8660254f) - size * 0.8660254f;
        };
        float d = std::min(hexd(a), hexd(b));
        return std::fabs(d) - 1.4f;
      },
      white(alpha), Blend::Over, 1.5f);
}

void argyle(Canvas& cv, float step, float alpha) {
  cv.fill(
      [=](V p) {
        // The pixel is folded into a cell of one step by one and a half, centred on zero. The next
        // line is negative inside the diamond that touches the four cell sides, 90 by 135 for a
        // step of 90, and its scale brings the value close to pixels for soft edges.
        V q{std::fmod(p.x + 40 * step, step) - step / 2, std::fmod(p.y + 40 * step * 1.5f, step * 1.5f) - step * 0.75f};
        return (std::fabs(q.x) / (step / 2) + std::fabs(q.y) / (step * 0.75f) - 1) * step * 0.3f;
      },
      white(alpha), Blend::Over, 2);
}

void skyline(Canvas& cv, Rng& rng, float base, C colour) {
  for (float x = -10; x < kW; x += rng.range(42, 70)) {
    // Widths of 40 to 64 against steps of 42 to 70 let towers overlap or leave gaps. The boxes run
    // 10 pixels past the bottom so that their lower rounded corners stay out of sight.
    float w = rng.range(40, 64), h = rng.range(70, 200);
    cv.fill(rbox(x, base - h, x + w, kH + 10, 3), colour, Blend::Over, 1.2f);
    // Windows sit on a 14 by 22 grid and about a third are lit. The generator is asked once per
    // window, lit or not, so a tower's size affects the random values that follow. A later tower
    // can cover windows of an earlier one.
    for (float wy = base - h + 14; wy < base - 10; wy += 22)
      for (float wx = x + 8; wx < x + w - 10; wx += 14)
        if (rng.uniform() < 0.35f) cv.fill(rbox(wx, wy, wx + 6, wy + 9, 1.5f), rgb(0xffd27a, 0.75f), Blend::Over, 1.2f);
  }
}

void aurora(Canvas& cv, float y, float amp, float wave, C colour) {
  // The blur of 90 is wider than the band's half-height of 30, so it reads as a glow without
  // edges. Along x the alpha swings between 0.2 and 1.0 of the colour's own, repeating about every
  // 314 pixels.
  cv.fill([=](V p) { return std::fabs(p.y - (y + amp * std::sin(p.x * 2 * kPi / wave))) - 30; },
          [=](V p) { return with_alpha(colour, colour.a * (0.6f + 0.4f * std::sin(p.x * 0.02f))); }, Blend::Over, 90);
}

void sparkles(Canvas& cv, Rng& rng, int n, float alpha) {
  for (int i = 0; i < n; ++i) {
    V c{rng.range(10, kW - 10), rng.range(10, kH - 10)};
    float r = rng.range(5, 12);
    cv.fill(star(c, r, r * 0.22f, 4, 0), white(alpha), Blend::Over, 1.5f);
  }
}

// The shared finish: a soft light from the top and a gentle darkening at the foot, which keeps
// the middle calm behind the board.
void finish(Canvas& cv) {
  // A constant distance of -1 counts every pixel as inside, so the paint alone shapes the layer.
  // The light falls from 0.10 at the top to nothing at y = 300, and the shade below grows from y =
  // 760 to 0.06 at 960, leaving the rows between untouched.
  cv.fill([](V) { return -1.0f; }, [](V p) { return white(0.10f * clamp01(1 - p.y / 300)); });
  cv.fill([](V) { return -1.0f; }, [](V p) { return C{0.05f, 0.03f, 0.15f, 0.06f * clamp01((p.y - 760) / 200)}; });
}

using Painter = void (*)(Canvas&, Rng&);
// The name goes only into the asset's description; the file name comes from the entry's position.
// The painters are lambdas without captures, which is what lets them convert to plain function
// pointers.
struct Theme {
  const char* name;
  Painter paint;
};

// The order here is the theme numbering, so new entries belong at the end. The size 21 is repeated
// as the loop bound in add_theme_art, and an entry left out of the list would leave a null painter
// that is called there.
const Theme kThemes[21] = {
    {"sky",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0x4fb9f5, 0xa9defa, 0xe2f5ff);
       clouds(cv, r, 7, 60, 900, 0.55f);
       hill(cv, 900, 14, 420, 1, rgb(0xd6f0ff), rgb(0xc4e6fb));
     }},
    {"sunset",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0xf46b7d, 0xffa36c, 0xffd99a);
       sun(cv, V{270, 700}, 80, rgb(0xfff6c9), rgb(0xffc27a));
       clouds(cv, r, 4, 120, 420, 0.25f);
       hill(cv, 800, 26, 520, 0.5f, rgb(0xc0709a), rgb(0xa35d8e));
       hill(cv, 860, 20, 380, 2.2f, rgb(0x8c4f86), rgb(0x733f74));
     }},
    {"night",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0x0b1340, 0x1f3575, 0x3b5aa6);
       stars(cv, r, 150, 760, 0.9f);
       // The moon follows the stars so that its crescent covers any that fall behind it.
       moon(cv, V{420, 150}, 46);
       hill(cv, 880, 18, 460, 0.3f, rgb(0x1a2a5e), rgb(0x142150));
     }},
    {"mint",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0x7fe3c4, 0xbff4e2, 0xe9fdf6);
       stripes(cv, 90, 34, 0.10f);
       bokeh(cv, r, 10, white(0.18f), 20, 50);
     }},
    {"candy",
     [](Canvas& cv, Rng&) {
       sky(cv, 0xff8fc5, 0xffbfdf, 0xffe4f1);
       polka(cv, 64, 9, 0.24f);
     }},
    {"ocean",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0x35c2ec, 0x1f86cf, 0x0f4c99);
       rays(cv, V{200, -120}, 9, 0.09f);
       bubbles(cv, r, 26);
       hill(cv, 905, 12, 300, 0.8f, rgb(0x0d3f83), rgb(0x0b356f));
     }},
    {"forest",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0xaee9c6, 0xd5f6e0, 0xeefcf3);
       clouds(cv, r, 4, 60, 360, 0.5f);
       // The pines share amplitude, wavelength and phase with the hill drawn next, so the tree
       // line runs parallel to its ridge. Change the two calls together.
       pines(cv, r, 730, 26, 600, 0.4f, rgb(0x63b985));
       hill(cv, 740, 26, 600, 0.4f, rgb(0x7cc993), rgb(0x69bb84));
       hill(cv, 830, 22, 440, 2.0f, rgb(0x4fa56e), rgb(0x428f5f));
       hill(cv, 900, 14, 330, 4.0f, rgb(0x37875a), rgb(0x2f774f));
     }},
    {"lavender",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0xa691ee, 0xcdbefa, 0xeee7ff);
       bokeh(cv, r, 16, white(0.16f), 18, 60);
       bokeh(cv, r, 8, rgb(0xffb8e6, 0.14f), 30, 70);
     }},
    {"peach",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0xffb08e, 0xffcfb3, 0xfff0e4);
       bokeh(cv, r, 7, white(0.16f), 80, 150);
     }},
    {"desert",
     [](Canvas& cv, Rng&) {
       sky(cv, 0xffc46b, 0xffdf99, 0xfff3cf);
       sun(cv, V{390, 230}, 60, rgb(0xfffbe6), rgb(0xffd27d));
       hill(cv, 760, 30, 700, 0.2f, rgb(0xf3c06f), rgb(0xe7ab5c));
       hill(cv, 840, 26, 520, 2.6f, rgb(0xe5a152), rgb(0xd48d42));
       hill(cv, 905, 16, 380, 1.0f, rgb(0xcf8a41), rgb(0xbf7a36));
     }},
    {"aurora",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0x071b2c, 0x0c3a4c, 0x166066);
       stars(cv, r, 110, 900, 0.8f);
       aurora(cv, 260, 60, 520, rgb(0x5cffb0, 0.30f));
       aurora(cv, 380, 50, 380, rgb(0x48d6ff, 0.22f));
       hill(cv, 900, 16, 500, 1.3f, rgb(0x0b2c38), rgb(0x08222c));
     }},
    {"sakura",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0xffc6da, 0xffdde9, 0xfff3f7);
       bokeh(cv, r, 8, white(0.2f), 30, 70);
       petals(cv, r, 46, rgb(0xff8fb6, 0.55f));
     }},
    {"lemon",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0xffd93d, 0xffeb85, 0xfff8cf);
       rays(cv, V{270, -60}, 12, 0.14f);
       bokeh(cv, r, 8, white(0.2f), 16, 40);
     }},
    {"ice",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0x9fe3ff, 0xcff2ff, 0xf1fcff);
       // Flake centres stop at y = 840, above the hill's highest crest at 862, and the hill is
       // painted afterwards over any arms that reach lower.
       for (int i = 0; i < 12; ++i)
         snowflake(cv, V{r.range(20, kW - 20), r.range(20, kH - 120)}, r.range(10, 26), 0.4f);
       hill(cv, 880, 18, 260, 0.5f, rgb(0xe8f8ff), rgb(0xd6f0fb));
     }},
    {"coral",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0xff7b7b, 0xffa894, 0xffd9c2);
       bokeh(cv, r, 9, white(0.14f), 24, 60);
       // These three layers are translucent and overlap, so the white builds up towards the foot:
       // 0.25, then about 0.44, then about 0.61 where they all lie.
       hill(cv, 820, 16, 260, 0.0f, white(0.25f), white(0.25f));
       hill(cv, 860, 14, 220, 1.7f, white(0.25f), white(0.25f));
       hill(cv, 900, 12, 180, 3.1f, white(0.3f), white(0.3f));
     }},
    {"grape",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0x6a35a8, 0x9a4fc4, 0xc978d8);
       argyle(cv, 90, 0.07f);
       sparkles(cv, r, 10, 0.45f);
     }},
    {"space",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0x10061f, 0x260d4a, 0x3a1663);
       // The blur exceeds the radius in both circles, which turns them into faint clouds of
       // colour. They go before the stars so the stars stay crisp.
       cv.fill(circle(V{140, 300}, 160), rgb(0xff5fb8, 0.16f), Blend::Over, 260);
       cv.fill(circle(V{420, 600}, 180), rgb(0x4fb3ff, 0.14f), Blend::Over, 280);
       stars(cv, r, 170, kH, 0.9f);
       Sdf planet = circle(V{100, 820}, 54);
       // The ring passes behind the planet above its axis and in front of it below.
       Sdf band = rotated(outline(ellipse(V{100, 820}, 96, 18), 4), V{100, 820}, -18);
       // The cutting line is turned by the same -18 degrees about the same centre as the band, so
       // it splits the ring along its long axis. Painting back, planet, front then makes the ring
       // wrap around; the centre (100, 820) is repeated throughout and has to move as one.
       Sdf back = intersect(band, rotated([](V p) { return p.y - 820; }, V{100, 820}, -18));
       Sdf front = intersect(band, rotated([](V p) { return 820 - p.y; }, V{100, 820}, -18));
       cv.fill(back, rgb(0xffe2b3, 0.85f), Blend::Over, 1.5f);
       cv.fill(planet, vgrad(766, rgb(0xffb86b), 874, rgb(0xd0527a)), Blend::Over, 1.5f);
       cv.fill(front, rgb(0xffe2b3, 0.9f), Blend::Over, 1.5f);
     }},
    {"meadow",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0x7fd3ff, 0xc2ecff, 0xe9f9ff);
       clouds(cv, r, 5, 60, 500, 0.6f);
       hill(cv, 770, 30, 640, 1.0f, rgb(0xa9e58a), rgb(0x95d977));
       hill(cv, 860, 22, 460, 3.0f, rgb(0x86d064), rgb(0x73c152));
       // The specks start at y = 880, about the lowest dip of the front hill (860 + 22 = 882), so
       // they lie on the ground and not in the sky. Even ones are yellow, odd ones white.
       for (int i = 0; i < 40; ++i) {
         V c{r.range(0, kW), r.range(880, kH)};
         cv.fill(circle(c, r.range(2, 4)), i % 2 ? white(0.8f) : rgb(0xffe066, 0.9f), Blend::Over, 1.5f);
       }
     }},
    {"dusk",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0x302762, 0x7e4b98, 0xf18c8e);
       // Stars end at y = 400 while the tallest tower tops out at 660, which keeps the sky just
       // above the roofs empty.
       stars(cv, r, 60, 400, 0.7f);
       skyline(cv, r, 860, rgb(0x2b1f4f));
     }},
    {"teal",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0x18a99e, 0x4fcdbf, 0x9be8dc);
       pattern_hex(cv, 44, 0.13f);
       bokeh(cv, r, 8, white(0.12f), 20, 50);
     }},
    {"rose gold",
     [](Canvas& cv, Rng& r) {
       sky(cv, 0xe9a48f, 0xf4c6b4, 0xfce9df);
       bokeh(cv, r, 12, rgb(0xfff0c2, 0.22f), 20, 60);
       sparkles(cv, r, 16, 0.6f);
     }},
};

}  // namespace

void add_theme_art(std::vector<Asset>& out) {
  for (int i = 0; i < 21; ++i) {
    // The lambda below copies this pointer, so it does not depend on the loop variable when it is
    // run later.
    Painter p = kThemes[i].paint;
    out.push_back(
        {"ztpftp/" + std::to_string(i) + ".png",
         kW,
         kH,
         {},
         "none",
         std::string("theme ") + std::to_string(i) + " background \"zttp\" (scale to 1080x1920): " + kThemes[i].name,
         [p](Canvas& cv, Rng& rng) {
           // The finish has to follow the painter, since the sky inside it would otherwise cover
           // the light and shade.
           p(cv, rng);
           finish(cv);
         }});
  }
}

}  // namespace art
