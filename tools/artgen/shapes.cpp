// Shapes: distance functions after the usual closed forms (rounded boxes, segments, polygons).
#include "tools/artgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

// Positive angles turn clockwise on screen, as y grows downwards: rot({0, -10}, 90) gives {10, 0},
// so up becomes right.
V rot(V p, float deg) {
  float a = deg * kPi / 180.0f, c = std::cos(a), s = std::sin(a);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Sdf circle(V c, float r) {
  return [=](V p) { return len(p - c) - r; };
}

Sdf ellipse(V c, float rx, float ry) {
  return [=](V p) {
    V q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    float k = len(q);
    // At the centre g would divide by zero, so the depth there is taken as the smaller radius.
    if (k < 1e-6f) return -std::min(rx, ry);
    // Distance scaled by the local stretch of the gradient: exact on the edge, smooth around it.
    V g{q.x / (rx * k), q.y / (ry * k)};
    return (k - 1) / len(g);
  };
}

Sdf rbox(float x0, float y0, float x1, float y1, float r) {
  V c{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
  // The radius comes off the half extents here and returns in the final - r: rbox(0, 0, 100, 60,
  // 10) has h {40, 20}, and at {100, 30} gives 10 + 0 - 10 = 0. r must not exceed half the shorter
  // side.
  V h{(x1 - x0) * 0.5f - r, (y1 - y0) * 0.5f - r};
  return [=](V p) {
    float qx = std::fabs(p.x - c.x) - h.x, qy = std::fabs(p.y - c.y) - h.y;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
  };
}

Sdf capsule(V a, V b, float r) {
  return [=](V p) {
    V pa = p - a, ba = b - a;
    // h is the nearest place on the segment, 0 at a and 1 at b; the clamp makes the round ends. a
    // and b must differ.
    float h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
    return len(pa - ba * h) - r;
  };
}

Sdf ring(V c, float r, float half_width) {
  return [=](V p) { return std::fabs(len(p - c) - r) - half_width; };
}

Sdf polygon(std::vector<V> pts) {
  return [pts = std::move(pts)](V p) {
    float d = dot(p - pts[0], p - pts[0]);
    float s = 1;
    // j trails i and starts at the last point, so the outline closes itself; neighbouring points
    // must differ, as dot(e, e) divides below.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i, ++i) {
      V e = pts[j] - pts[i], w = p - pts[i];
      V b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
      d = std::min(d, dot(b, b));
      // An edge crossed on one side of p flips the sign. One end of its y range counts and the
      // other does not, so a vertex shared by two edges is not crossed twice; either winding and
      // concave outlines work.
      bool c1 = p.y >= pts[i].y, c2 = p.y<pts[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Sdf star(V c, float outer, float inner, int points, float rot_deg) {
  std::vector<V> pts;
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    // Tips and notches alternate: 5 points give 10 vertices 36 degrees apart, and a start of -90
    // puts the first tip at the top.
    float a = (rot_deg + 180.0f * i / points) * kPi / 180.0f;
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return polygon(std::move(pts));
}

Sdf heart(V c, float size) {
  // The classic heart curve, sampled into a polygon.
  std::vector<V> pts;
  for (int i = 0; i < 96; ++i) {
    float t = 2 * kPi * i / 96;
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // x spans -16 to 16, hence the division; y is flipped for the canvas and lifted by a tenth of
    // size to centre the shape.
    pts.push_back({c.x + x * size / 16, c.y - y * size / 16 - size * 0.1f});
  }
  return polygon(std::move(pts));
}

Sdf plus_rounded(V c, float arm, float half_thick, float round) {
  return unite(rbox(c.x - arm, c.y - half_thick, c.x + arm, c.y + half_thick, round),
               rbox(c.x - half_thick, c.y - arm, c.x + half_thick, c.y + arm, round));
}

Sdf unite(Sdf a, Sdf b) {
  return [=](V p) { return std::min(a(p), b(p)); };
}
Sdf intersect(Sdf a, Sdf b) {
  return [=](V p) { return std::max(a(p), b(p)); };
}
Sdf subtract(Sdf a, Sdf b) {
  return [=](V p) { return std::max(a(p), -b(p)); };
}
Sdf grow(Sdf a, float by) {
  return [=](V p) { return a(p) - by; };
}
Sdf outline(Sdf a, float half_width) {
  return [=](V p) { return std::fabs(a(p)) - half_width; };
}
Sdf moved(Sdf a, V by) {
  return [=](V p) { return a(p - by); };
}
Sdf rotated(Sdf a, V centre, float deg) {
  // The point is turned back by deg, which turns the shape forward.
  return [=](V p) { return a(centre + rot(p - centre, -deg)); };
}

Paint solid(C c) {
  return [=](V) { return c; };
}
Paint vgrad(float y0, C c0, float y1, C c1) {
  return [=](V p) { return mix(c0, c1, clamp01((p.y - y0) / (y1 - y0))); };
}
Paint vgrad3(float y0, C c0, float ym, C cm, float y1, C c1) {
  return [=](V p) {
    if (p.y < ym) return mix(c0, cm, clamp01((p.y - y0) / (ym - y0)));
    return mix(cm, c1, clamp01((p.y - ym) / (y1 - ym)));
  };
}
Paint lingrad(V a, C c0, V b, C c1) {
  V ab = b - a;
  float l2 = dot(ab, ab);
  return [=](V p) { return mix(c0, c1, clamp01(dot(p - a, ab) / l2)); };
}
Paint radial(V centre, float r, C c0, C c1) {
  return [=](V p) { return mix(c0, c1, clamp01(len(p - centre) / r)); };
}

}  // namespace art
