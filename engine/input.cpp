#include "engine/input.h"

#include <set>

#include "engine/handle.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace eng {
namespace {
// What the platform layer keeps between frames; a fresh process starts from these values.
struct PlatformState {
  std::set<std::string, std::less<>> keys;  // keys held
  // The handler the pointer went down on. A handle, not a pointer: a press may outlive its button
  // (a panel closes under the finger) and a new button may be made at the freed address.
  Handle pressed_handler;
  int w = 540, h = 960;  // screen size in pixels
  bool safe_set = false;
  Rect safe{};
  bool quit = false;
  int fps = 60;  // target frame rate
};
PlatformState g_state;

// Pre-order is draw order: the last match is the one drawn on top.
void hit_walk(GameObject& o, Vec2 p, GameObject*& best) {
  if (!o.active_self() || o.destroyed()) return;
  for (auto& c : o.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->enabled() && g->raycast_target && o.transform().world_rect().contains(p)) {
      best = &o;
      break;
    }
  }
  for (auto& ch : o.children()) hit_walk(*ch, p, best);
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
  GameObject* hit = hit_test(scene, point);
  g_state.pressed_handler = Handle(handler_of(hit));
  return hit;
}

GameObject* Input::release(Scene& scene, Vec2 point) {
  GameObject* hit = hit_test(scene, point);
  GameObject* handler = handler_of(hit);
  const bool same = handler && handler == g_state.pressed_handler.get();
  g_state.pressed_handler = Handle();
  if (same) click(*handler);
  return hit;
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
