// Mark badges (ui/mark_*.png): block-sized overlays drawn over a block's face in place of its
// skin picture. The number stays readable in the middle, so each motif sits in the top-right
// corner, except the bomb, which replaces the number and holds the countdown text "zdwz".
#include <cmath>

#include "tools/artgen/catalog.h"
#include "tools/artgen/symbols.h"

namespace art {

namespace {

constexpr int kSize = 170;
const V kCorner{137, 34};  // centre of the corner emblem
Sdf face() {
  return rbox(11, 9, 159, 149, 26);
}

void lock(Canvas& cv, Rng&) {
  // A steel frame around the face tells at a glance that the block is held.
  Sdf frame = subtract(rbox(3, 3, 167, 167, 32), rbox(15, 13, 155, 145, 22));
  shadow(cv, frame, V{0, 2}, 4, 0.25f);
  cv.fill(frame, vgrad(3, rgb(0xe9edf5), 167, rgb(0x7d8598)));
  cv.fill(outline(frame, 0.8f), rgb(0x3d4455, 0.8f));
  for (V r : {V{22, 20}, V{148, 20}, V{22, 150}, V{148, 150}}) {
    cv.fill(circle(r, 4.2f), rgb(0x59607a));
    cv.fill(circle(V{r.x - 1, r.y - 1}, 2), C{1, 1, 1, 0.8f});
  }
  draw_padlock(cv, V{134, 34}, 34, rgb(0xffd95a), rgb(0xe49400));
}

void diamond(Canvas& cv, Rng&) {
  draw_gem(cv, kCorner, 30);
}
void coin(Canvas& cv, Rng&) {
  draw_coin(cv, kCorner, 28);
}

void freeze(Canvas& cv, Rng& rng) {
  // Ice over the whole face: a pale sheet, frosted edges, a few cracks of light.
  Sdf ice = rbox(3, 3, 167, 167, 32);
  cv.fill(ice, vgrad(3, C{0.85f, 0.97f, 1, 0.55f}, 167, C{0.6f, 0.85f, 1, 0.4f}));
  cv.fill(outline(grow(ice, -4), 4.5f), C{1, 1, 1, 0.75f}, Blend::Over, 6);
  for (int i = 0; i < 5; ++i) {
    V a{rng.range(20, 150), rng.range(20, 150)};
    V b = a + rot(V{rng.range(14, 30), 0}, rng.range(0, 360));
    cv.fill(intersect(capsule(a, b, 1.1f), grow(ice, -8)), C{1, 1, 1, 0.6f}, Blend::Over, 1.2f);
  }
  cv.fill(intersect(ice, [](V p) { return std::fabs(p.x + p.y * 0.8f - 120) - 9; }), C{1, 1, 1, 0.25f}, Blend::Over, 3);
  cv.fill(intersect(ice, [](V p) { return std::fabs(p.x + p.y * 0.8f - 150) - 4; }), C{1, 1, 1, 0.2f}, Blend::Over, 3);
  draw_snowflake(cv, kCorner, 30);
}

void speed(Canvas& cv, Rng&) {
  // Speed lines trailing from the bolt.
  for (int i = 0; i < 3; ++i) {
    float y = 60.0f + i * 12;
    cv.fill(intersect(capsule(V{104 - i * 6.0f, y - 26}, V{72 - i * 6.0f, y - 26}, 2.4f), face()), C{1, 1, 1, 0.55f},
            Blend::Over, 1.5f);
  }
  draw_lightning(cv, kCorner, 31);
}

void bomb(Canvas& cv, Rng&) {
  draw_bomb(cv, V{82, 92}, 54);
}

}  // namespace

void add_badge_art(std::vector<Asset>& out) {
  const std::string tint = "none";
  out.push_back(
      {"ui/mark_sd.png", kSize, kSize, {}, tint, "lock mark badge \"sd\": steel frame and padlock, block-sized", lock});
  out.push_back({"ui/mark_zs.png",
                 kSize,
                 kSize,
                 {},
                 tint,
                 "diamond mark badge \"zs\": gem in the top-right corner, block-sized",
                 diamond});
  out.push_back({"ui/mark_jb.png",
                 kSize,
                 kSize,
                 {},
                 tint,
                 "coin mark badge \"jb\": coin in the top-right corner, block-sized",
                 coin});
  out.push_back({"ui/mark_bd.png",
                 kSize,
                 kSize,
                 {},
                 tint,
                 "freeze mark badge \"bd\": ice sheet and snowflake, block-sized",
                 freeze});
  out.push_back(
      {"ui/mark_zd.png",
       kSize,
       kSize,
       {},
       tint,
       "bomb mark badge \"zd\": bomb filling the block; centre \"zdwz\" on it at (0, -7) from the centre, white text",
       bomb});
  out.push_back({"ui/mark_xl.png",
                 kSize,
                 kSize,
                 {},
                 tint,
                 "speed-up mark badge \"xl\": lightning in the top-right corner, block-sized",
                 speed});
}

}  // namespace art
