// Progression pieces (shop, sign-in, tasks, skins): the gift glow, the sign-in stamp and day card,
// the price plate, the chosen-skin frame, the locked-skin veil, the task row and the info button.
// Stretchable pieces keep everything that must not stretch (corners, the day card's header band,
// the frame's check badge) inside their nine-slice borders; across the stretched middle the
// shading runs only along the stretch, so stretching keeps it smooth.
#include <cmath>

#include "tools/artgen/catalog.h"

namespace art {

namespace {

// A soft golden light behind a ready gift box: a bright core and twelve gentle rays, long and
// short in turn, fading to nothing well inside the edges.
void glow(Canvas& cv, Rng&) {
  const V c{128, 128};
  cv.flood([c](V p) {
    V d = p - c;
    float r = len(d) / 128;
    float a = std::atan2(d.y, d.x);
    float core = 0.9f * std::exp(-r * r * 7);
    float halo = 0.45f * std::exp(-r * r * 2.5f);
    float long_ray = std::pow(std::max(0.0f, std::cos(a * 6)), 8.0f) * (1 - smooth(0.2f, 0.95f, r));
    float short_ray = std::pow(std::max(0.0f, -std::cos(a * 6)), 12.0f) * (1 - smooth(0.15f, 0.7f, r));
    float alpha = (core + halo + 0.55f * long_ray + 0.4f * short_ray) * (1 - smooth(0.8f, 0.98f, r));
    return with_alpha(mix(rgb(0xfff2a8), rgb(0xffa214), smooth(0.0f, 0.55f, r)), std::min(alpha, 1.0f));
  });
}

// A round red ink stamp pressed a little askew: a ragged outer ring, a solid disc with a fine
// white ring and a white check, worn here and there where the ink did not take.
void stamp(Canvas& cv, Rng& rng) {
  const V c{80, 80};
  const float tilt = -14;
  float phase[3] = {rng.range(0, 6.3f), rng.range(0, 6.3f), rng.range(0, 6.3f)};
  // Ink edges waver by a pixel or so.
  auto ragged = [c, phase](Sdf s) -> Sdf {
    return [s, c, phase](V p) {
      V d = p - c;
      float a = std::atan2(d.y, d.x);
      return s(p) + 0.7f * std::sin(a * 7 + phase[0]) + 0.5f * std::sin(a * 13 + phase[1]) +
             0.35f * std::sin(a * 23 + phase[2]);
    };
  };
  C ink = rgb(0xd8283c, 0.92f);
  cv.fill(ragged(ring(c, 67, 5.5f)), ink);
  cv.fill(ragged(circle(c, 56)), ink);
  cv.fill(rotated(ring(c, 49, 1.6f), c, tilt), white(0.9f), Blend::Over, 1.2f);
  Sdf tick = unite(capsule(V{52, 80}, V{70, 98}, 7.5f), capsule(V{70, 98}, V{108, 56}, 7.5f));
  cv.fill(rotated(tick, c, tilt), white(1));
  // Worn ink: faint spots and a few dry streaks lifted out of the whole stamp.
  for (int i = 0; i < 90; ++i) {
    V p{rng.range(12, 148), rng.range(12, 148)};
    cv.fill(circle(p, rng.range(0.8f, 3.2f)), C{0, 0, 0, rng.range(0.15f, 0.55f)}, Blend::Erase, 1.6f);
  }
  for (int i = 0; i < 5; ++i) {
    V a{rng.range(24, 136), rng.range(24, 136)};
    V b = a + rot(V{rng.range(16, 34), 0}, tilt + rng.range(-20, 20));
    cv.fill(capsule(a, b, rng.range(0.6f, 1.4f)), C{0, 0, 0, rng.range(0.3f, 0.5f)}, Blend::Erase, 1.5f);
  }
}

// A sign-in day card: a glossy gold rim around a cream face, an orange header band at the top
// for the day's name. The band lies wholly inside the top border, so it never stretches.
void day_cell(Canvas& cv, Rng&) {
  Sdf card = rbox(4, 4, 156, 192, 24);
  cv.fill(moved(card, V{0, 4}), rgb(0xb87812, 0.7f), Blend::Over, 4);
  cv.fill(grow(card, 1.5f), rgb(0xa8660a));
  cv.fill(card, vgrad(4, rgb(0xffe98a), 192, rgb(0xe9a21e)));
  Sdf face = rbox(10, 10, 150, 186, 18);
  cv.fill(face, vgrad(10, rgb(0xfffdf6), 186, rgb(0xfff0d2)));
  Sdf band = intersect(face, [](V p) { return p.y - 58; });
  cv.fill(band, vgrad3(10, rgb(0xffd266), 34, rgb(0xffb030), 58, rgb(0xf08c12)));
  cv.fill(intersect(grow(band, -3), [](V p) { return p.y - 32; }), vgrad(12, white(0.5f), 32, white(0.08f)),
          Blend::Over, 2);
  cv.fill(intersect(face, [](V p) { return std::fabs(p.y - 58.5f) - 1.2f; }), rgb(0xc4700a));
  cv.fill(intersect(face, [](V p) { return std::fabs(p.y - 61) - 1; }), white(0.8f));
  cv.fill(outline(grow(card, -1), 0.8f), white(0.35f), Blend::Over, 1.2f);
}

// A dark-blue pill set into the card like an inlay, for a price in white (the coin sits on top).
void price_tag(Canvas& cv, Rng&) {
  Sdf pill = rbox(3, 3, 157, 59, 28);
  cv.fill(moved(pill, V{0, 2}), white(0.45f), Blend::Over, 2);
  cv.fill(pill, rgb(0x0b1a3d));
  Sdf body = grow(pill, -2);
  cv.fill(body, vgrad(5, rgb(0x132a58), 57, rgb(0x24488c)));
  cv.fill(intersect(body, [](V p) { return p.y - 18; }), vgrad(5, C{0, 0, 0.05f, 0.35f}, 18, C{0, 0, 0.05f, 0}),
          Blend::Over, 2);
  cv.fill(intersect(outline(grow(body, -1), 0.8f), [](V p) { return 40 - p.y; }), rgb(0x8fb4ff, 0.45f), Blend::Over,
          1.2f);
}

// The chosen skin's frame: a bright green rounded band with a soft halo, and a round check badge
// over its top-right corner. The badge lies wholly inside the right and top borders.
void frame_selected(Canvas& cv, Rng&) {
  const float w = 192, h = 192;
  Sdf edge = rbox(14, 14, w - 14, h - 14, 30);
  cv.fill(outline(edge, 5), rgb(0x6cf04a, 0.7f), Blend::Over, 14);
  cv.fill(outline(edge, 6.5f), rgb(0x0f6a22));
  cv.fill(outline(edge, 4.5f), vgrad(8, rgb(0x9cff72), h - 8, rgb(0x2cc042)));
  cv.fill(outline(grow(edge, 2.5f), 0.9f), white(0.7f), Blend::Over, 1.2f);
  const V b{w - 30, 30};
  Sdf rim = circle(b, 26);
  shadow(cv, rim, V{0, 3}, 4, 0.3f);
  cv.fill(rim, white(1));
  emblem(cv, circle(b, 22), Box{b.x - 22, b.y - 22, b.x + 22, b.y + 22},
         Look{rgb(0x8cff6a), rgb(0x19b43c), rgb(0x0a5a1e), 1.5f, 0.4f, 0});
  Sdf tick = grow(polygon({{b.x - 13, b.y + 1},
                           {b.x - 8, b.y - 4},
                           {b.x - 3, b.y + 1},
                           {b.x + 8, b.y - 10},
                           {b.x + 13, b.y - 5},
                           {b.x - 3, b.y + 11}}),
                  1.5f);
  cv.fill(moved(tick, V{0, 1.5f}), rgb(0x0a5a1e, 0.5f), Blend::Over, 2);
  cv.fill(tick, white(1));
}

// A dark see-through veil the shape of a list cell, laid over a skin that is still locked.
void lock_veil(Canvas& cv, Rng&) {
  Sdf v = rbox(4, 4, 124, 124, 26);
  cv.fill(v, vgrad(4, rgb(0x121833, 0.52f), 124, rgb(0x0a0e22, 0.66f)));
  cv.fill(outline(grow(v, -0.5f), 1), rgb(0x05081a, 0.5f));
}

// A task row: a light card with a lip below and a short orange accent bar near its left edge.
void row(Canvas& cv, Rng&) {
  Sdf card = rbox(4, 4, 252, 104, 22);
  cv.fill(moved(card, V{0, 4}), rgb(0xd2c2a6, 0.85f), Blend::Over, 3);
  cv.fill(card, vgrad(4, rgb(0xffffff), 104, rgb(0xfbf5ea)));
  cv.fill(outline(grow(card, -0.5f), 1.1f), rgb(0xdccbb0));
  Sdf accent = capsule(V{17, 22}, V{17, 86}, 5);
  cv.fill(accent, vgrad(18, rgb(0xffc24a), 90, rgb(0xf27a00)));
  cv.fill(capsule(V{15.5f, 24}, V{15.5f, 84}, 1.3f), white(0.5f), Blend::Over, 1.5f);
}

// A small round blue button with a white "i", the house's round button at a smaller size.
void button_info(Canvas& cv, Rng&) {
  C top = rgb(0x5fc4ff), bottom = rgb(0x1a6fe0), edge = shade(bottom, 0.55f);
  Sdf outer = circle(V{48, 46}, 43);
  shadow(cv, outer, V{0, 3}, 4, 0.25f);
  cv.fill(outer, edge);
  cv.fill(circle(V{48, 46}, 40.5f), shade(bottom, 0.8f));
  Sdf face = circle(V{48, 43}, 38);
  cv.fill(face, vgrad(5, shade(top, 1.15f), 81, bottom));
  cv.fill(intersect(face, ellipse(V{48, 23}, 29, 16)), vgrad(6, white(0.55f), 39, white(0.08f)), Blend::Over, 2);
  Sdf glyph = unite(circle(V{48, 25}, 6.5f), rbox(42, 36, 54, 66, 5));
  cv.fill(moved(glyph, V{0, 2.5f}), rgb(0x0c3a80, 0.45f), Blend::Over, 3);
  cv.fill(glyph, white(1));
}

}  // namespace

void add_progression_art(std::vector<Asset>& out) {
  out.push_back({"ui/glow.png", 256, 256, {}, "none", "golden glow with rays behind a ready gift box", glow});
  out.push_back(
      {"ui/stamp.png", 160, 160, {}, "none", "red \"signed\" stamp with a check over a signed sign-in day", stamp});
  out.push_back({"ui/day_cell.png",
                 160,
                 200,
                 {40, 40, 40, 76},
                 "none",
                 "sign-in day card; the header band for the day's name fills the top 10..58 px",
                 day_cell});
  out.push_back({"ui/price_tag.png",
                 160,
                 64,
                 {32, 0, 32, 0},
                 "none",
                 "dark-blue price plate (stretch sideways only; coin icon on top)",
                 price_tag});
  out.push_back({"ui/frame_selected.png",
                 192,
                 192,
                 {48, 48, 72, 72},
                 "none",
                 "green frame of the chosen skin, check badge in the top-right corner (lay it over the cell)",
                 frame_selected});
  out.push_back({"ui/lock_veil.png",
                 128,
                 128,
                 {40, 40, 40, 40},
                 "none",
                 "dark veil over a locked skin cell (same corners as ui/cell.png)",
                 lock_veil});
  out.push_back(
      {"ui/row.png", 256, 112, {44, 40, 36, 36}, "none", "task row card with an orange accent at the left", row});
  out.push_back({"ui/button_info.png", 96, 96, {}, "none", "small round blue info button", button_info});
}

}  // namespace art
