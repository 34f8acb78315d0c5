#include "engine/scene.h"

#include <exception>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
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
  // Parked objects end too; their components hear on_destroy as every other one did.
  auto end = [](auto& self, GameObject& o) -> void {
    for (auto& c : o.components_) guarded(*c, "on_destroy", [&c] { c->on_destroy(); });
    for (auto& ch : o.children_) self(self, *ch);
  };
  for (Shelf& shelf : shelves_)
    for (auto* list : {&shelf.ready, &shelf.cooling})
      for (auto& o : *list) end(end, *o);
  shelves_.clear();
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
  drop_destroyed_cover();
  for (Component* c : comps) {
    c->stop_routines();
    guarded(*c, "on_destroy", [c] { c->on_destroy(); });
  }
  // An on_destroy below may have destroyed an ancestor already, carrying this object along.
  if (obj.parent_ && !obj.parent_->destroyed_) graveyard_.push_back(obj.detach_from_parent());
}

void Scene::drop_destroyed_cover() {
  // What covers the scene must not outlive its objects: once all of it is gone, the game is back.
  if (!covered()) return;
  std::erase_if(cover_, [](const GameObject* o) { return o->destroyed_; });
  if (cover_.empty()) {
    collected_ = false;
    broadcast_application_pause(false);
  }
}

Scene::Shelf* Scene::find_shelf(std::string_view name) {
  for (Shelf& s : shelves_)
    if (s.name == name) return &s;
  return nullptr;
}

void Scene::park(GameObject& obj, std::string_view shelf) {
  if (obj.destroyed_ || &obj == root_.get() || !obj.parent_) return;
  // Told first, while it still looks alive, as a deactivated object is.
  if (obj.active_in_hierarchy()) obj.notify_deactivated();
  if (obj.destroyed_ || !obj.parent_) return;  // an on_disable destroyed it
  auto walk = [this](auto& self, GameObject& o) -> void {
    o.destroyed_ = true;
    for (Collider2D* c : o.colliders_) physics_.remove(c);
    for (auto& ch : o.children_) self(self, *ch);
  };
  walk(walk, obj);
  GameObject::hierarchy_changed();
  drop_destroyed_cover();
  Shelf* s = find_shelf(shelf);
  if (!s) s = &shelves_.emplace_back(Shelf{std::string(shelf), {}, {}});
  (in_frame_ ? s->cooling : s->ready).push_back(obj.detach_from_parent());
}

GameObject* Scene::unpark(std::string_view shelf, GameObject* parent) {
  Shelf* s = find_shelf(shelf);
  GameObject* p = parent ? parent : root_.get();
  if (!s || s->ready.empty() || p->destroyed_) return nullptr;
  std::unique_ptr<GameObject> o = std::move(s->ready.back());
  s->ready.pop_back();
  GameObject& ref = *o;
  // A new life: new serials, no component handle handed out, every component to start again.
  auto renew = [](auto& self, GameObject& g) -> void {
    g.destroyed_ = false;
    ObjectTable::leave(g);
    ObjectTable::enter(g);
    g.handed_out_.clear();
    for (auto& c : g.components_) c->started_ = false;
    for (auto& ch : g.children_) self(self, *ch);
  };
  renew(renew, ref);
  p->adopt(std::move(o), -1);
  // Registered in hierarchy order, as building it from its template would.
  auto enlist = [this](auto& self, GameObject& g) -> void {
    for (Collider2D* c : g.colliders_) physics_.add(c);
    for (auto& ch : g.children_) self(self, *ch);
  };
  enlist(enlist, ref);
  return &ref;
}

std::size_t Scene::parked(std::string_view shelf) const {
  for (const Shelf& s : shelves_)
    if (s.name == shelf) return s.ready.size() + s.cooling.size();
  return 0;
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
    unstarted_ = true;
  } else if (collected_tree_ != GameObject::tree_epoch() || !collected_) {
    frame_list_.clear();
    collect(*root_);
    collected_tree_ = GameObject::tree_epoch();
    collected_ = true;
    unstarted_ = true;
  }
  collected_epoch_ = GameObject::hierarchy_epoch();
  // Every new component starts before any update of the frame, so an update may rely on the
  // start of any component that runs this frame. A list kept from the last frame has none new,
  // unless one could not start then (disabled, or its object off).
  if (unstarted_) {
    unstarted_ = false;
    for (Component* c : frame_list_) {
      if (c->started_) continue;
      if (c->enabled_ && runs(*c)) {
        c->started_ = true;
        guarded(*c, "start", [c] { c->start(); });
      } else {
        unstarted_ = true;
      }
    }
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
  // What was parked during the frame may be given back from now on.
  for (Shelf& s : shelves_) {
    for (auto& o : s.cooling) s.ready.push_back(std::move(o));
    s.cooling.clear();
  }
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
