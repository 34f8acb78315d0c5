// ScrollView: a window onto a list longer than the window. The object carrying it is the viewport
// (its rectangle is what shows); one named child, the content, slides along one axis under it,
// moved by pointer drags (Input), the mouse wheel and code. Everything below the viewport is drawn
// and hit only inside its rectangle while `clip` is on.
//
// The content's extent is its rectangle's size along the axis (times its own scale), which game
// code sets once it has laid out the cells; the other coordinate of its position is left alone.
// At scroll 0 the content's top edge lies on the viewport's top edge (vertical) or its left edge on
// the viewport's left edge (horizontal): lay the cells out downwards from the content's top, or
// rightwards from its left. Scrolling by d moves the content d units up (vertical) or left
// (horizontal), from 0 to max_scroll() = extent − the viewport's length (0 for a content that
// fits, which then stays at the start), so no gap ever opens at either end. A content's rectangle
// is centred on its position, so in a content of height H a row of height h, k rows down, sits at
// local y = H/2 − h/2 − k·h (and a column w wide, k across, at x = −W/2 + w/2 + k·w).
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

// ScrollView — the viewport of a scrolling list: slides its content child, clips what lies below.
class ScrollView : public Component {
 public:
  enum class Axis { Vertical, Horizontal };
  Axis axis = Axis::Vertical;
  std::string content;     // name of the child that scrolls
  float wheel_step = 120;  // units one wheel notch scrolls
  bool clip = true;        // descendants drawn and hit only inside the viewport

  // The child that scrolls, or null when the viewport has none of that name.
  GameObject* content_object() const;
  // Distance scrolled from the start, 0 … max_scroll().
  float scroll() const { return offset_; }
  float max_scroll() const;
  // Scrolls to that distance (held to 0 … max_scroll()) and places the content at once; a drag or
  // glide in progress ends.
  void scroll_to(float distance);
  // Wheel notches with the pointer over the viewport: positive ones toward the start.
  void wheel(float notches);
  bool dragging() const { return dragging_; }
  bool gliding() const { return !dragging_ && speed_ != 0; }

  // The pointer's side (Input calls these; points in world units). A drag grabs the content at
  // `from` and keeps that point of it under the pointer; its end lets the content glide on at the
  // speed of its last frames, slowing every frame, until it stops or meets an end.
  void begin_drag(Vec2 from);
  void drag_to(Vec2 point);
  void end_drag();
  // Stops a glide (a press catching the moving list); true when there was one.
  bool catch_glide();

  // The enabled ScrollView on o that clips what lies below it, or null.
  static const ScrollView* clipping(const GameObject& o);

  void start() override;
  void update() override;
  void on_disable() override;
  void configure(const DataFields& f) override;

 private:
  float viewport_length() const;
  float extent(const GameObject& c) const;
  // The pointer's travel along the axis in content units, signed so that it adds to the scroll.
  float along(Vec2 world_delta) const;
  // Holds the scroll to its range and puts the content where the scroll says.
  void place();

  float offset_ = 0;  // current scroll
  bool dragging_ = false;
  Vec2 grab_point_{};      // where the drag grabbed the content (world units)
  float grab_offset_ = 0;  // the scroll when it was grabbed
  float last_offset_ = 0;  // the scroll at the previous update while dragging
  float speed_ = 0;        // units per frame: measured while dragging, spent while gliding
};

}  // namespace eng
