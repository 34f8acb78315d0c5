// Icons (ui/icon_*.png, 128 × 128): full-colour pictures for buttons, counters, rewards and
// messages. Glyphs meant to sit on a coloured button (pause, play) are white and tintable.
#include <cmath>

#include "tools/artgen/catalog.h"
#include "tools/artgen/symbols.h"

namespace art {

namespace {

// Paints the square icons and registers them under "ui/icon_" names. Many painters build a shape
// from distance functions, pass it to emblem with its box and a Look, and then fill details on
// top; a few hand the whole job to the shared symbol functions. Coordinates are absolute pixels
// with y growing downward, and later calls cover earlier ones, so the order of calls is the
// stacking order. No painter here uses the random stream. The helpers sound and gift each serve
// several icons through an extra argument.
constexpr int kS = 128;
const V kMid{64, 64};
// Box for shapes that fill most of the picture; emblem places its gradient and highlight by it.
Box full() {
  return Box{8, 8, 120, 120};
}

void heart_icon(Canvas& cv, Rng&) {
  draw_heart(cv, V{64, 66}, 52);
}
void coin_icon(Canvas& cv, Rng&) {
  draw_coin(cv, kMid, 50);
}
void diamond_icon(Canvas& cv, Rng&) {
  draw_gem(cv, V{64, 60}, 54);
}
void lock_icon(Canvas& cv, Rng&) {
  draw_padlock(cv, V{64, 58}, 58, rgb(0xffd95a), rgb(0xe08f00));
}

void pushup(Canvas& cv, Rng&) {
  Sdf arrow = grow(polygon({{64, 8}, {112, 56}, {84, 56}, {84, 92}, {44, 92}, {44, 56}, {16, 56}}), 3);
  emblem(cv, arrow, full(), Look{rgb(0x7dffb2), rgb(0x14b85a), rgb(0x0b5e33), 4, 0.45f, 0.28f});
  for (int i = 0; i < 3; ++i) {
    float x = 48.0f + i * 16;
    // Three streaks at x = 48, 64 and 80; the middle one runs to y = 120, the outer ones stop at
    // 115.
    cv.fill(capsule(V{x, 106}, V{x, 120 - (i == 1 ? 0 : 5.0f)}, 3.5f), rgb(0x14b85a, 0.9f), Blend::Over, 1.5f);
  }
}

void merge(Canvas& cv, Rng&) {
  // A magic wand with a star at its tip and two sparkles.
  Sdf stick = capsule(V{28, 104}, V{76, 56}, 8);
  // The box follows from the stick: its ends at x 28 and 76, widened by the radius 8, give 20 to
  // 84.
  emblem(cv, stick, Box{20, 48, 84, 112}, Look{rgb(0x8a5cff), rgb(0x3f1f9e), rgb(0x1f0c55), 3.5f, 0.3f, 0.25f});
  // The clipping capsule is wider than the stick (12 against 8), so the white tip covers its full
  // thickness without spilling over the sides.
  cv.fill(intersect(stick, capsule(V{30, 102}, V{40, 92}, 12)), white(0.95f));
  // Drawn after the stick, so that the star covers its upper end.
  draw_star_badge(cv, V{82, 46}, 36);
  cv.fill(star(V{30, 34}, 11, 2.5f, 4, 0), rgb(0xfff3a8), Blend::Over, 1.2f);
  cv.fill(star(V{112, 92}, 9, 2, 4, 0), rgb(0xfff3a8), Blend::Over, 1.2f);
}

void block_skin(Canvas& cv, Rng&) {
  // A 2 × 2 stack of little blocks in four rank colours.
  const int cols[4][2] = {{0x3ddc4f, 0x0c9b25}, {0x4fc8ff, 0x0a8fe0}, {0xffc93a, 0xf08a00}, {0xff5b7a, 0xd60f3a}};
  for (int i = 0; i < 4; ++i) {
    // The remainder picks the column and the integer division the row. For i = 3 both are 1, so
    // the block starts at (66, 66) and ends at 116; a step of 54 with blocks of 50 leaves a gap of
    // 4.
    float x = 12.0f + (i % 2) * 54, y = 12.0f + (i / 2) * 54;
    Sdf b = rbox(x, y, x + 50, y + 50, 12);
    emblem(cv, b, Box{x, y, x + 50, y + 50},
           Look{rgb(cols[i][0]), rgb(cols[i][1]), shade(rgb(cols[i][1]), 0.5f), 2.5f, 0.45f, 0.22f});
  }
}

void theme_skin(Canvas& cv, Rng&) {
  // A framed landscape: sky, sun, hills.
  Sdf frame = rbox(8, 16, 120, 112, 14);
  emblem(cv, frame, Box{8, 16, 120, 112}, Look{rgb(0xffffff), rgb(0xd9e2f0), rgb(0x5a6a88), 3, 0, 0.25f});
  Sdf pic = rbox(17, 25, 111, 103, 8);
  cv.fill(pic, vgrad(25, rgb(0x58c3ff), 103, rgb(0xbdeaff)));
  cv.fill(intersect(pic, circle(V{88, 48}, 11)), rgb(0xffd84a), Blend::Over, 1.2f);
  // Negative, so inside, where y lies below the wave, which swings between 74 and 94. The second
  // hill is painted later and therefore stands in front.
  cv.fill(intersect(pic, [](V p) { return 84 + 10 * std::sin(p.x * 0.09f) - p.y; }), rgb(0x5fcf6a));
  cv.fill(intersect(pic, [](V p) { return 94 + 6 * std::sin(p.x * 0.07f + 2) - p.y; }), rgb(0x35a752));
  gloss(cv, pic, Box{17, 25, 111, 103}, 0.25f);
}

// A circle whose radius changes with the angle. The cosine of eight times the angle peaks eight
// times per turn, and the smooth step flattens it into teeth: for r = 52 the radius goes from
// about 42.6 in the gaps to 51 on the teeth. The lambda copies c and r because it outlives this
// call.
Sdf gear_shape(V c, float r) {
  return [=](V p) {
    V q = p - c;
    float a = std::atan2(q.y, q.x);
    float teeth = 8;
    float t = std::cos(a * teeth);
    float rr = r * 0.82f + r * 0.16f * smooth(-0.25f, 0.35f, t);
    return len(q) - rr;
  };
}

void settings(Canvas& cv, Rng&) {
  Sdf g = subtract(gear_shape(kMid, 52), circle(kMid, 17));
  emblem(cv, g, full(), Look{rgb(0xbfd2ea), rgb(0x6a82a6), rgb(0x2f3d57), 3.5f, 0.4f, 0.28f});
  // Traces the rim of the hole, centred on the same radius of 17 as the cut above.
  cv.fill(ring(kMid, 17, 2.2f), rgb(0x2f3d57, 0.8f));
}

Sdf speaker() {
  return grow(polygon({{16, 48}, {38, 48}, {64, 24}, {64, 104}, {38, 80}, {16, 80}}), 3);
}

// Both states share the same speaker, so the icon does not jump when the setting is toggled; only
// the mark at its right differs.
void sound(Canvas& cv, bool on) {
  emblem(cv, speaker(), Box{12, 20, 68, 108}, Look{rgb(0xffffff), rgb(0xcfe0f5), rgb(0x2b4a7a), 4, 0.0f, 0.28f});
  if (on) {
    for (int i = 0; i < 2; ++i) {
      float r = 24.0f + i * 18;
      // Keeps the part of the ring right of x = 76, clear of the speaker, whose cone ends near 67.
      // The radii are 24 and 42 around x = 60.
      Sdf wave = intersect(ring(V{60, 64}, r, 4.5f), [](V p) { return 76 - p.x; });
      emblem(cv, wave, Box{76, 64 - r, 60 + r, 64 + r}, Look{rgb(0xffffff), rgb(0xcfe0f5), rgb(0x2b4a7a), 3, 0, 0.2f});
    }
  } else {
    // The bars are united before drawing so that one outline runs round the cross instead of
    // cutting through its middle.
    Sdf x = unite(capsule(V{80, 48}, V{112, 80}, 6), capsule(V{112, 48}, V{80, 80}, 6));
    emblem(cv, x, Box{74, 42, 118, 86}, Look{rgb(0xff7a7a), rgb(0xe0203a), rgb(0x7a0a1c), 3, 0.3f, 0.2f});
  }
}
void sound_on(Canvas& cv, Rng&) {
  sound(cv, true);
}
void sound_off(Canvas& cv, Rng&) {
  sound(cv, false);
}

void pause_glyph(Canvas& cv, Rng&) {
  Sdf bars = unite(rbox(30, 22, 54, 106, 9), rbox(74, 22, 98, 106, 9));
  // The shadow has to come first, or it would darken the white bars.
  shadow(cv, bars, V{0, 4}, 5, 0.3f);
  cv.fill(bars, white(1));
}

void play_glyph(Canvas& cv, Rng&) {
  Sdf tri = grow(polygon({{40, 26}, {102, 64}, {40, 102}}), 7);
  shadow(cv, tri, V{0, 4}, 5, 0.3f);
  cv.fill(tri, white(1));
}

void close_icon(Canvas& cv, Rng&) {
  Sdf disc = circle(kMid, 54);
  emblem(cv, disc, full(), Look{rgb(0xff7d6b), rgb(0xe0283a), rgb(0x8a1020), 4, 0.4f, 0.28f});
  Sdf x = unite(capsule(V{42, 42}, V{86, 86}, 9), capsule(V{86, 42}, V{42, 86}, 9));
  shadow(cv, x, V{0, 3}, 3, 0.3f);
  cv.fill(x, white(1));
}

void trophy(Canvas& cv, Rng&) {
  Sdf handles = unite(ring(V{30, 46}, 15, 5), ring(V{98, 46}, 15, 5));
  // Keeps the circle below y = 26 as the bowl, which reaches down to 74. The stem starts at 70, so
  // the parts overlap and leave no gap.
  Sdf cup = intersect(circle(V{64, 30}, 44), [](V p) { return 26 - p.y; });
  cup = unite(cup, rbox(26, 14, 102, 34, 6));
  Sdf stem = rbox(56, 70, 72, 94, 3);
  Sdf base = unite(rbox(40, 92, 88, 104, 4), rbox(32, 102, 96, 116, 6));
  Look gold{rgb(0xfff07a), rgb(0xf0a000), rgb(0x8a4a00), 3.5f, 0.45f, 0.28f};
  // One united shape gets a single outline and one gradient over the whole trophy; separate
  // emblems would show seams between the parts.
  emblem(cv, unite(unite(handles, cup), unite(stem, base)), Box{14, 14, 114, 116}, gold);
  cv.fill(star(V{64, 44}, 15, 6.5f, 5), rgb(0xffffff, 0.9f), Blend::Over, 1.2f);
}

// Draws one box in either state. The colour indexes the five tone pairs unchecked, so it must be 0
// to 4.
void gift(Canvas& cv, int colour, bool open) {
  const int tones[5][2] = {
      {0xff6f8a, 0xd9204a}, {0xffb24f, 0xe56f00}, {0x6ee07a, 0x1f9e3a}, {0x66c6ff, 0x1a74d6}, {0xc08aff, 0x7a3fd6}};
  C top = rgb(tones[colour][0]), bottom = rgb(tones[colour][1]), line = shade(bottom, 0.5f);
  Look box_look{top, bottom, line, 3.5f, 0.35f, 0.28f};
  // The shadow is 0 because the ribbon pieces lie flat on the box and lid.
  Look ribbon{rgb(0xfff5b0), rgb(0xffc21a), rgb(0x9a5a00), 2.5f, 0.3f, 0};
  if (open) {
    // Light pouring out, then the box, then the lid tipped back above it.
    cv.fill(polygon({{30, 60}, {98, 60}, {124, 4}, {4, 4}}), rgb(0xfff6b0, 0.5f), Blend::Over, 16);
    for (V s : {V{38, 24}, V{92, 18}, V{66, 10}}) cv.fill(star(s, 9, 2, 4, 0), rgb(0xffffff), Blend::Over, 1.2f);
  }
  // Painted after the light, whose lower edge is also at y = 60, so the rays seem to rise from
  // inside the box.
  Sdf body = rbox(20, 60, 108, 118, 8);
  emblem(cv, body, Box{20, 60, 108, 118}, box_look);
  emblem(cv, rbox(56, 60, 72, 118, 2), Box{56, 60, 72, 118}, ribbon);
  if (open) {
    // The lid and its ribbon are turned by the same angle about the same point, (20, 56). Change
    // both together, or the ribbon slides off the lid.
    Sdf lid = rotated(rbox(12, 36, 104, 56, 7), V{20, 56}, -24);
    emblem(cv, lid, Box{10, 0, 104, 56}, box_look);
    emblem(cv, rotated(rbox(50, 36, 66, 56, 2), V{20, 56}, -24), Box{40, 10, 70, 56}, ribbon);
  } else {
    // The lid sticks out 8 pixels on each side of the body and overlaps its top by 6, from y 60 to
    // 66.
    Sdf lid = rbox(12, 42, 116, 66, 8);
    emblem(cv, lid, Box{12, 42, 116, 66}, box_look);
    emblem(cv, rbox(56, 42, 72, 66, 2), Box{56, 42, 72, 66}, ribbon);
    // The loops mirror each other about x = 64: centres 14 pixels to either side and opposite
    // angles. The knot is drawn last to cover the place where they meet.
    Sdf bow =
        unite(rotated(ellipse(V{50, 30}, 16, 10), V{50, 30}, 25), rotated(ellipse(V{78, 30}, 16, 10), V{78, 30}, -25));
    emblem(cv, bow, Box{34, 18, 94, 44}, ribbon);
    emblem(cv, circle(V{64, 38}, 7), Box{57, 31, 71, 45}, ribbon);
  }
}

void calendar(Canvas& cv, Rng&) {
  Sdf page = rbox(12, 20, 116, 118, 14);
  emblem(cv, page, Box{12, 20, 116, 118}, Look{rgb(0xffffff), rgb(0xe3e9f2), rgb(0x44506a), 3.5f, 0, 0.28f});
  // Cutting the header out of the page shape lets it follow the rounded upper corners.
  Sdf head = intersect(page, [](V p) { return p.y - 46; });
  cv.fill(head, vgrad(20, rgb(0xff6b6b), 46, rgb(0xe0303a)));
  for (float x : {40.0f, 88.0f}) {
    // Each binding ring is a dark bar with a lighter one inset by 3 pixels, which leaves a dark
    // border.
    cv.fill(rbox(x - 6, 8, x + 6, 32, 6), rgb(0x44506a));
    cv.fill(rbox(x - 3, 11, x + 3, 29, 3), rgb(0xc9d2e0));
  }
  Sdf tick = grow(polygon({{38, 82}, {50, 70}, {60, 80}, {86, 54}, {98, 66}, {60, 104}}), 2);
  emblem(cv, tick, Box{36, 52, 100, 106}, Look{rgb(0x7cf08a), rgb(0x18a83a), rgb(0x0a5a1e), 2.5f, 0.3f, 0});
}

void shop_bag(Canvas& cv, Rng&) {
  // Only the upper part of the ring is kept. Its cut ends at y = 46 disappear behind the bag,
  // which is painted later and starts near y = 40.
  Sdf handle = intersect(ring(V{64, 44}, 22, 5), [](V p) { return p.y - 46; });
  // The handle does not go through emblem, so a copy grown by 3 pixels, painted first, serves as
  // its outline.
  cv.fill(grow(handle, 3), rgb(0x7a3a00));
  cv.fill(handle, rgb(0xffd27a));
  Sdf bag = grow(polygon({{24, 44}, {104, 44}, {112, 116}, {16, 116}}), 4);
  emblem(cv, bag, Box{14, 40, 114, 118}, Look{rgb(0xffb347), rgb(0xf06a00), rgb(0x7a3000), 3, 0.4f, 0.28f});
  cv.fill(circle(V{44, 58}, 5), rgb(0x7a3000));
  cv.fill(circle(V{84, 58}, 5), rgb(0x7a3000));
  cv.fill(grow(star(V{64, 88}, 17, 7.5f, 5), 1.5f), rgb(0xfff3b0), Blend::Over, 1.2f);
}

void check(Canvas& cv, Rng&) {
  Sdf tick = grow(polygon({{14, 66}, {32, 48}, {52, 68}, {98, 20}, {116, 38}, {52, 104}}), 4);
  emblem(cv, tick, full(), Look{rgb(0x8cff8a), rgb(0x19b43c), rgb(0x0a5a1e), 4, 0.45f, 0.28f});
}

void video(Canvas& cv, Rng&) {
  // A film-camera badge: the mark of a rewarded video.
  Sdf body = rbox(10, 34, 92, 100, 16);
  // Growing the lens by 3 pixels pushes it past x = 92 into the body, so the union below has no
  // seam.
  Sdf lens = grow(polygon({{92, 56}, {118, 42}, {118, 92}, {92, 78}}), 3);
  emblem(cv, unite(body, lens), Box{10, 34, 118, 100},
         Look{rgb(0xff8ad0), rgb(0xd6247a), rgb(0x6a0a3a), 3.5f, 0.4f, 0.28f});
  Sdf tri = grow(polygon({{40, 50}, {66, 67}, {40, 84}}), 3);
  cv.fill(tri, white(1));
}

}  // namespace

void add_icon_art(std::vector<Asset>& out) {
  // Builds the path from the short name; "heart" becomes "ui/icon_heart.png". The path also seeds
  // the image and is what find_asset looks up, so a changed name is a changed asset.
  auto add = [&out](const std::string& name, const std::string& tint, const std::string& use,
                    std::function<void(Canvas&, Rng&)> fn) {
    out.push_back({"ui/icon_" + name + ".png", kS, kS, {}, tint, use, std::move(fn)});
  };
  add("heart", "none", "hearts (hp) counter and rewards", heart_icon);
  add("pushup", "none", "push-up prop (tl): the \"tlkg\" button and its rewards", pushup);
  add("merge", "none", "merge prop (hc): the \"hckg\" button and its rewards", merge);
  add("coin", "none", "coins (jb): counters, prices, fly-ins", coin_icon);
  add("diamond", "none", "diamonds (zs): counter \"zstb\", targets, fly-ins", diamond_icon);
  add("block_skin", "none", "block-skin screen button \"fkpfkg\" and block-skin rewards", block_skin);
  add("theme_skin", "none", "theme-skin screen button \"ztpfkg\" and theme-skin rewards", theme_skin);
  add("settings", "none", "settings button \"szkg\"", settings);
  add("sound_on", "none", "sound switched on", sound_on);
  add("sound_off", "none", "sound switched off", sound_off);
  add("pause", "white glyph, tintable", "pause button \"ztkg\" (on a round button)", pause_glyph);
  add("play", "white glyph, tintable", "play / continue (on a round button)", play_glyph);
  add("close", "none", "close buttons \"gb\"/\"kg\" of panels", close_icon);
  add("trophy", "none", "leaderboard and endless best score", trophy);
  // The bound must match the number of tone pairs in gift. Each index gives two images, such as
  // "gift0_closed" and "gift0_open".
  for (int i = 0; i < 5; ++i) {
    // The index is captured by value because the painter is stored in the asset and runs long
    // after this loop has ended.
    add("gift" + std::to_string(i) + "_closed", "none", "activity box " + std::to_string(i) + " not yet opened",
        [i](Canvas& cv, Rng&) { gift(cv, i, false); });
    add("gift" + std::to_string(i) + "_open", "none", "activity box " + std::to_string(i) + " opened",
        [i](Canvas& cv, Rng&) { gift(cv, i, true); });
  }
  add("calendar", "none", "daily sign-in button \"qdkg\"", calendar);
  add("shop", "none", "shop buttons \"sdkg\"", shop_bag);
  add("lock", "none", "locked item, endless-mode lock \"wjmssd\", skin lock \"sdkg\"", lock_icon);
  add("check", "none", "chosen skin \"xz\", done task, signed day", check);
  add("video", "none", "rewarded-video badge on buttons that play an ad", video);
}

}  // namespace art
