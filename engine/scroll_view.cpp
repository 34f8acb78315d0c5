#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/data_fields.h"
#include "engine/log.h"

namespace eng {
namespace {
// A glide loses a tenth of its speed every frame: a flick at the fastest speed runs on about
// 600 units and stops within a second.
constexpr float kFriction = 0.9f;
constexpr float kMaxSpeed = 60;    // units per frame a glide starts with at most
constexpr float kMinSpeed = 0.5f;  // below this a glide stops
}  // namespace

GameObject* ScrollView::content_object() const {
  return game_object().find_child(content);
}

float ScrollView::viewport_length() const {
  const Vec2 s = transform().size();
  return axis == Axis::Vertical ? s.y : s.x;
}

float ScrollView::extent(const GameObject& c) const {
  const Vec2 size = c.transform().size() * c.transform().local_scale();
  return std::abs(axis == Axis::Vertical ? size.y : size.x);
}

float ScrollView::max_scroll() const {
  const GameObject* c = content_object();
  return c ? std::max(0.0f, extent(*c) - viewport_length()) : 0.0f;
}

float ScrollView::along(Vec2 world_delta) const {
  const Vec2 scale = transform().lossy_scale();
  const float k = axis == Axis::Vertical ? scale.y : scale.x;
  if (std::abs(k) < 1e-6f) return 0;  // a viewport shrunk to nothing (a pop-in's first frame)
  // Up moves a vertical list toward its end; left does a horizontal one.
  return axis == Axis::Vertical ? world_delta.y / k : -world_delta.x / k;
}

void ScrollView::place() {
  GameObject* c = content_object();
  const float held = std::clamp(offset_, 0.0f, max_scroll());
  if (held != offset_) {
    offset_ = held;
    if (!dragging_) speed_ = 0;  // a glide ends at the end it meets
  }
  if (!c) return;
  Transform& t = c->transform();
  Vec2 p = t.local_position();
  const float edge = (viewport_length() - extent(*c)) / 2;  // the content's centre at scroll 0
  if (axis == Axis::Vertical)
    p.y = edge + offset_;
  else
    p.x = -edge - offset_;
  if (p != t.local_position()) t.set_local_position(p);
}

void ScrollView::scroll_to(float distance) {
  if (!std::isfinite(distance)) return;
  dragging_ = false;
  speed_ = 0;
  offset_ = distance;
  place();
}

void ScrollView::wheel(float notches) {
  if (dragging_ || !std::isfinite(notches)) return;  // the finger holding the list wins
  speed_ = 0;
  offset_ -= notches * wheel_step;
  place();
}

void ScrollView::begin_drag(Vec2 from) {
  dragging_ = true;
  speed_ = 0;
  grab_point_ = from;
  grab_offset_ = offset_;
  last_offset_ = offset_;
}

void ScrollView::drag_to(Vec2 point) {
  if (!dragging_) return;  // ended under the finger (scroll_to, disabled)
  offset_ = grab_offset_ + along(point - grab_point_);
  place();
  // Held at an end: grab again here, so turning back moves the list at once.
  if (offset_ != grab_offset_ + along(point - grab_point_)) {
    grab_point_ = point;
    grab_offset_ = offset_;
  }
}

void ScrollView::end_drag() {
  if (!dragging_) return;
  dragging_ = false;
  speed_ = std::clamp(speed_, -kMaxSpeed, kMaxSpeed);
  if (std::abs(speed_) < kMinSpeed) speed_ = 0;
}

bool ScrollView::catch_glide() {
  if (!gliding()) return false;
  speed_ = 0;
  return true;
}

const ScrollView* ScrollView::clipping(const GameObject& o) {
  const ScrollView* s = o.get_component<ScrollView>();
  return s && s->enabled() && s->clip ? s : nullptr;
}

void ScrollView::start() {
  if (!content_object()) Log::error(game_object().path() + ": ScrollView: no child named \"" + content + "\"");
  place();
}

void ScrollView::update() {
  if (dragging_) {
    // The speed of the last frames, smoothed: a finger held still before lifting lets go of a list
    // that then stays put.
    speed_ = (speed_ + (offset_ - last_offset_)) / 2;
    last_offset_ = offset_;
  } else if (speed_ != 0) {
    offset_ += speed_;
    speed_ *= kFriction;
    if (std::abs(speed_) < kMinSpeed) speed_ = 0;
  }
  place();  // also follows a content or viewport resized since the last frame
}

void ScrollView::on_disable() {
  dragging_ = false;
  speed_ = 0;
}

void ScrollView::configure(const DataFields& f) {
  axis = f.get_enum("axis", "vertical", {"vertical", "horizontal"}) == "horizontal" ? Axis::Horizontal : Axis::Vertical;
  content = f.get_string("content", content);
  if (content.empty()) f.fail("content", "needs the name of the child that scrolls");
  wheel_step = f.get_float("wheel_step", wheel_step);
  if (!(wheel_step > 0)) f.fail("wheel_step", "must be above 0");
  clip = f.get_bool("clip", clip);
}

}  // namespace eng
