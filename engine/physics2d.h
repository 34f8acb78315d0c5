// Collider2D and Physics2D: boxes on named layers, point queries and line casts.
#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

// An axis-aligned box on the layer of its object, centred on the object's position plus offset.
class Collider2D : public Component {
 public:
  ~Collider2D() override;
  Vec2 size{100, 100};   // in the object's own units (scaled by its world scale)
  Vec2 offset{0, 0};
  Rect world_box() const;
  void configure(const DataFields& f) override;
  void on_destroy() override;

 private:
  void on_attach() override;
  friend class Physics2D;
  bool registered_ = false;
};

struct RaycastHit {
  Collider2D* collider = nullptr;
  Vec2 point{};
  float distance = 0;  // from the start of the line
};

class Physics2D {
 public:
  // The collider containing the point on any layer of the mask, or null. Among several the one
  // registered first wins, so the answer is repeatable.
  Collider2D* overlap_point(Vec2 point, std::uint32_t layer_mask) const;
  // Hits of the segment a→b, nearest first.
  std::optional<RaycastHit> linecast(Vec2 a, Vec2 b, std::uint32_t layer_mask) const;
  std::vector<RaycastHit> linecast_all(Vec2 a, Vec2 b, std::uint32_t layer_mask) const;

  // Book-keeping called by colliders and transforms.
  void add(Collider2D* c);
  void remove(Collider2D* c);
  void moved(Collider2D* c);
  std::size_t size() const { return colliders_.size(); }

 private:
  bool usable(const Collider2D* c, std::uint32_t mask) const;
  std::vector<Collider2D*> colliders_;  // registration order
};

}  // namespace eng
