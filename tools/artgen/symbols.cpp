// Symbols: each motif is an emblem (outline, gradient, gloss) plus a few details of its own.
#include "tools/artgen/symbols.h"

#include <cmath>

namespace art {

namespace {
// Draws the reusable motifs at a given centre and size, with proportions written as fractions of
// that size so one function serves both small badges and large icons. A motif builds its
// silhouette as one distance function and hands it to emblem with a box and a Look, then paints
// its details over the result, so the order of fills is the stacking order. The bomb is the
// exception and lays its parts down by hand. The square box from box_of is the frame for emblem,
// not a clip, and some motifs reach past it.
Box box_of(V c, float r) {
  return Box{c.x - r, c.y - r, c.x + r, c.y + r};
}
}  // namespace

// The gloss comes last so that it runs over both the rim and the star. With r = 50 the rim covers
// radii 34 to 40 and the star's points reach about 25.
void draw_coin(Canvas& cv, V c, float r) {
  emblem(cv, circle(c, r), box_of(c, r), Look{rgb(0xffe55c), rgb(0xf5a300), rgb(0x9a5a00), r * 0.09f, 0.0f, 0.28f});
  // Rim and embossed star.
  cv.fill(ring(c, r * 0.74f, r * 0.06f), rgb(0xd98a00, 0.9f));
  // The emboss is two copies of this star: a dark one moved down by a twentieth of r goes first,
  // and the bright one covers all but its lower edge.
  Sdf s = grow(star(c, r * 0.46f, r * 0.2f, 5), r * 0.04f);
  cv.fill(moved(s, V{0, r * 0.05f}), rgb(0xc47700, 0.8f));
  cv.fill(s, vgrad(c.y - r * 0.5f, rgb(0xfff7b0), c.y + r * 0.5f, rgb(0xffc400)));
  gloss(cv, circle(c, r), box_of(c, r), 0.45f);
}

// The widest line lies 0.12 r above the centre, and draw_gem repeats that number for its facets,
// so the two must change together. The shape runs from 0.62 r above to 0.9 r below.
Sdf gem_shape(V c, float r) {
  return polygon({{c.x - r * 0.55f, c.y - r * 0.62f},
                  {c.x + r * 0.55f, c.y - r * 0.62f},
                  {c.x + r, c.y - r * 0.12f},
                  {c.x, c.y + r * 0.9f},
                  {c.x - r, c.y - r * 0.12f}});
}

void draw_gem(Canvas& cv, V c, float r) {
  Sdf g = gem_shape(c, r);
  emblem(cv, g, box_of(c, r), Look{rgb(0x9ff3ff), rgb(0x1b8fe6), rgb(0x0b3f8f), r * 0.08f, 0.0f, 0.28f});
  // Facets: a crown band and light and shade panels.
  Sdf crown = intersect(g, [c, r](V p) { return p.y - (c.y - r * 0.12f); });
  cv.fill(crown, white(0.35f));
  // The left and right panels mirror each other and meet only at the bottom point, which leaves
  // the middle wedge in the plain gradient. Lightening one and darkening the other gives the cut
  // its depth.
  Sdf left =
      intersect(g, polygon({{c.x - r, c.y - r * 0.12f}, {c.x - r * 0.3f, c.y - r * 0.12f}, {c.x, c.y + r * 0.9f}}));
  cv.fill(left, white(0.28f));
  Sdf right =
      intersect(g, polygon({{c.x + r * 0.3f, c.y - r * 0.12f}, {c.x + r, c.y - r * 0.12f}, {c.x, c.y + r * 0.9f}}));
  cv.fill(right, C{0.02f, 0.15f, 0.45f, 0.25f});
  // The rounded ends of this line would spill over the dark outline, so it is cut to the gem
  // shrunk by one pixel.
  cv.fill(intersect(grow(g, -1), capsule(V{c.x - r, c.y - r * 0.12f}, V{c.x + r, c.y - r * 0.12f}, r * 0.03f)),
          white(0.7f));
  cv.fill(star(V{c.x - r * 0.35f, c.y - r * 0.38f}, r * 0.22f, r * 0.05f, 4, 0), white(0.95f), Blend::Over, 1.2f);
}

// The caller's colours reach only the body, its outline and the keyhole; the shackle stays steel
// grey. The shackle must be painted first, because its legs run down to 0.1 s below the centre
// while the body starts 0.05 s above it and hides their ends.
void draw_padlock(Canvas& cv, V c, float s, C top, C bottom) {
  // Shackle, then body.
  Sdf shackle =
      intersect(ring(V{c.x, c.y - s * 0.2f}, s * 0.42f, s * 0.11f), [c, s](V p) { return p.y - (c.y + s * 0.1f); });
  // Straight legs start level with the ring's centre, where the arc is at its widest, so they
  // continue it downwards without a kink.
  Sdf legs = unite(capsule(V{c.x - s * 0.42f, c.y - s * 0.2f}, V{c.x - s * 0.42f, c.y + s * 0.1f}, s * 0.11f),
                   capsule(V{c.x + s * 0.42f, c.y - s * 0.2f}, V{c.x + s * 0.42f, c.y + s * 0.1f}, s * 0.11f));
  Sdf arc = unite(shackle, legs);
  emblem(cv, arc, Box{c.x - s * 0.55f, c.y - s * 0.75f, c.x + s * 0.55f, c.y + s * 0.1f},
         Look{rgb(0xf1f4fa), rgb(0x9aa3b5), rgb(0x3d4455), s * 0.06f, 0.3f, 0.25f});
  Sdf body = rbox(c.x - s * 0.68f, c.y - s * 0.05f, c.x + s * 0.68f, c.y + s * 0.85f, s * 0.2f);
  emblem(cv, body, Box{c.x - s * 0.68f, c.y - s * 0.05f, c.x + s * 0.68f, c.y + s * 0.85f},
         Look{top, bottom, shade(bottom, 0.45f), s * 0.06f, 0.4f, 0.25f});
  Sdf hole = unite(circle(V{c.x, c.y + s * 0.33f}, s * 0.13f), polygon({{c.x - s * 0.07f, c.y + s * 0.36f},
                                                                        {c.x + s * 0.07f, c.y + s * 0.36f},
                                                                        {c.x + s * 0.1f, c.y + s * 0.62f},
                                                                        {c.x - s * 0.1f, c.y + s * 0.62f}}));
  cv.fill(hole, shade(bottom, 0.35f));
}

void draw_snowflake(Canvas& cv, V c, float r) {
  // A huge distance is the neutral start for unite: the first capsule is always nearer and
  // replaces it. Collecting the parts in one shape lets the outline follow the whole flake instead
  // of crossing at the joints.
  Sdf arms = [](V) { return 1e9f; };
  for (int k = 0; k < 3; ++k) {
    V d = rot(V{0, -r}, k * 60.0f);
    arms = unite(arms, capsule(c - d, c + d, r * 0.11f));
    for (int s : {-1, 1}) {
      // The sign s flips both the position and the direction, so the twigs on the two halves of a
      // bar all point outwards. They start at 0.58 r and end about 0.81 r along the bar.
      V tip = c + d * (0.58f * s);
      V dir = d * (0.32f * s);
      arms = unite(arms, capsule(tip, tip + rot(dir, 45), r * 0.085f));
      arms = unite(arms, capsule(tip, tip + rot(dir, -45), r * 0.085f));
    }
  }
  arms = unite(arms, circle(c, r * 0.2f));
  emblem(cv, arms, box_of(c, r), Look{rgb(0xffffff), rgb(0x9fe4ff), rgb(0x1f78c8), r * 0.08f, 0.0f, 0.3f});
}

// The points follow the outline in order. The two inner ones, at -0.05 s and 0.07 s from the
// centre line, form the narrow waist between the halves of the zigzag.
Sdf lightning_shape(V c, float s) {
  return polygon({{c.x + s * 0.18f, c.y - s},
                  {c.x - s * 0.55f, c.y + s * 0.12f},
                  {c.x - s * 0.05f, c.y + s * 0.12f},
                  {c.x - s * 0.22f, c.y + s},
                  {c.x + s * 0.58f, c.y - s * 0.2f},
                  {c.x + s * 0.07f, c.y - s * 0.2f}});
}

void draw_lightning(Canvas& cv, V c, float s) {
  Sdf bolt = grow(lightning_shape(c, s), s * 0.03f);
  emblem(cv, bolt, box_of(c, s), Look{rgb(0xfff6a0), rgb(0xffb000), rgb(0xb24a00), s * 0.09f, 0.4f, 0.3f});
}

// The radius r is that of the body alone. The spark's centre sits 1.24 r above the bomb's centre
// and its points reach about 1.54 r, so callers need to leave room at the top. The fuse is painted
// before the body and neck so that they hide its lower end.
void draw_bomb(Canvas& cv, V c, float r) {
  V cap{c.x + r * 0.55f, c.y - r * 0.72f};
  // Fuse: a curved cord from the cap to the spark.
  V f0 = cap, f1{cap.x + r * 0.28f, cap.y - r * 0.28f}, f2{cap.x + r * 0.2f, cap.y - r * 0.52f};
  Sdf fuse = unite(capsule(f0, f1, r * 0.07f), capsule(f1, f2, r * 0.07f));
  cv.fill(grow(fuse, r * 0.04f), rgb(0x4a2f1a));
  cv.fill(fuse, rgb(0xc9955a));
  Sdf body = circle(c, r);
  shadow(cv, body, V{0, r * 0.06f}, 6, 0.3f);
  cv.fill(grow(body, r * 0.05f), rgb(0x0e0e1e));
  cv.fill(body, radial(V{c.x - r * 0.35f, c.y - r * 0.4f}, r * 1.5f, rgb(0x5a5f7a), rgb(0x12121f)));
  // The cap point lies 0.91 r from the centre, so the neck straddles the body's edge. Its
  // direction from the centre is about 37 degrees off vertical, and the turn of 40 makes the neck
  // stand nearly square to the surface.
  Sdf neck =
      rotated(rbox(cap.x - r * 0.2f, cap.y - r * 0.14f, cap.x + r * 0.2f, cap.y + r * 0.18f, r * 0.06f), cap, 40);
  cv.fill(grow(neck, r * 0.04f), rgb(0x0e0e1e));
  cv.fill(neck, vgrad(cap.y - r * 0.2f, rgb(0x8d93ad), cap.y + r * 0.2f, rgb(0x3a3e52)));
  cv.fill(intersect(body, ellipse(V{c.x - r * 0.3f, c.y - r * 0.45f}, r * 0.42f, r * 0.26f)),
          vgrad(c.y - r * 0.7f, white(0.45f), c.y - r * 0.2f, white(0.0f)), Blend::Over, 2);
  // Spark at the end of the fuse.
  cv.fill(circle(f2, r * 0.34f), rgb(0xffb000, 0.45f), Blend::Over, r * 0.3f);
  cv.fill(star(f2, r * 0.3f, r * 0.1f, 8, 0), rgb(0xffd23a), Blend::Over, 1.2f);
  cv.fill(star(f2, r * 0.16f, r * 0.06f, 4, 45), white(1), Blend::Over, 1.2f);
}

void draw_star_badge(Canvas& cv, V c, float r) {
  // Growing the star rounds its points. The radius of 0.95 r leaves space for that, so the tips
  // end at about 1.01 r.
  Sdf s = grow(star(c, r * 0.95f, r * 0.45f, 5), r * 0.06f);
  emblem(cv, s, box_of(c, r), Look{rgb(0xfff08a), rgb(0xffa600), rgb(0xa84d00), r * 0.08f, 0.45f, 0.28f});
}

void draw_heart(Canvas& cv, V c, float s) {
  Sdf h = grow(heart(c, s * 0.92f), s * 0.04f);
  emblem(cv, h, Box{c.x - s, c.y - s * 0.9f, c.x + s, c.y + s * 0.9f},
         Look{rgb(0xff7a93), rgb(0xe3194d), rgb(0x8a0a2c), s * 0.08f, 0.5f, 0.28f});
}

}  // namespace art
