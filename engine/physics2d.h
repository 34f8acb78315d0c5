// Collider2D and Physics2D: boxes on named layers, point queries and line casts.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

struct ColliderGrid;  // one grid of the collision index (engine/physics2d.cpp)

// An axis-aligned box on the layer of its object, centred on the object's position plus offset.
// The physics index reads size and offset when the box is re-filed after a move: change them
// through set_size/set_offset (or call box_changed() after writing the fields) once the collider
// has been queried.
class Collider2D : public Component {
 public:
  ~Collider2D() override;
  Vec2 size{100, 100};  // in the object's own units (scaled by its world scale)
  Vec2 offset{0, 0};
  void set_size(Vec2 s);
  void set_offset(Vec2 o);
  void box_changed();
  Rect world_box() const;
  void configure(const DataFields& f) override;
  void on_destroy() override;

 private:
  void on_attach() override;
  friend class Physics2D;
  bool registered_ = false;
  bool pending_ = false;          // waiting in the physics index to be re-filed
  bool stale_ = false;            // box_ is out of date, its filing is not (its collision space moved)
  std::uint32_t order_ = 0;       // registration number: among overlapping boxes the lowest wins
  std::uint32_t index_ = 0;       // its place in the index's list of colliders (valid while registered_)
  std::uint32_t stamp_ = 0;       // last line cast that looked at it (visits each collider once)
  ColliderGrid* grid_ = nullptr;  // the grid it is filed in (valid while filed_)
  std::array<int, 4> cells_{};    // filed cell range x0, y0, x1, y1 of that grid (valid while filed_)
  Rect box_{};                    // the world box as last computed (valid while filed_ and not stale_)
  bool filed_ = false;
};

// Liang–Barsky clip of the segment a→b against a box: the fraction of the way at which the segment
// enters it (0 when a lies inside), or nothing when it misses.
std::optional<float> segment_enters(Vec2 a, Vec2 b, const Rect& r);

struct RaycastHit {
  Collider2D* collider = nullptr;
  Vec2 point{};
  float distance = 0;  // from the start of the line
};

// The scene's collision index: grids of cells, each cell listing the boxes that overlap it. One
// grid holds the boxes in world coordinates; a collision space (add_space) has a grid of its own
// for the colliders below its origin object, in the origin's coordinates, so that moving the
// origin — a board sliding down with its blocks — re-files none of them. A collider is re-filed
// lazily, at the next query after its box may have changed, so moving many objects per frame costs
// nothing until someone asks. Grids have no edge: cells far apart share a list (a hash of the cell
// coordinates), and every answer is checked against the exact world box, so the index changes how
// quickly an answer comes, never what it is.
class Physics2D {
 public:
  Physics2D();
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The collider containing the point on any layer of the mask, or null. Among several the one
  // registered first wins, so the answer is repeatable. Disabled colliders and colliders of
  // inactive objects are never found.
  Collider2D* overlap_point(Vec2 point, std::uint32_t layer_mask) const;
  // Hits of the segment a→b, nearest first (equal distances: registered first comes first).
  std::optional<RaycastHit> linecast(Vec2 a, Vec2 b, std::uint32_t layer_mask) const;
  std::vector<RaycastHit> linecast_all(Vec2 a, Vec2 b, std::uint32_t layer_mask) const;
  // Whether the segment a→b meets a collider that accept takes; asks no more once one is found
  // (in no particular order) and allocates nothing.
  bool linecast_any(Vec2 a, Vec2 b, std::uint32_t layer_mask, bool (*accept)(const Collider2D&)) const;

  // Makes origin a collision space with grid cells of cell_size in its own units (it is one
  // already: nothing changes). The colliders below it, however deep, are filed in its grid; its
  // own collider stays where it was. The space ends with its object.
  void add_space(GameObject& origin, float cell_size);
  bool is_space(const GameObject& origin) const;

  // Book-keeping called by colliders, transforms and objects.
  void add(Collider2D* c);
  void remove(Collider2D* c);
  void moved(Collider2D* c);  // its box may have changed within its grid: re-file it
  // Its collision space moved: its filing holds, its world box is computed again when asked.
  static void shifted(Collider2D* c) { c->stale_ = true; }
  void drop_space(const GameObject& origin);
  std::size_t size() const { return colliders_.size(); }

  static constexpr float kCellSize = 128.0f;  // units of the world grid; a board block spans two or three

 private:
  static bool usable(const Collider2D* c, std::uint32_t mask);
  void flush() const;  // re-files every collider that may have moved
  void next_stamp() const;
  ColliderGrid& grid_for(const Collider2D& c) const;  // the grid a collider belongs in now
  void file(Collider2D* c) const;                     // files it anew, or updates it where it is
  static void unfile(Collider2D* c);
  void collect_hits(Vec2 a, Vec2 b, std::uint32_t mask, std::vector<RaycastHit>& out) const;

  std::vector<Collider2D*> colliders_;  // every registered one, in no particular order
  std::uint32_t next_order_ = 1;
  std::vector<std::unique_ptr<ColliderGrid>> grids_;  // the world grid first, then one per collision space
  mutable std::vector<Collider2D*> pending_;
  mutable std::uint32_t stamp_ = 0;
};

}  // namespace eng
