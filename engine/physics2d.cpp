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

// ---- the grids ----

namespace {
constexpr int kSide = 64;  // cells per axis before the lists repeat: 4096 lists per grid
constexpr int kWrap = kSide - 1;
constexpr float kFar = 5e8f;  // cell indices saturate here, so ranges and their sizes fit an int
// Boxes are filed a hair wider than they are, so that rounding in a query (or in the change to a
// space's coordinates) never misses a box whose edge lies on a cell line: a hundredth of a unit,
// and a few float steps more at large coordinates.
constexpr float kFileMargin = 0.01f;
constexpr float kRelativeMargin = 2.5e-7f;

float margin(float lo, float hi) {
  return kFileMargin + kRelativeMargin * std::max(std::abs(lo), std::abs(hi));
}

bool before(const RaycastHit& x, std::uint32_t xo, const RaycastHit& y, std::uint32_t yo) {
  return x.distance < y.distance || (x.distance == y.distance && xo < yo);
}

// The part t0…t1 of the segment a→b inside r (Liang–Barsky), or false when it misses r.
bool clip(Vec2 a, Vec2 b, const Rect& r, float& t0, float& t1) {
  t0 = 0;
  t1 = 1;
  const float d[2] = {b.x - a.x, b.y - a.y};
  const float lo[2] = {r.x - a.x, r.y - a.y};
  const float hi[2] = {r.x + r.w - a.x, r.y + r.h - a.y};
  for (int i = 0; i < 2; ++i) {
    if (d[i] == 0) {
      if (lo[i] > 0 || hi[i] < 0) return false;
      continue;
    }
    float ta = lo[i] / d[i], tb = hi[i] / d[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

Rect united(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The collider's box in the coordinates of origin, an ancestor of its object: the same sums as
// the world box, over the transforms between the two only (so the origin's own place and scale,
// zero included, play no part).
Rect relative_box(const Collider2D& c, const GameObject& origin) {
  const Transform& t = c.transform();
  Vec2 p = t.local_position(), s = t.local_scale();
  for (const Transform* a = t.parent(); a && &a->game_object() != &origin; a = a->parent()) {
    p = a->local_position() + a->local_scale() * p;
    s = a->local_scale() * s;
  }
  const float w = c.size.x * std::abs(s.x), h = c.size.y * std::abs(s.y);
  return {p.x + c.offset.x * s.x - w / 2, p.y + c.offset.y * s.y - h / 2, w, h};
}

// The world box again, after its collision space moved.
void refresh_box(Collider2D& c, Rect& box, bool& stale) {
  box = c.world_box();
  stale = false;
}
}  // namespace

// One grid: the cell (x, y) of cell_size units lists every box that overlaps it, in the list
// (x mod 64, y mod 64), so the grid has no edge and far places merely share lists.
struct ColliderGrid {
  struct Slot {
    Collider2D* collider;
    std::uint32_t order;
  };
  const GameObject* origin = nullptr;  // null: the world grid
  float cell = Physics2D::kCellSize;
  float inv = 1 / Physics2D::kCellSize;
  std::vector<std::vector<Slot>> lists = std::vector<std::vector<Slot>>(kSide * kSide);
  std::size_t filed = 0;  // colliders filed here
  Rect bounds{};          // in grid units: every box filed here so far lies inside (grows only)
  bool any = false;       // bounds holds something

  std::vector<Slot>& list(int x, int y) { return lists[static_cast<std::size_t>((x & kWrap) + kSide * (y & kWrap))]; }
  // floor(v / cell), saturated (NaN counts as 0); no library floor in the hot path.
  int index(float v) const {
    const float q = v * inv;
    if (q > -kFar && q < kFar) {
      const int i = static_cast<int>(q);
      return static_cast<float>(i) > q ? i - 1 : i;
    }
    return q >= kFar ? static_cast<int>(kFar) : q == q ? static_cast<int>(-kFar) : 0;
  }
  // A world point in this grid's units; false when the origin has no extent on an axis (its scale
  // is zero there), so no point of the world maps to one place of the grid.
  bool to_local(Vec2 p, Vec2& out) const {
    if (!origin) {
      out = p;
      return true;
    }
    const Transform& t = origin->transform();
    const Vec2 o = t.position(), s = t.lossy_scale();
    if (s.x == 1 && s.y == 1) {
      out = p - o;
      return true;
    }
    if (s.x == 0 || s.y == 0) return false;
    out = {(p.x - o.x) / s.x, (p.y - o.y) / s.y};
    return true;
  }
  // Every list of the cell range, each once however wide the range.
  template <class Fn>
  void for_lists(const std::array<int, 4>& r, Fn&& fn) {
    const int x1 = r[2] - r[0] >= kWrap ? r[0] + kWrap : r[2];
    const int y1 = r[3] - r[1] >= kWrap ? r[1] + kWrap : r[3];
    for (int y = r[1]; y <= y1; ++y)
      for (int x = r[0]; x <= x1; ++x) fn(list(x, y));
  }

  // Visits the lists of the cells that the world segment a→b passes, in order along it, with the
  // fraction of the segment at which each cell is entered; stops when visit returns false. Only
  // the part of the segment within the grid's bounds is walked. When the segment cannot be put
  // into the grid's units, or would cross more cells than there are lists, every list is visited
  // (at fraction 0).
  template <class Visit>
  void walk(Vec2 a, Vec2 b, Visit&& visit) {
    if (!any) return;
    auto everywhere = [&] {
      for (auto& l : lists)
        if (!visit(l, 0.0f)) return;
    };
    Vec2 la, lb;
    if (!to_local(a, la) || !to_local(b, lb)) return everywhere();
    float t0 = 0, t1 = 1;
    // One cell of slack around the bounds covers the rounding of the change of coordinates.
    const Rect r{bounds.x - cell, bounds.y - cell, bounds.w + 2 * cell, bounds.h + 2 * cell};
    if (!clip(la, lb, r, t0, t1)) return;
    const Vec2 p = Vec2::lerp(la, lb, t0), q = Vec2::lerp(la, lb, t1);
    int ix = index(p.x), iy = index(p.y);
    const int ex = index(q.x), ey = index(q.y);
    if (std::abs(static_cast<double>(ex) - ix) + std::abs(static_cast<double>(ey) - iy) > kSide * kSide)
      return everywhere();
    const float px = p.x * inv, py = p.y * inv, dx = (q.x - p.x) * inv, dy = (q.y - p.y) * inv;
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float tx = dx != 0 ? (static_cast<float>(dx > 0 ? ix + 1 : ix) - px) / dx : kInf;
    float ty = dy != 0 ? (static_cast<float>(dy > 0 ? iy + 1 : iy) - py) / dy : kInf;
    const float stepx = dx != 0 ? 1 / std::abs(dx) : kInf, stepy = dy != 0 ? 1 / std::abs(dy) : kInf;
    float t = 0;
    for (;;) {
      if (!visit(list(ix, iy), t0 + (t1 - t0) * std::clamp(t, 0.0f, 1.0f))) return;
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
};

// ---- Physics2D: the index ----

std::optional<float> segment_enters(Vec2 a, Vec2 b, const Rect& r) {
  float t0 = 0, t1 = 1;
  if (!clip(a, b, r, t0, t1)) return std::nullopt;
  return t0;
}

Physics2D::Physics2D() {
  grids_.push_back(std::make_unique<ColliderGrid>());
}
Physics2D::~Physics2D() = default;

bool Physics2D::usable(const Collider2D* c, std::uint32_t mask) {
  return (mask & (1u << c->game_object().layer())) && c->enabled() && c->game_object().active_in_hierarchy();
}

void Physics2D::add(Collider2D* c) {
  if (c->registered_) return;
  c->registered_ = true;
  c->order_ = next_order_++;
  c->index_ = static_cast<std::uint32_t>(colliders_.size());
  colliders_.push_back(c);
  moved(c);
}

void Physics2D::remove(Collider2D* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  // The last one takes its place: removing is as quick as adding.
  Collider2D* last = colliders_.back();
  colliders_[c->index_] = last;
  last->index_ = c->index_;
  colliders_.pop_back();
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

void Physics2D::add_space(GameObject& origin, float cell_size) {
  if (origin.space_origin_ || !(cell_size > 0)) return;
  auto g = std::make_unique<ColliderGrid>();
  g->origin = &origin;
  g->cell = cell_size;
  g->inv = 1 / cell_size;
  grids_.push_back(std::move(g));
  origin.space_origin_ = true;
  // The colliders below it move into its grid at the next query (the others stay where they are).
  for (Collider2D* c : colliders_) moved(c);
}

bool Physics2D::is_space(const GameObject& origin) const {
  return origin.space_origin_;
}

void Physics2D::drop_space(const GameObject& origin) {
  auto it = std::find_if(grids_.begin() + 1, grids_.end(), [&](auto& g) { return g->origin == &origin; });
  if (it == grids_.end()) return;
  // Whatever is still filed there goes back to the grid it belongs in now.
  for (Collider2D* c : colliders_)
    if (c->filed_ && c->grid_ == it->get()) {
      unfile(c);
      moved(c);
    }
  grids_.erase(it);
}

ColliderGrid& Physics2D::grid_for(const Collider2D& c) const {
  for (const GameObject* a = c.game_object().parent(); a; a = a->parent())
    if (a->space_origin_)
      for (std::size_t i = 1; i < grids_.size(); ++i)
        if (grids_[i]->origin == a) return *grids_[i];
  return *grids_.front();
}

void Physics2D::file(Collider2D* c) const {
  ColliderGrid& g = grid_for(*c);
  refresh_box(*c, c->box_, c->stale_);
  const Rect b = g.origin ? relative_box(*c, *g.origin) : c->box_;
  const float mx = margin(b.x, b.x + b.w), my = margin(b.y, b.y + b.h);
  const Rect filed{b.x - mx, b.y - my, b.w + 2 * mx, b.h + 2 * my};
  const std::array<int, 4> range{g.index(filed.x), g.index(filed.y), g.index(filed.x + filed.w),
                                 g.index(filed.y + filed.h)};
  g.bounds = g.any ? united(g.bounds, filed) : filed;
  g.any = true;
  // Still in the same cells (the usual small step): the new box is all that changes.
  if (c->filed_ && c->grid_ == &g && range == c->cells_) return;
  if (c->filed_) unfile(c);
  c->grid_ = &g;
  c->cells_ = range;
  g.for_lists(range, [c](std::vector<ColliderGrid::Slot>& l) { l.push_back({c, c->order_}); });
  ++g.filed;
  c->filed_ = true;
}

void Physics2D::unfile(Collider2D* c) {
  ColliderGrid& g = *c->grid_;
  g.for_lists(c->cells_, [c](std::vector<ColliderGrid::Slot>& l) {
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i].collider == c) {
        l[i] = l.back();
        l.pop_back();
        break;
      }
  });
  --g.filed;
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
  if (!pending_.empty()) flush();
  Collider2D* best = nullptr;
  std::uint32_t best_order = std::numeric_limits<std::uint32_t>::max();
  auto look = [&](const std::vector<ColliderGrid::Slot>& l) {
    for (const ColliderGrid::Slot& s : l) {
      if (s.order >= best_order) continue;
      Collider2D* c = s.collider;
      if (c->stale_) refresh_box(*c, c->box_, c->stale_);
      if (c->box_.contains(point) && usable(c, mask)) {
        best = c;
        best_order = s.order;
      }
    }
  };
  for (std::size_t i = 0, n = grids_.size(); i < n; ++i) {
    ColliderGrid& g = *grids_[i];
    if (g.filed == 0) continue;
    if (Vec2 lp; g.to_local(point, lp))
      look(g.list(g.index(lp.x), g.index(lp.y)));
    else
      for (const auto& l : g.lists) look(l);
  }
  return best;
}

void Physics2D::collect_hits(Vec2 a, Vec2 b, std::uint32_t mask, std::vector<RaycastHit>& out) const {
  flush();
  next_stamp();
  const float len = Vec2::distance(a, b);
  for (const auto& g : grids_) {
    if (g->filed == 0) continue;
    g->walk(a, b, [&](const std::vector<ColliderGrid::Slot>& l, float) {
      for (const ColliderGrid::Slot& s : l) {
        Collider2D* c = s.collider;
        if (c->stamp_ == stamp_) continue;
        c->stamp_ = stamp_;
        if (!usable(c, mask)) continue;
        if (c->stale_) refresh_box(*c, c->box_, c->stale_);
        if (auto t = segment_enters(a, b, c->box_)) out.push_back({c, Vec2::lerp(a, b, *t), *t * len});
      }
      return true;
    });
  }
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
  for (const auto& g : grids_) {
    if (g->filed == 0) continue;
    g->walk(a, b, [&](const std::vector<ColliderGrid::Slot>& l, float t_cell) {
      // A box is filed in the cell where the segment enters it, so once the cells begin beyond the
      // nearest hit nothing nearer can follow (the slack covers rounding between the two sums).
      if (best && t_cell > best_t + 1e-4f) return false;
      for (const ColliderGrid::Slot& s : l) {
        Collider2D* c = s.collider;
        if (c->stamp_ == stamp_) continue;
        c->stamp_ = stamp_;
        if (!usable(c, mask)) continue;
        if (c->stale_) refresh_box(*c, c->box_, c->stale_);
        auto t = segment_enters(a, b, c->box_);
        if (!t) continue;
        const RaycastHit hit{c, Vec2::lerp(a, b, *t), *t * len};
        if (!best || before(hit, s.order, *best, best_order)) {
          best = hit;
          best_order = s.order;
          best_t = *t;
        }
      }
      return true;
    });
  }
  return best;
}

bool Physics2D::linecast_any(Vec2 a, Vec2 b, std::uint32_t mask, bool (*accept)(const Collider2D&)) const {
  flush();
  next_stamp();
  bool found = false;
  for (const auto& g : grids_) {
    if (found) break;
    if (g->filed == 0) continue;
    g->walk(a, b, [&](const std::vector<ColliderGrid::Slot>& l, float) {
      for (const ColliderGrid::Slot& s : l) {
        Collider2D* c = s.collider;
        if (c->stamp_ == stamp_) continue;
        c->stamp_ = stamp_;
        if (!usable(c, mask)) continue;
        if (c->stale_) refresh_box(*c, c->box_, c->stale_);
        if (segment_enters(a, b, c->box_) && accept(*c)) {
          found = true;
          return false;
        }
      }
      return true;
    });
  }
  return found;
}

}  // namespace eng
