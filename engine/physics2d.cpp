#include "engine/physics2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data_fields.h"
#include "engine/scene.h"

namespace eng {

// ---- Collider2D ----

Collider2D::~Collider2D() {
  if (registered_) game_object().scene().physics().remove(this);
}

void Collider2D::on_attach() {
  game_object().scene().physics().add(this);
}

void Collider2D::on_destroy() {
  if (registered_) game_object().scene().physics().remove(this);
}

void Collider2D::set_size(Vec2 s) {
  size = s;
  box_changed();
}

void Collider2D::set_offset(Vec2 o) {
  offset = o;
  box_changed();
}

void Collider2D::box_changed() {
  if (registered_) game_object().scene().physics().moved(this);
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
  box_changed();
}

// ---- Physics2D: the index ----

namespace {
// Boxes are filed a hair wider than they are, so that rounding in a query never misses a box
// whose edge lies exactly on a cell line.
constexpr float kFileMargin = 0.01f;
constexpr float kHalfSpan = Physics2D::kCellSize * Physics2D::kCells / 2;
constexpr float kTop = kHalfSpan * (1 - 1e-6f);  // just inside the last cell

bool before(const RaycastHit& x, std::uint32_t xo, const RaycastHit& y, std::uint32_t yo) {
  return x.distance < y.distance || (x.distance == y.distance && xo < yo);
}
}  // namespace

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

Physics2D::Physics2D() : cells_(static_cast<std::size_t>(kCells * kCells)) {}
Physics2D::~Physics2D() = default;

int Physics2D::cell_of(float v) {
  // floor(v / kCellSize) + kCells / 2, clamped to the grid; in range the floor is a truncation
  // that steps down for negative fractions (no library floor in the hot path).
  const float q = v / kCellSize;
  if (!(q >= -static_cast<float>(kCells / 2))) return 0;  // also NaN
  if (q >= static_cast<float>(kCells / 2 - 1)) return kCells - 1;
  int i = static_cast<int>(q);
  if (static_cast<float>(i) > q) --i;
  return i + kCells / 2;
}

bool Physics2D::usable(const Collider2D* c, std::uint32_t mask) {
  return (mask & (1u << c->game_object().layer())) && c->enabled() && c->game_object().active_in_hierarchy();
}

void Physics2D::add(Collider2D* c) {
  if (c->registered_) return;
  c->registered_ = true;
  c->order_ = next_order_++;
  colliders_.push_back(c);
  moved(c);
}

void Physics2D::remove(Collider2D* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  std::erase(colliders_, c);
  if (c->pending_) {
    std::erase(pending_, c);
    c->pending_ = false;
  }
  if (c->filed_) unfile(c);
}

void Physics2D::moved(Collider2D* c) {
  if (!c->registered_ || c->pending_) return;
  c->pending_ = true;
  pending_.push_back(c);
}

void Physics2D::file(Collider2D* c) const {
  const Rect b = c->world_box();
  const std::array<int, 4> range{cell_of(b.x - kFileMargin), cell_of(b.y - kFileMargin),
                                 cell_of(b.x + b.w + kFileMargin), cell_of(b.y + b.h + kFileMargin)};
  c->box_ = b;
  // Still in the same cells (the usual small step): the new box is all that changes.
  if (c->filed_ && range == c->cells_) return;
  if (c->filed_) unfile(c);
  c->cells_ = range;
  for (int y = c->cells_[1]; y <= c->cells_[3]; ++y)
    for (int x = c->cells_[0]; x <= c->cells_[2]; ++x) cell(x, y).push_back({c, c->order_});
  c->filed_ = true;
}

void Physics2D::unfile(Collider2D* c) const {
  for (int y = c->cells_[1]; y <= c->cells_[3]; ++y)
    for (int x = c->cells_[0]; x <= c->cells_[2]; ++x) {
      auto& v = cell(x, y);
      for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].collider == c) {
          v[i] = v.back();
          v.pop_back();
          break;
        }
    }
  c->filed_ = false;
}

void Physics2D::flush() const {
  for (Collider2D* c : pending_) {
    c->pending_ = false;
    file(c);
  }
  pending_.clear();
}

void Physics2D::next_stamp() const {
  if (++stamp_ != 0) return;
  // Wrapped after four billion casts: forget every old mark.
  for (Collider2D* c : colliders_) c->stamp_ = 0;
  stamp_ = 1;
}

// ---- queries ----

Collider2D* Physics2D::overlap_point(Vec2 point, std::uint32_t mask) const {
  flush();
  Collider2D* best = nullptr;
  std::uint32_t best_order = std::numeric_limits<std::uint32_t>::max();
  for (const Slot& s : cell(cell_of(point.x), cell_of(point.y)))
    if (s.order < best_order && s.collider->box_.contains(point) && usable(s.collider, mask)) {
      best = s.collider;
      best_order = s.order;
    }
  return best;
}

// Visits the cells the segment passes, in order along it, with the fraction of the segment at
// which each is entered; stops when visit returns false. Outside the grid the segment is folded
// onto the border cells (coordinates clamped), which stays a handful of straight pieces.
template <class Visit>
void Physics2D::walk_segment(Vec2 a, Vec2 b, Visit&& visit) const {
  float cuts[6] = {0, 1};
  int n = 2;
  const float d[2] = {b.x - a.x, b.y - a.y};
  const float o[2] = {a.x, a.y};
  for (int axis = 0; axis < 2; ++axis)
    if (d[axis] != 0)
      for (float edge : {-kHalfSpan, kHalfSpan}) {
        const float t = (edge - o[axis]) / d[axis];
        if (t > 0 && t < 1) cuts[n++] = t;
      }
  std::sort(cuts, cuts + n);
  auto to_cells = [](Vec2 p) {
    auto c = [](float v) { return std::clamp(v, -kHalfSpan, kTop) / kCellSize + static_cast<float>(kCells / 2); };
    return Vec2{c(p.x), c(p.y)};
  };
  for (int piece = 0; piece + 1 < n; ++piece) {
    const float ta = cuts[piece], tb = cuts[piece + 1];
    if (tb <= ta) continue;  // two cuts at the same place
    const Vec2 p = to_cells(Vec2::lerp(a, b, ta)), q = to_cells(Vec2::lerp(a, b, tb));
    int ix = std::clamp(static_cast<int>(std::floor(p.x)), 0, kCells - 1);
    int iy = std::clamp(static_cast<int>(std::floor(p.y)), 0, kCells - 1);
    const int ex = std::clamp(static_cast<int>(std::floor(q.x)), 0, kCells - 1);
    const int ey = std::clamp(static_cast<int>(std::floor(q.y)), 0, kCells - 1);
    const float dx = q.x - p.x, dy = q.y - p.y;
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float tx = dx != 0 ? (static_cast<float>(dx > 0 ? ix + 1 : ix) - p.x) / dx : kInf;
    float ty = dy != 0 ? (static_cast<float>(dy > 0 ? iy + 1 : iy) - p.y) / dy : kInf;
    const float stepx = dx != 0 ? 1 / std::abs(dx) : kInf, stepy = dy != 0 ? 1 / std::abs(dy) : kInf;
    float t = 0;
    for (;;) {
      if (!visit(ix, iy, ta + (tb - ta) * t)) return;
      if (ix == ex && iy == ey) break;
      // Rounding may favour one axis too long: the far cell decides once an axis has arrived.
      if (iy == ey || (ix != ex && tx < ty)) {
        t = tx;
        ix += sx;
        tx += stepx;
      } else {
        t = ty;
        iy += sy;
        ty += stepy;
      }
    }
  }
}

void Physics2D::collect_hits(Vec2 a, Vec2 b, std::uint32_t mask, std::vector<RaycastHit>& out) const {
  flush();
  next_stamp();
  const float len = Vec2::distance(a, b);
  walk_segment(a, b, [&](int x, int y, float) {
    for (const Slot& s : cell(x, y)) {
      if (s.collider->stamp_ == stamp_) continue;
      s.collider->stamp_ = stamp_;
      if (!usable(s.collider, mask)) continue;
      if (auto t = segment_enters(a, b, s.collider->box_)) out.push_back({s.collider, Vec2::lerp(a, b, *t), *t * len});
    }
    return true;
  });
}

std::vector<RaycastHit> Physics2D::linecast_all(Vec2 a, Vec2 b, std::uint32_t mask) const {
  std::vector<RaycastHit> hits;
  collect_hits(a, b, mask, hits);
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
    return before(x, x.collider->order_, y, y.collider->order_);
  });
  return hits;
}

std::optional<RaycastHit> Physics2D::linecast(Vec2 a, Vec2 b, std::uint32_t mask) const {
  flush();
  next_stamp();
  const float len = Vec2::distance(a, b);
  std::optional<RaycastHit> best;
  std::uint32_t best_order = 0;
  float best_t = 0;
  walk_segment(a, b, [&](int x, int y, float t_cell) {
    // A box is filed in the cell where the segment enters it, so once the cells begin beyond the
    // nearest hit nothing nearer can follow (the slack covers rounding between the two sums).
    if (best && t_cell > best_t + 1e-4f) return false;
    for (const Slot& s : cell(x, y)) {
      if (s.collider->stamp_ == stamp_) continue;
      s.collider->stamp_ = stamp_;
      if (!usable(s.collider, mask)) continue;
      auto t = segment_enters(a, b, s.collider->box_);
      if (!t) continue;
      const RaycastHit hit{s.collider, Vec2::lerp(a, b, *t), *t * len};
      if (!best || before(hit, s.order, *best, best_order)) {
        best = hit;
        best_order = s.order;
        best_t = *t;
      }
    }
    return true;
  });
  return best;
}

}  // namespace eng
