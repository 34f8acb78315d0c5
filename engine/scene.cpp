#include "engine/scene.h"

#include <exception>
#include <string>

#include "engine/component.h"
#include "engine/log.h"

namespace eng {
namespace {
Scene* g_current = nullptr;

// Flags the object and everything below that is not gone yet, and lists their components.
// Runs one callback of a component; a failure is logged with the object and the frame goes on.
template <class Fn>
void guarded(Component& c, const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::error(std::string(what) + " of " + c.game_object().path() + ": " + e.what());
  } catch (...) {
    Log::error(std::string(what) + " of " + c.game_object().path() + ": unknown failure");
  }
}

GameObject* find_tagged(GameObject& o, std::string_view tag) {
  for (auto& ch : o.children()) {
    if (!ch->active_self() || ch->destroyed()) continue;
    if (ch->tag() == tag) return ch.get();
    if (GameObject* found = find_tagged(*ch, tag)) return found;
  }
  return nullptr;
}
}  // namespace

Scene::Scene() : root_(std::make_unique<GameObject>("<scene>", *this)), previous_(g_current) {
  g_current = this;
}

Scene::~Scene() {
  // Every object is destroyed as if by destroy(), so components hear on_destroy.
  std::vector<GameObject*> top;
  for (auto& ch : root_->children()) top.push_back(ch.get());
  for (GameObject* o : top) destroy(*o);
  frame_list_.clear();
  collected_ = false;
  reclaim();
  root_.reset();
  if (g_current == this) g_current = previous_;
}

Scene* Scene::current() {
  return g_current;
}

GameObject& Scene::create(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(std::move(name), *this);
  GameObject& ref = *obj;
  GameObject* p = parent ? parent : root_.get();
  ref.destroyed_ = p->destroyed_;  // made under a destroyed object: gone with it
  p->adopt(std::move(obj), -1);
  return ref;
}

void Scene::destroy(GameObject& obj) {
  if (obj.destroyed_ || &obj == root_.get() || !obj.parent_) return;
  // One walk gathers the components and flags every object: from here on no query finds any of
  // it, on_destroy included. Objects already on their way out (their on_destroy is running) are
  // left to the destroy that flagged them.
  std::vector<Component*> comps;
  auto walk = [&comps](auto& self, GameObject& o) -> void {
    if (o.destroyed_) return;
    for (auto& c : o.components_) comps.push_back(c.get());
    o.destroyed_ = true;
    for (auto& ch : o.children_) self(self, *ch);
  };
  walk(walk, obj);
  GameObject::hierarchy_changed();
  // What covers the scene must not outlive its objects: once all of it is gone, the game is back.
  if (covered()) {
    std::erase_if(cover_, [](const GameObject* o) { return o->destroyed_; });
    if (cover_.empty()) {
      collected_ = false;
      broadcast_application_pause(false);
    }
  }
  for (Component* c : comps) {
    c->stop_routines();
    guarded(*c, "on_destroy", [c] { c->on_destroy(); });
  }
  // An on_destroy below may have destroyed an ancestor already, carrying this object along.
  if (obj.parent_ && !obj.parent_->destroyed_) graveyard_.push_back(obj.detach_from_parent());
}

GameObject* Scene::find_with_tag(std::string_view tag) {
  return find_tagged(*root_, tag);
}

std::vector<GameObject*> Scene::find_all_with_tag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* o : root_->descendants(false, false))
    if (o->tag() == tag) out.push_back(o);
  return out;
}

std::vector<GameObject*> Scene::all_objects() {
  return root_->descendants(false, true);
}

void Scene::collect(GameObject& o) {
  if (!o.active_) return;
  for (auto& c : o.components_) frame_list_.push_back(c.get());
  for (auto& ch : o.children_) collect(*ch);
}

void Scene::at_frame_end(std::function<void()> fn) {
  if (in_frame_)
    frame_end_.push_back(std::move(fn));
  else
    fn();
}

void Scene::update() {
  in_frame_ = true;
  // The list of the previous frame stands while the tree does (the usual frame adds, removes,
  // moves and (de)activates nothing).
  if (covered()) {
    frame_list_.clear();
    for (GameObject* o : cover_)
      if (!o->destroyed_ && o->active_in_hierarchy()) collect(*o);
    collected_ = false;  // the whole scene is collected again once it is uncovered
  } else if (collected_tree_ != GameObject::tree_epoch() || !collected_) {
    frame_list_.clear();
    collect(*root_);
    collected_tree_ = GameObject::tree_epoch();
    collected_ = true;
  }
  collected_epoch_ = GameObject::hierarchy_epoch();
  // Every new component starts before any update of the frame, so an update may rely on the
  // start of any component that runs this frame.
  for (Component* c : frame_list_)
    if (!c->started_ && c->enabled_ && runs(*c)) {
      c->started_ = true;
      guarded(*c, "start", [c] { c->start(); });
    }
  for (Component* c : frame_list_) {
    if (!runs(*c)) continue;
    if (c->enabled_ && c->started_) guarded(*c, "update", [c] { c->update(); });
    if (c->has_routines() && runs(*c)) c->resume_routines();
  }
  in_frame_ = false;
  // Moved out first: a callback may ask for more, which then runs at once.
  auto end_work = std::move(frame_end_);
  frame_end_.clear();
  for (auto& fn : end_work) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::error(std::string("end of frame: ") + e.what());
    }
  }
  reclaim();
}

void Scene::reclaim() {
  // Moved out first: a destructor that retires or destroys something finds empty lists.
  auto retired = std::move(retired_);
  auto graveyard = std::move(graveyard_);
  retired_.clear();
  graveyard_.clear();
  retired.clear();
  graveyard.clear();
}

void Scene::cover(std::vector<GameObject*> keep) {
  if (keep.empty()) return;
  if (!covered()) broadcast_application_pause(true);
  cover_ = std::move(keep);
}

void Scene::uncover() {
  if (!covered()) return;
  cover_.clear();
  collected_ = false;
  broadcast_application_pause(false);
}

void Scene::broadcast_application_pause(bool paused) {
  for (GameObject* o : root_->descendants(false, true))
    for (auto& c : o->components()) guarded(*c, "on_application_pause", [&] { c->on_application_pause(paused); });
}

}  // namespace eng
