#include "engine/input.h"

#include <cmath>
#include <set>

#include "engine/handle.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/widgets.h"

namespace eng {
namespace {
// What the platform layer keeps between frames; a fresh process starts from these values.
struct PlatformState {
  std::set<std::string, std::less<>> keys;  // keys held
  // The handler the pointer went down on. A handle, not a pointer: a press may outlive its button
  // (a panel closes under the finger) and a new button may be made at the freed address.
  Handle pressed_handler;
  bool down = false;  // a press is in progress
  Vec2 press_point{};
  Handle pressed_hit;                // the object the press hit: a drag starts from its lists
  bool dragged = false;              // the press became a drag (it stays one until released)
  ComponentHandle<ScrollView> drag;  // the list it drags
  int w = 540, h = 960;              // screen size in pixels
  bool safe_set = false;
  Rect safe{};
  bool quit = false;
  int fps = 60;  // target frame rate
};
PlatformState g_state;

// Pre-order is draw order: the last match is the one drawn on top.
void hit_walk(GameObject& o, Vec2 p, GameObject*& best) {
  if (!o.active_self() || o.destroyed()) return;
  const bool inside = o.transform().world_rect().contains(p);
  const ScrollView* view = o.get_component<ScrollView>();
  if (inside && view && view->enabled()) best = &o;
  for (auto& c : o.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (inside && g && g->enabled() && g->raycast_target) {
      best = &o;
      break;
    }
  }
  if (!inside && ScrollView::clipping(o)) return;  // what it scrolled away is out of reach
  for (auto& ch : o.children()) hit_walk(*ch, p, best);
}

// Of the enabled lists around obj (itself and its ancestors), the innermost whose axis is the
// motion's main direction, else the innermost; null for none.
ScrollView* list_for(GameObject* obj, Vec2 motion) {
  const ScrollView::Axis main =
      std::abs(motion.y) >= std::abs(motion.x) ? ScrollView::Axis::Vertical : ScrollView::Axis::Horizontal;
  ScrollView* innermost = nullptr;
  for (GameObject* o = obj; o; o = o->parent()) {
    auto* s = o->get_component<ScrollView>();
    if (!s || !s->enabled()) continue;
    if (s->axis == main) return s;
    if (!innermost) innermost = s;
  }
  return innermost;
}

// The press is over: its state back to none.
void end_press() {
  g_state.pressed_handler = Handle();
  g_state.pressed_hit = Handle();
  g_state.down = false;
  g_state.dragged = false;
  g_state.drag = {};
}
}  // namespace

void Input::set_key(std::string_view name, bool down) {
  if (down)
    g_state.keys.emplace(name);
  else if (auto it = g_state.keys.find(name); it != g_state.keys.end())
    g_state.keys.erase(it);
}

bool Input::key_held(std::string_view name) {
  return g_state.keys.find(name) != g_state.keys.end();
}
void Input::release_all_keys() {
  g_state.keys.clear();
}

GameObject* Input::hit_test(Scene& scene, Vec2 point) {
  GameObject* best = nullptr;
  for (auto& ch : scene.root().children()) hit_walk(*ch, point, best);
  return best;
}

GameObject* Input::handler_of(GameObject* obj) {
  for (GameObject* o = obj; o; o = o->parent())
    if (o->get_component<Button>() || o->get_component<Toggle>()) return o;
  return nullptr;
}

GameObject* Input::press(Scene& scene, Vec2 point) {
  if (g_state.down) cancel();  // a press never lifted (a second pointer) is dropped
  GameObject* hit = hit_test(scene, point);
  g_state.pressed_handler = Handle(handler_of(hit));
  g_state.down = true;
  g_state.press_point = point;
  g_state.pressed_hit = Handle(hit);
  // A press on a gliding list stops it and clicks nothing: the player caught the list.
  for (GameObject* o = hit; o; o = o->parent())
    if (auto* s = o->get_component<ScrollView>(); s && s->enabled() && s->catch_glide())
      g_state.pressed_handler = Handle();
  return hit;
}

GameObject* Input::release(Scene& scene, Vec2 point) {
  GameObject* hit = hit_test(scene, point);
  GameObject* handler = handler_of(hit);
  const bool same = handler && handler == g_state.pressed_handler.get();
  if (ScrollView* s = g_state.drag.get()) s->end_drag();
  end_press();
  if (same) click(*handler);
  return hit;
}

void Input::move(Scene&, Vec2 point) {
  if (!g_state.down) return;
  if (g_state.dragged) {
    if (ScrollView* s = g_state.drag.get()) s->drag_to(point);
    return;
  }
  const Vec2 motion = point - g_state.press_point;
  if (motion.length() < kDragThreshold) return;
  ScrollView* s = list_for(g_state.pressed_hit.get(), motion);
  if (!s) return;  // no list here: the press stays a press
  g_state.dragged = true;
  g_state.pressed_handler = Handle();  // a drag clicks nothing
  g_state.drag = handle(s);
  s->begin_drag(g_state.press_point);
  s->drag_to(point);
}

void Input::cancel() {
  if (ScrollView* s = g_state.drag.get()) {
    s->end_drag();
    s->catch_glide();
  }
  end_press();
}

GameObject* Input::wheel(Scene& scene, Vec2 point, float notches) {
  for (GameObject* o = hit_test(scene, point); o; o = o->parent()) {
    auto* s = o->get_component<ScrollView>();
    if (!s || !s->enabled() || s->max_scroll() <= 0) continue;
    s->wheel(notches);
    return o;
  }
  return nullptr;
}

GameObject* Input::tap(Scene& scene, Vec2 point) {
  press(scene, point);
  return release(scene, point);
}

bool Input::click(GameObject& obj) {
  GameObject* h = handler_of(&obj);
  if (!h || !h->active_in_hierarchy()) return false;
  if (auto* b = h->get_component<Button>()) {
    if (!b->interactable || !b->enabled()) return false;
    b->click();
    return true;
  }
  if (auto* t = h->get_component<Toggle>()) {
    if (!t->interactable || !t->enabled()) return false;
    t->click();
    return true;
  }
  return false;
}

int Screen::width() {
  return g_state.w;
}
int Screen::height() {
  return g_state.h;
}
Rect Screen::safe_area() {
  return g_state.safe_set ? g_state.safe : Rect{0, 0, static_cast<float>(g_state.w), static_cast<float>(g_state.h)};
}
void Screen::set_size(int w, int h) {
  g_state.w = w;
  g_state.h = h;
}
void Screen::set_safe_area(Rect r) {
  g_state.safe = r;
  g_state.safe_set = true;
}

void reset_platform_state() {
  g_state = {};
}

void Application::quit() {
  g_state.quit = true;
}
bool Application::quit_requested() {
  return g_state.quit;
}
void Application::reset_quit() {
  g_state.quit = false;
}
int Application::target_frame_rate() {
  return g_state.fps;
}
void Application::set_target_frame_rate(int fps) {
  g_state.fps = fps;
}

}  // namespace eng
