// Interface pieces (ui/*.png): glossy buttons, the panel card and its title ribbon, the progress
// bar, the lane highlights, the loss line and the toggle. Stretchable pieces list their
// nine-slice borders in the catalog; their shading runs vertically so stretching keeps it smooth.
#include <cmath>

#include "tools/artgen/catalog.h"

namespace art {

namespace {

// A glossy pill button: dark outline, a lip at the bottom, a bright face with a gloss band.
void button(Canvas& cv, int w, int h, int top, int bottom, float radius) {
  C t = rgb(top), b = rgb(bottom), edge = shade(b, 0.55f);
  // Coordinates grow downwards. At 180 by 112 the outline ends at y 108, which leaves room below
  // for the shadow's 3 pixel drop.
  Sdf outer = rbox(2, 2, w - 2.0f, h - 4.0f, radius);
  shadow(cv, outer, V{0, 3}, 4, 0.25f);
  cv.fill(outer, edge);
  Sdf lip = rbox(4.5f, 4.5f, w - 4.5f, h - 6.5f, radius - 2.5f);
  cv.fill(lip, shade(b, 0.8f));
  // Same top and sides as the lip but 7.5 pixels shorter, so the darker lip shows only along the
  // bottom. Fill order matters: each layer covers the one before.
  Sdf face = rbox(4.5f, 4.5f, w - 4.5f, h - 14.0f, radius - 2.5f);
  cv.fill(face, vgrad3(4, shade(t, 1.15f), h * 0.45f, t, h - 14.0f, b));
  // A negative distance means inside, so this half-plane keeps only the part of the inset face
  // above 0.42 of the height (y 47 for 112).
  Sdf band = intersect(grow(face, -4), [h](V p) { return p.y - h * 0.42f; });
  cv.fill(band, vgrad(6, white(0.55f), h * 0.42f, white(0.12f)), Blend::Over, 2);
  // With radius 44 and height 112 the glint sits near (31, 27), inside the 52 pixel left border,
  // so stretching does not smear it.
  cv.fill(circle(V{radius * 0.7f, h * 0.24f}, 4), white(0.8f), Blend::Over, 2);
}

// The coordinates are fixed for a 128 by 128 canvas; unlike the pill, nothing here scales with a
// size argument.
void round_button(Canvas& cv, int top, int bottom) {
  C t = rgb(top), b = rgb(bottom), edge = shade(b, 0.55f);
  Sdf outer = circle(V{64, 62}, 58);
  shadow(cv, outer, V{0, 3}, 4, 0.25f);
  cv.fill(outer, edge);
  cv.fill(circle(V{64, 62}, 55.5f), shade(b, 0.8f));
  // Raised 4 pixels and 3.5 smaller than the lip circle: the face ends at y 110 and the lip at
  // 117.5, the same 7.5 pixel lip as the pill button.
  Sdf face = circle(V{64, 58}, 52);
  cv.fill(face, vgrad(6, shade(t, 1.15f), 110, b));
  cv.fill(intersect(face, ellipse(V{64, 30}, 40, 22)), vgrad(8, white(0.55f), 52, white(0.08f)), Blend::Over, 2);
}

// The generator stays unnamed because nothing here is random; the parameter keeps the signature
// that lets the catalog below list this function directly.
void panel(Canvas& cv, Rng&) {
  // The margin is 14 above but 22 below, because the shadow falls 6 pixels. The rounded corners
  // end 58 pixels in, within the 80 pixel borders.
  Sdf card = rbox(18, 14, 238, 234, 40);
  shadow(cv, card, V{0, 6}, 18, 0.3f);
  cv.fill(card, rgb(0xc9b9a3));
  Sdf inner = grow(card, -4);
  cv.fill(inner, vgrad(14, rgb(0xfffdf8), 234, rgb(0xf6efe3)));
  // The half-plane limits the bright rim to y below 90, so only the upper edge catches light.
  cv.fill(intersect(outline(grow(card, -7), 1.2f), [](V p) { return p.y - 90; }), white(0.9f), Blend::Over, 1.5f);
}

void cell(Canvas& cv, Rng&) {
  Sdf c = rbox(4, 4, 156, 124, 26);
  // A copy 3 pixels lower, painted first; the cell then hides all but a thin ledge under its
  // bottom edge.
  cv.fill(moved(c, V{0, 3}), rgb(0xb8c8e0, 0.8f), Blend::Over, 3);
  cv.fill(c, vgrad(4, rgb(0xeef5ff), 124, rgb(0xdde9f8)));
  cv.fill(outline(grow(c, -1), 1.2f), rgb(0xb0c2de));
}

void ribbon(Canvas& cv, Rng&) {
  // Tails behind, then the band with a soft wave, then a highlight.
  C red = rgb(0xf2455e), dark = rgb(0xa81c36);
  for (int side : {-1, 1}) {
    float x = side < 0 ? 0 : 480;
    float in = side < 0 ? 60 : 420;
    // The fifth point cuts the swallowtail notch 26 pixels inwards: x 26 on the left, 454 on the
    // right.
    Sdf tail = polygon({{x, 40}, {in, 40}, {in, 108}, {x, 108}, {x + side * -26.0f, 74}});
    if (side > 0) tail = polygon({{in, 40}, {x, 40}, {x - 26.0f, 74}, {x, 108}, {in, 108}});
    cv.fill(grow(tail, 2), shade(dark, 0.7f));
    cv.fill(tail, vgrad(40, rgb(0xd92f4a), 108, dark));
    // The fold reaches 30 pixels towards the middle, to x 90 or 390. The band is painted later and
    // covers it down to y 96, so only its lower part shows.
    Sdf fold = polygon({{in, 92}, {in + side * -30.0f, 108}, {in, 108}});
    cv.fill(fold, shade(dark, 0.6f));
  }
  // Starts at x 44 while the left tail runs to 60, so the overlap hides the joint; the right side
  // mirrors this.
  Sdf band = rbox(44, 10, 436, 96, 14);
  shadow(cv, band, V{0, 4}, 8, 0.25f);
  cv.fill(band, shade(dark, 0.75f));
  cv.fill(grow(band, -3), vgrad3(10, rgb(0xff7d8c), 48, red, 96, rgb(0xd42c47)));
  cv.fill(intersect(grow(band, -7), [](V p) { return p.y - 44; }), vgrad(12, white(0.45f), 44, white(0.05f)),
          Blend::Over, 2);
  cv.fill(intersect(outline(grow(band, -10), 1.2f), [](V) { return -1.0f; }), rgb(0xffc2c9, 0.5f), Blend::Over, 1.5f);
}

void bar_track(Canvas& cv, Rng&) {
  // The radius equals half the height, giving semicircular ends that finish at x 28, exactly the
  // nine-slice border.
  Sdf t = rbox(1, 1, 399, 55, 27);
  cv.fill(t, rgb(0x2a2f4a, 0.55f));
  cv.fill(grow(t, -3), vgrad(4, rgb(0x1a1f33, 0.55f), 52, rgb(0x3a4160, 0.45f)));
  // The half-plane is reversed here: it keeps y above 30, so light on the lower rim makes the
  // track look sunken.
  cv.fill(intersect(outline(grow(t, -1), 1), [](V p) { return 30 - p.y; }), white(0.35f));
}

void bar_fill(Canvas& cv, Rng&) {
  // Inset 3 pixels further than the track on every side, with the radius reduced to match; its
  // round ends also finish at x 28.
  Sdf f = rbox(4, 4, 396, 52, 24);
  cv.fill(f, rgb(0x0f7a2e));
  cv.fill(grow(f, -2.5f), vgrad3(6, rgb(0xb6ff7a), 26, rgb(0x4fdc3a), 50, rgb(0x1fa82e)));
  cv.fill(intersect(grow(f, -6), [](V p) { return p.y - 24; }), vgrad(8, white(0.6f), 24, white(0.1f)), Blend::Over, 2);
}

// A column of light along a lane: brightest at the foot, soft at the sides.
void lane_column(Canvas& cv, C colour, float edge_boost) {
  cv.flood([=](V p) {
    // 88 is half the 176 pixel width, and the 1024 below is the full height, so both must change
    // with the catalog size.
    float x = std::fabs(p.x - 88) / 88;  // 0 centre … 1 side
    float side = 1 - smooth(0.55f, 1.0f, x);
    // The power holds the light near the foot: the centre alpha is 0.18 at the top, about 0.39
    // halfway down and 0.8 at the foot.
    float up = std::pow(clamp01(p.y / 1024), 1.6f);
    // The rim peaks at x 0.92, about 7 pixels from the side, and returns to zero at the edge
    // itself. A zero boost removes it.
    float rim = edge_boost * smooth(0.7f, 0.92f, x) * (1 - smooth(0.92f, 1.0f, x));
    return with_alpha(colour, clamp01((0.18f + 0.62f * up) * side + rim * (0.3f + 0.7f * up)));
  });
}

void loss_line(Canvas& cv, Rng&) {
  // The glow goes first so that the dashes stay crisp on top of it.
  cv.fill([](V p) { return std::fabs(p.y - 20) - 3; }, rgb(0xff3b4e, 0.45f), Blend::Over, 16);
  cv.fill(
      [](V p) {
        // Each 54 pixel period holds a 36 pixel dash with 9 pixels of gap on both sides. The 1080
        // pixel width fits exactly 20 periods, so no dash is cut at the ends.
        float u = std::fmod(p.x, 54.0f);
        return std::max(std::fabs(u - 27) - 18, std::fabs(p.y - 20) - 4.5f);
      },
      rgb(0xff4d5e), Blend::Over, 1.5f);
  // The gloss uses the same period, is 2 pixels shorter at each end of a dash and sits 1.5 pixels
  // above its middle.
  cv.fill([](V p) { return std::max(std::fabs(std::fmod(p.x, 54.0f) - 27) - 16, std::fabs(p.y - 18.5f) - 1.2f); },
          white(0.6f), Blend::Over, 1.2f);
}

void toggle_box(Canvas& cv, Rng&) {
  Sdf b = rbox(4, 4, 68, 68, 16);
  shadow(cv, b, V{0, 2}, 3, 0.2f);
  cv.fill(b, rgb(0x8a99b3));
  cv.fill(grow(b, -3), vgrad(6, rgb(0xe4ebf5), 66, rgb(0xffffff)));
}

void toggle_tick(Canvas& cv, Rng&) {
  // The six corners trace both arms of the tick; growing by 2.5 thickens it and rounds its outer
  // corners, still inside the 72 pixel canvas.
  Sdf tick = grow(polygon({{12, 38}, {22, 28}, {31, 38}, {56, 12}, {66, 22}, {31, 58}}), 2.5f);
  emblem(cv, tick, Box{8, 8, 66, 62}, Look{rgb(0x8cff8a), rgb(0x19b43c), rgb(0x0a5a1e), 2.5f, 0.45f, 0.25f});
}

}  // namespace

// Appends entries without painting anything: each one carries its painter to be called later. The
// painters hold fixed coordinates, so a size or border changed here needs the matching change
// there.
void add_ui_art(std::vector<Asset>& out) {
  struct Tone {
    const char* name;
    int top, bottom;
  };
  const Tone tones[] = {{"green", 0x6ee84f, 0x1fa83a},
                        {"orange", 0xffc247, 0xf27a00},
                        {"blue", 0x5fc4ff, 0x1a6fe0},
                        {"red", 0xff7b6b, 0xdc2440},
                        {"grey", 0xd3d9e3, 0x8e98a8}};
  for (const Tone& t : tones) {
    // Copied so that the painter captures plain values; it outlives the loop and the local table
    // that the reference points into.
    int top = t.top, bottom = t.bottom;
    out.push_back({std::string("ui/button_") + t.name + ".png",
                   180,
                   112,
                   {52, 58, 52, 48},
                   "none",
                   std::string(t.name) + " glossy button, stretch with the nine-slice",
                   [top, bottom](Canvas& cv, Rng&) { button(cv, 180, 112, top, bottom, 44); }});
  }
  out.push_back({"ui/button_round_blue.png",
                 128,
                 128,
                 {},
                 "none",
                 "round blue button under an icon (pause, settings)",
                 [](Canvas& cv, Rng&) { round_button(cv, 0x5fc4ff, 0x1a6fe0); }});
  out.push_back({"ui/button_round_orange.png",
                 128,
                 128,
                 {},
                 "none",
                 "round orange button under a prop icon",
                 [](Canvas& cv, Rng&) { round_button(cv, 0xffc247, 0xf27a00); }});
  out.push_back(
      {"ui/panel.png", 256, 256, {80, 80, 80, 80}, "none", "panel card with soft shadow (dialogs, screens)", panel});
  out.push_back(
      {"ui/cell.png", 160, 128, {40, 40, 40, 40}, "none", "list cell / inner card (shop, tasks, skins)", cell});
  // The 120 pixel side borders hold the tails and the folds, which end at x 90, so only the plain
  // band stretches.
  out.push_back({"ui/ribbon.png",
                 480,
                 120,
                 {120, 0, 120, 0},
                 "none",
                 "title ribbon over a panel (stretch sideways only)",
                 ribbon});
  out.push_back({"ui/bar_track.png",
                 400,
                 56,
                 {28, 0, 28, 0},
                 "none",
                 "progress bar track (loading \"jzjdt\" back, task bars)",
                 bar_track});
  out.push_back({"ui/bar_fill.png",
                 400,
                 56,
                 {28, 0, 28, 0},
                 "none",
                 "progress bar fill (horizontal fill amount or stretched)",
                 bar_fill});
  // Painted pure white so that a tint can give it any colour; only the alpha carries the shape.
  out.push_back({"ui/lane_glow.png",
                 176,
                 1024,
                 {},
                 "any (white)",
                 "lane highlight column, stretch to the lane height",
                 [](Canvas& cv, Rng&) {
                   lane_column(cv, C{1, 1, 1, 1}, 0.0f);
                 }});
  out.push_back({"ui/lane_warn.png",
                 176,
                 1024,
                 {},
                 "none (painted white with the fade alpha)",
                 "blocked-lane warning strip \"jg\" of a lane: red column with bright edges",
                 [](Canvas& cv, Rng&) { lane_column(cv, rgb(0xff3047), 0.9f); }});
  out.push_back({"ui/loss_line.png",
                 1080,
                 40,
                 {},
                 "none",
                 "loss line across the board, dashed red with a glow (full width)",
                 loss_line});
  out.push_back({"ui/toggle_box.png", 72, 72, {}, "none", "toggle box (agreement \"qykg\", settings)", toggle_box});
  out.push_back(
      {"ui/toggle_tick.png", 72, 72, {}, "none", "toggle tick, the checkmark child shown while on", toggle_tick});
}

}  // namespace art
