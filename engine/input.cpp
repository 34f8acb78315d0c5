#include "engine/input.h"

#include <set>

#include "engine/handle.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace eng {
namespace {
std::set<std::string, std::less<>> g_keys;
// The handler the pointer went down on. A handle, not a pointer: a press may outlive its button
// (a panel closes under the finger) and a new button may be made at the freed address.
Handle g_pressed_handler;

int g_w = 540, g_h = 960;
bool g_safe_set = false;
Rect g_safe{};
bool g_quit = false;
int g_fps = 60;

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
    g_keys.emplace(name);
  else if (auto it = g_keys.find(name); it != g_keys.end())
    g_keys.erase(it);
}

bool Input::key_held(std::string_view name) { return g_keys.find(name) != g_keys.end(); }
void Input::release_all_keys() { g_keys.clear(); }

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
  g_pressed_handler = Handle(handler_of(hit));
  return hit;
}

GameObject* Input::release(Scene& scene, Vec2 point) {
  GameObject* hit = hit_test(scene, point);
  GameObject* handler = handler_of(hit);
  const bool same = handler && handler == g_pressed_handler.get();
  g_pressed_handler = Handle();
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

int Screen::width() { return g_w; }
int Screen::height() { return g_h; }
Rect Screen::safe_area() { return g_safe_set ? g_safe : Rect{0, 0, static_cast<float>(g_w), static_cast<float>(g_h)}; }
void Screen::set_size(int w, int h) {
  g_w = w;
  g_h = h;
}
void Screen::set_safe_area(Rect r) {
  g_safe = r;
  g_safe_set = true;
}

void Application::quit() { g_quit = true; }
bool Application::quit_requested() { return g_quit; }
void Application::reset_quit() { g_quit = false; }
int Application::target_frame_rate() { return g_fps; }
void Application::set_target_frame_rate(int fps) { g_fps = fps; }

}  // namespace eng
