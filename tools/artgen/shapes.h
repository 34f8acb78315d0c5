// Shapes: signed distance functions (pixels, negative inside) and the operations that combine
// them, plus the paints (gradients) used across the art.
#pragma once
#include <vector>

#include "tools/artgen/canvas.h"

namespace art {

Sdf circle(V c, float r);
Sdf ellipse(V c, float rx, float ry);  // approximate distance, good for edges
// Rounded rectangle by its corners and corner radius.
Sdf rbox(float x0, float y0, float x1, float y1, float r);
Sdf capsule(V a, V b, float r);
Sdf ring(V c, float r, float half_width);
Sdf polygon(std::vector<V> pts);
Sdf star(V c, float outer, float inner, int points, float rot_deg = -90);
Sdf heart(V c, float size);  // size: about the half-width
Sdf plus_rounded(V c, float arm, float half_thick, float round);

Sdf unite(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf grow(Sdf a, float by);  // positive: bigger, rounder corners
Sdf outline(Sdf a, float half_width);
Sdf moved(Sdf a, V by);
Sdf rotated(Sdf a, V centre, float deg);

// Paints.
Paint solid(C c);
Paint vgrad(float y0, C c0, float y1, C c1);
Paint vgrad3(float y0, C c0, float ym, C cm, float y1, C c1);
Paint lingrad(V a, C c0, V b, C c1);
Paint radial(V centre, float r, C c0, C c1);

V rot(V p, float deg);
constexpr float kPi = 3.14159265358979f;

}  // namespace art
