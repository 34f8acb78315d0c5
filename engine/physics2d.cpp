#include "engine/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/data_fields.h"
#include "engine/scene.h"

namespace eng {

Collider2D::~Collider2D() {
  if (registered_) game_object().scene().physics().remove(this);
}

void Collider2D::on_attach() {
  game_object().scene().physics().add(this);
  registered_ = true;
}

void Collider2D::on_destroy() {
  if (registered_) game_object().scene().physics().remove(this);
  registered_ = false;
}

Rect Collider2D::world_box() const {
  const Vec2 p = transform().position();
  const Vec2 s = transform().lossy_scale();
  const float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
  return {p.x + offset.x * s.x - w / 2, p.y + offset.y * s.y - h / 2, w, h};
}

void Collider2D::configure(const DataFields& f) {
  size = f.get_vec2("size", size);
  offset = f.get_vec2("offset", offset);
}

void Physics2D::add(Collider2D* c) { colliders_.push_back(c); }
void Physics2D::remove(Collider2D* c) { std::erase(colliders_, c); }
void Physics2D::moved(Collider2D*) {}

bool Physics2D::usable(const Collider2D* c, std::uint32_t mask) const {
  return (mask & (1u << c->game_object().layer())) && c->enabled() && c->game_object().active_in_hierarchy();
}

Collider2D* Physics2D::overlap_point(Vec2 point, std::uint32_t mask) const {
  for (Collider2D* c : colliders_)
    if (usable(c, mask) && c->world_box().contains(point)) return c;
  return nullptr;
}

namespace {
// Liang–Barsky clip of the segment against a box: entry fraction, or nothing.
std::optional<float> segment_enters(Vec2 a, Vec2 b, const Rect& r) {
  float t0 = 0, t1 = 1;
  const float d[2] = {b.x - a.x, b.y - a.y};
  const float lo[2] = {r.x - a.x, r.y - a.y};
  const float hi[2] = {r.x + r.w - a.x, r.y + r.h - a.y};
  for (int i = 0; i < 2; ++i) {
    if (d[i] == 0) {
      if (lo[i] > 0 || hi[i] < 0) return std::nullopt;
      continue;
    }
    float ta = lo[i] / d[i], tb = hi[i] / d[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return std::nullopt;
  }
  return t0;
}
}  // namespace

std::vector<RaycastHit> Physics2D::linecast_all(Vec2 a, Vec2 b, std::uint32_t mask) const {
  std::vector<RaycastHit> hits;
  const float len = Vec2::distance(a, b);
  for (Collider2D* c : colliders_) {
    if (!usable(c, mask)) continue;
    if (auto t = segment_enters(a, b, c->world_box())) hits.push_back({c, Vec2::lerp(a, b, *t), *t * len});
  }
  std::stable_sort(hits.begin(), hits.end(), [](auto& x, auto& y) { return x.distance < y.distance; });
  return hits;
}

std::optional<RaycastHit> Physics2D::linecast(Vec2 a, Vec2 b, std::uint32_t mask) const {
  auto all = linecast_all(a, b, mask);
  if (all.empty()) return std::nullopt;
  return all.front();
}

}  // namespace eng
