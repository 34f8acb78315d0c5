// Effect particles (fx/*.png): white sprites that particle systems tint by their colour over
// life, so one picture serves merges, pickups, bricks and explosions alike.
#include <cmath>

#include "tools/artgen/catalog.h"

namespace art {

namespace {

// Paints six small particle sprites in white and pale greys, which leaves the colour to the tint,
// and lists them for the catalog. The painters use fixed pixel coordinates that must agree with
// the sizes given in add_fx_art; this dot, for example, is centred on 32 in a 64 × 64 picture. Its
// alpha falls off as a bell curve and is faded to exactly zero at the radius, so no square edge
// shows. Only the smoke draws on the random stream.
void soft_dot(Canvas& cv, Rng&) {
  cv.flood([](V p) {
    float r = len(p - V{32, 32}) / 32;
    return white(std::exp(-r * r * 4.5f) * (1 - smooth(0.85f, 1.0f, r)));
  });
}

void sparkle(Canvas& cv, Rng&) {
  V c{32, 32};
  // The very wide edge ramp turns this disc into a glow behind the two stars.
  cv.fill(circle(c, 14), white(0.5f), Blend::Over, 22);
  cv.fill(star(c, 31, 4.5f, 4, 0), white(1), Blend::Over, 1.5f);
  cv.fill(star(c, 16, 3.5f, 4, 45), white(0.8f), Blend::Over, 1.5f);
}

void spark(Canvas& cv, Rng&) {
  cv.fill(capsule(V{10, 12}, V{54, 12}, 3), white(0.45f), Blend::Over, 8);
  cv.fill(
      [](V p) {
        // A streak: thin at the tail, round at the head.
        float t = clamp01((p.x - 6) / 50);
        // The radius depends on the pixel's x, so the capsule is rebuilt per pixel: 0.8 at x = 6,
        // 2.4 at x = 31.
        return capsule(V{6, 12}, V{54, 12}, 0.8f + 3.2f * t)(p);
      },
      [](V p) { return white(0.3f + 0.7f * clamp01((p.x - 6) / 48)); }, Blend::Over, 1.5f);
}

// Seven overlapping puffs. Centres stay within x 32 to 64 and radii below 26, so the discs keep at
// least 6 pixels from the sides for their soft edge. The order of the rng calls fixes the picture;
// an added call changes what follows it.
void smoke(Canvas& cv, Rng& rng) {
  for (int i = 0; i < 7; ++i) {
    V c{48 + rng.range(-16, 16), 50 + rng.range(-14, 14)};
    float r = rng.range(16, 26);
    cv.fill(circle(c, r),
            radial(V{c.x - r * 0.3f, c.y - r * 0.3f}, r * 1.6f, white(0.75f), C{0.82f, 0.82f, 0.86f, 0.5f}),
            Blend::Over, 12);
  }
}

void ring_fx(Canvas& cv, Rng&) {
  cv.fill(ring(V{48, 48}, 38, 3), white(0.5f), Blend::Over, 10);
  cv.fill(ring(V{48, 48}, 38, 2.5f), white(1), Blend::Over, 1.5f);
}

void shard(Canvas& cv, Rng&) {
  // The two facets below meet at (30, 26) and are clipped to this outline; what they leave
  // uncovered keeps the middle tone.
  Sdf s = polygon({{8, 30}, {26, 4}, {42, 16}, {34, 44}});
  cv.fill(s, C{0.92f, 0.92f, 0.95f, 1});
  cv.fill(intersect(s, polygon({{8, 30}, {26, 4}, {30, 26}})), white(1));
  cv.fill(intersect(s, polygon({{30, 26}, {42, 16}, {34, 44}})), C{0.7f, 0.72f, 0.78f, 1});
}

}  // namespace

void add_fx_art(std::vector<Asset>& out) {
  const std::string tint = "particle colour (white)";
  out.push_back({"fx/dot.png", 64, 64, {}, tint, "soft round dot: glows, merge bursts, trails", soft_dot});
  out.push_back({"fx/star.png", 64, 64, {}, tint, "four-point sparkle: rewards, diamond and coin pickups", sparkle});
  out.push_back(
      {"fx/spark.png", 64, 24, {}, tint, "streak spark pointing right: explosions, merge-prop blasts", spark});
  out.push_back({"fx/smoke.png", 96, 96, {}, tint, "smoke puff: brick clearing, bomb, panel openings", smoke});
  out.push_back({"fx/ring.png", 96, 96, {}, tint, "ring wave: merges, freeze and speed-up pickups", ring_fx});
  out.push_back({"fx/shard.png", 48, 48, {}, tint, "faceted shard: breaking bricks and ice", shard});
}

}  // namespace art
