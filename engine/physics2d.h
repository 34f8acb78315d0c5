// Collider2D and Physics2D: boxes on named layers, point queries and line casts.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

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
  bool pending_ = false;        // waiting in the physics index to be re-filed
  std::uint32_t order_ = 0;     // registration number: among overlapping boxes the lowest wins
  std::uint32_t stamp_ = 0;     // last line cast that looked at it (visits each collider once)
  std::array<int, 4> cells_{};  // filed cell range x0, y0, x1, y1 (valid while filed_)
  Rect box_{};                  // the world box as last filed (valid while filed_)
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

// The scene's collision index: a uniform grid of cells over the play area (the border cells also
// hold everything beyond it). A collider is re-filed lazily, at the next query after its world box
// may have changed, so moving many objects per frame costs nothing until someone asks.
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

  // Book-keeping called by colliders and transforms.
  void add(Collider2D* c);
  void remove(Collider2D* c);
  void moved(Collider2D* c);
  std::size_t size() const { return colliders_.size(); }

  static constexpr float kCellSize = 128.0f;  // units; a board block spans one to four cells
  static constexpr int kCells = 64;           // per axis: the grid covers 8192 × 8192 units

 private:
  // A collider's entry in one cell; its box lives in the collider, so a move within the same
  // cells touches no cell at all.
  struct Slot {
    Collider2D* collider;
    std::uint32_t order;
  };
  static bool usable(const Collider2D* c, std::uint32_t mask);
  static int cell_of(float v);
  void flush() const;  // re-files every collider that may have moved
  void next_stamp() const;
  void file(Collider2D* c) const;  // files it anew, or updates it where it is
  void unfile(Collider2D* c) const;
  std::vector<Slot>& cell(int x, int y) const { return cells_[static_cast<std::size_t>(y * kCells + x)]; }
  template <class Visit>
  void walk_segment(Vec2 a, Vec2 b, Visit&& visit) const;
  void collect_hits(Vec2 a, Vec2 b, std::uint32_t mask, std::vector<RaycastHit>& out) const;

  std::vector<Collider2D*> colliders_;  // registration order
  std::uint32_t next_order_ = 1;
  mutable std::vector<std::vector<Slot>> cells_;
  mutable std::vector<Collider2D*> pending_;
  mutable std::uint32_t stamp_ = 0;
};

}  // namespace eng
