#include "engine/scene.h"

#include <exception>
#include <string>

#include "engine/component.h"
#include "engine/log.h"

namespace eng {
namespace {
Scene* g_current = nullptr;

void mark_destroyed(GameObject& o, std::vector<Component*>& comps) {
  for (auto& c : o.components()) comps.push_back(c.get());
  for (auto& ch : o.children()) mark_destroyed(*ch, comps);
}
}  // namespace

Scene::Scene() : root_(std::make_unique<GameObject>("<scene>", *this)), previous_(g_current) { g_current = this; }

Scene::~Scene() {
  if (g_current == this) g_current = previous_;
  frame_list_.clear();
  retired_.clear();
  graveyard_.clear();
  root_.reset();
}

Scene* Scene::current() { return g_current; }

GameObject& Scene::create(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(std::move(name), *this);
  GameObject& ref = *obj;
  (parent ? parent : root_.get())->adopt(std::move(obj), -1);
  return ref;
}

void Scene::destroy(GameObject& obj) {
  if (obj.destroyed_ || &obj == root_.get() || !obj.parent_) return;
  std::vector<Component*> comps;
  mark_destroyed(obj, comps);
  for (Component* c : comps) {
    c->stop_routines();
    try {
      c->on_destroy();
    } catch (const std::exception& e) {
      Log::error("on_destroy of " + obj.path() + ": " + e.what());
    }
  }
  obj.for_each_descendant([](GameObject& o) { o.destroyed_ = true; }, true);
  // Destroying from inside on_destroy of an ancestor may already have detached it.
  if (obj.parent_) graveyard_.push_back(obj.detach_from_parent());
}

GameObject* Scene::find_with_tag(std::string_view tag) {
  GameObject* found = nullptr;
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    if (!o.active_self()) return false;
    if (o.tag() == tag && &o != root_.get()) {
      found = &o;
      return true;
    }
    for (auto& ch : o.children())
      if (walk(*ch)) return true;
    return false;
  };
  walk(*root_);
  return found;
}

std::vector<GameObject*> Scene::find_all_with_tag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* o : root_->descendants(false, false))
    if (o->tag() == tag) out.push_back(o);
  return out;
}

std::vector<GameObject*> Scene::all_objects() { return root_->descendants(false, true); }

void Scene::update() {
  frame_list_.clear();
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    if (!o.active_) return;
    for (auto& c : o.components_) frame_list_.push_back(c.get());
    for (auto& ch : o.children_) collect(*ch);
  };
  collect(*root_);
  for (std::size_t i = 0; i < frame_list_.size(); ++i) {
    Component* c = frame_list_[i];
    if (!c->enabled_ || !c->owner_ || c->owner_->destroyed_ || !c->owner_->active_in_hierarchy()) continue;
    try {
      if (!c->started_) {
        c->started_ = true;
        c->start();
        if (!c->enabled_ || c->owner_->destroyed_ || !c->owner_->active_in_hierarchy()) continue;
      }
      c->update();
      c->resume_routines();
    } catch (const std::exception& e) {
      // The game never stops on a failure: log it with the object and go on.
      Log::error("update of " + c->owner_->path() + ": " + e.what());
    }
  }
  frame_list_.clear();
  reclaim();
}

void Scene::reclaim() {
  retired_.clear();
  graveyard_.clear();
}

void Scene::broadcast_application_pause(bool paused) {
  for (GameObject* o : root_->descendants(false, true))
    for (auto& c : o->components()) c->on_application_pause(paused);
}

}  // namespace eng
