// Block art: the tintable base ("fktp", painted with the rank colour), the tintable inner face
// ("zztp", painted with the second colour) and the grey brick that covers stone cells.
#include <cmath>

#include "tools/artgen/catalog.h"

namespace art {

namespace {

constexpr int kBlock = 170;  // sits on the 184 × 180 board lattice with a small gap

Sdf block_outline() {
  return rbox(1, 1, kBlock - 1, kBlock - 1, 34);
}
// The raised face inside the rim; the rim is thicker at the bottom, like the lip of a tile.
Sdf block_face() {
  return rbox(11, 9, kBlock - 11, kBlock - 21, 26);
}

C grey(float v, float a = 1) {
  return C{v, v, v, a};
}

void paint_base(Canvas& cv, Rng&) {
  Sdf body = block_outline();
  cv.fill(body, grey(0.58f));  // the dark edge that separates neighbours
  Sdf inner = grow(body, -2.5f);
  cv.fill(inner, vgrad3(0, grey(1.0f), 100, grey(0.88f), kBlock, grey(0.66f)));
  // Rim light along the upper edge.
  Sdf rim = intersect(outline(grow(body, -5), 1.6f), [](V p) { return p.y - 70; });
  cv.fill(rim, vgrad(0, grey(1, 0.9f), 70, grey(1, 0)), Blend::Over, 1.5f);
  // Shade under the face so it reads as raised.
  cv.fill(moved(block_face(), V{0, 5}), grey(0.45f, 0.45f), Blend::Atop, 8);
}

void paint_face(Canvas& cv, Rng&) {
  Sdf face = block_face();
  cv.fill(face, vgrad3(9, grey(1.0f), 90, grey(0.95f), kBlock - 21, grey(0.80f)));
  // Soft inner shade along the bottom of the face.
  Sdf low = intersect(face, [](V p) { return 120 - p.y; });
  cv.fill(low, vgrad(120, grey(0.7f, 0), kBlock - 21, grey(0.7f, 0.5f)), Blend::Atop, 2);
}

void paint_brick(Canvas& cv, Rng& rng) {
  Sdf body = block_outline();
  cv.fill(body, rgb(0x4a4e5a));
  Sdf inner = grow(body, -3);
  cv.fill(inner, rgb(0x626774));  // mortar
  // Three courses of bricks, the middle one offset by half a brick.
  const float rows[4] = {5, 58, 111, 165};
  for (int r = 0; r < 3; ++r) {
    std::vector<float> cuts = r == 1 ? std::vector<float>{4, 46, 124, 166} : std::vector<float>{4, 85, 166};
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
      float x0 = cuts[i] + 2.5f, x1 = cuts[i + 1] - 2.5f, y0 = rows[r] + 2.5f, y1 = rows[r + 1] - 2.5f;
      Sdf brick = intersect(rbox(x0, y0, x1, y1, 9), grow(body, -6));
      float k = rng.range(0.93f, 1.07f);
      C top = shade(rgb(0xb4b8c3), k), bottom = shade(rgb(0x8d919d), k);
      cv.fill(brick, vgrad(y0, top, y1, bottom));
      // Bevel: light top edge, dark bottom edge.
      cv.fill(intersect(outline(grow(brick, -1.5f), 1.2f), [y0](V p) { return p.y - (y0 + 10); }), C{1, 1, 1, 0.45f},
              Blend::Atop, 1.5f);
      cv.fill(intersect(outline(grow(brick, -1.5f), 1.4f), [y1](V p) { return (y1 - 10) - p.y; }),
              C{0.15f, 0.15f, 0.2f, 0.35f}, Blend::Atop, 1.5f);
      // Pits and flecks of the stone.
      for (int s = 0; s < 7; ++s) {
        V c{rng.range(x0 + 8, x1 - 8), rng.range(y0 + 8, y1 - 8)};
        float rad = rng.range(1.2f, 3.2f);
        cv.fill(intersect(circle(c, rad), brick), C{0.25f, 0.26f, 0.32f, rng.range(0.18f, 0.35f)});
        cv.fill(intersect(circle(V{c.x, c.y + 1.2f}, rad * 0.8f), brick), C{1, 1, 1, 0.12f}, Blend::Atop);
      }
    }
  }
  // A faint sheen over the whole cover.
  gloss(cv, inner, Box{0, 0, kBlock, kBlock}, 0.16f);
}

}  // namespace

void add_block_art(std::vector<Asset>& out) {
  out.push_back({"ui/block_base.png",
                 kBlock,
                 kBlock,
                 {},
                 "fkys (rank colour)",
                 "block \"fktp\": rounded tile with rim and lip, greyscale so the rank colour tints it",
                 paint_base});
  out.push_back({"ui/block_face.png",
                 kBlock,
                 kBlock,
                 {},
                 "zzys (second colour, alpha 0.784)",
                 "block \"zztp\": the raised inner face over the base, same size and centre",
                 paint_face});
  out.push_back({"ui/block_brick.png",
                 kBlock,
                 kBlock,
                 {},
                 "none",
                 "grey brick \"zk\": stone cover of a grey cell, drawn in its own colours",
                 paint_brick});
}

}  // namespace art
