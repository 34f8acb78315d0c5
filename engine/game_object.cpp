#include "engine/game_object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/physics2d.h"
#include "engine/scene.h"

namespace eng {

// ---- Transform ----

const std::string& Transform::name() const {
  return owner_->name();
}

void Transform::mark_dirty(bool refile) {
  dirty_ = true;
  told_refile_ = told_refile_ || refile;
  for (Collider2D* c : owner_->colliders_) {
    if (refile)
      owner_->scene_->physics().moved(c);
    else
      Physics2D::shifted(c);
  }
  mark_children(refile && !owner_->space_origin_);
}

void Transform::mark_children(bool refile) {
  // A dirty object's descendants are always dirty too (a child is only recomputed after its
  // parent), and their colliders were told (to re-file, or that their boxes are stale), so the
  // walk stops at each child already dirty that was told as much — most of them, most frames.
  for (auto& ch : owner_->children_) {
    Transform& t = ch->transform_;
    if (!t.dirty_ || (refile && !t.told_refile_)) t.mark_dirty(refile);
  }
}

void Transform::recompute() const {
  const GameObject* p = owner_->parent_;
  if (p) {
    const Transform& pt = p->transform_;
    if (pt.dirty_) pt.recompute();
    world_pos_ = pt.world_pos_ + pt.world_scale_ * local_pos_;
    world_scale_ = pt.world_scale_ * local_scale_;
  } else {
    world_pos_ = local_pos_;
    world_scale_ = local_scale_;
  }
  dirty_ = false;
  told_refile_ = false;
}

void Transform::set_local_position(Vec2 p) {
  if (p == local_pos_) return;
  local_pos_ = p;
  changed();
}

void Transform::changed() {
  dirty_ = true;
  told_refile_ = true;
  for (Collider2D* c : owner_->colliders_) owner_->scene_->physics().moved(c);
  // A collision space carries its colliders along: they keep their places in its grid.
  mark_children(!owner_->space_origin_);
}

void Transform::set_position(Vec2 world) {
  const GameObject* p = owner_->parent_;
  if (!p) {
    set_local_position(world);
    return;
  }
  const Vec2 ppos = p->transform_.position();
  const Vec2 pscale = p->transform_.lossy_scale();
  set_local_position(
      {pscale.x != 0 ? (world.x - ppos.x) / pscale.x : 0, pscale.y != 0 ? (world.y - ppos.y) / pscale.y : 0});
}

void Transform::set_local_scale(Vec2 s) {
  if (s == local_scale_) return;
  local_scale_ = s;
  changed();
}

Rect Transform::world_rect() const {
  if (dirty_) recompute();
  const float w = size_.x * std::abs(world_scale_.x), h = size_.y * std::abs(world_scale_.y);
  return {world_pos_.x - w / 2, world_pos_.y - h / 2, w, h};
}

void Transform::set_parent(Transform* parent, bool keep_world) {
  GameObject& self = *owner_;
  if (self.destroyed_ || !self.parent_) return;  // gone for good
  GameObject* target = parent ? parent->owner_ : &self.scene_->root();
  if (target == self.parent_) return;
  if (target->scene_ != self.scene_) throw std::logic_error("set_parent across scenes: " + self.path());
  for (const GameObject* o = target; o; o = o->parent_)
    if (o == &self) throw std::logic_error("set_parent would put " + self.path() + " under itself");
  if (target->destroyed_) {
    Log::warn("set_parent: " + target->path() + " is destroyed; " + self.path() + " stays where it is");
    return;
  }
  const bool was_active = self.active_in_hierarchy();
  const Vec2 wpos = position();
  const Vec2 wscale = lossy_scale();
  target->adopt(self.detach_from_parent(), -1);
  GameObject::hierarchy_changed();  // under its new parent it may be inactive
  if (keep_world) {
    const Vec2 ps = target->transform_.lossy_scale();
    set_local_scale({ps.x != 0 ? wscale.x / ps.x : 0, ps.y != 0 ? wscale.y / ps.y : 0});
    set_position(wpos);
  }
  if (was_active && !self.active_in_hierarchy()) self.notify_deactivated();
}

int Transform::sibling_index() const {
  const GameObject* p = owner_->parent_;
  if (!p) return 0;
  for (std::size_t i = 0; i < p->children_.size(); ++i)
    if (p->children_[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::set_sibling_index(int index) {
  GameObject* p = owner_->parent_;
  if (!p) return;
  auto& v = p->children_;
  const int from = sibling_index();
  const int to = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
  if (from == to) return;
  GameObject::tree_changed();
  auto self = std::move(v[from]);
  v.erase(v.begin() + from);
  v.insert(v.begin() + to, std::move(self));
}

void Transform::set_as_last_sibling() {
  if (owner_->parent_) set_sibling_index(static_cast<int>(owner_->parent_->children_.size()) - 1);
}

int Transform::child_count() const {
  return static_cast<int>(owner_->children_.size());
}

Transform& Transform::child(int i) const {
  return owner_->children_.at(static_cast<std::size_t>(i))->transform_;
}

// ---- GameObject ----

namespace {
// Calls fn on each item of a copy of list, which the calls may change. The copy lives on the stack
// for the small families of nearly every object (all of a block cell's), so walks of the tree —
// binding, deactivating — allocate nothing.
template <class T, class Fn>
void over_copy(const std::vector<std::unique_ptr<T>>& list, Fn&& fn) {
  constexpr std::size_t kOnStack = 16;
  T* small[kOnStack];
  std::vector<T*> large;
  T** items = small;
  const std::size_t n = list.size();
  if (n > kOnStack) {
    large.resize(n);
    items = large.data();
  }
  for (std::size_t i = 0; i < n; ++i) items[i] = list[i].get();
  for (std::size_t i = 0; i < n; ++i) fn(*items[i]);
}
}  // namespace

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene), transform_(*this) {
  ObjectTable::enter(*this);
}

GameObject::~GameObject() {
  // Out of the table first: from here on no handle reaches this object, whatever runs below.
  ObjectTable::leave(*this);
  // Children first, then our components (colliders leave the physics index on the way).
  children_.clear();
  found_.clear();
  components_.clear();
  if (space_origin_) scene_->physics().drop_space(*this);
}

bool GameObject::check_parents_active() const {
  // Destroyed objects are flagged all the way down, so only this one's destroyed flag needs a look
  // (the caller has checked it and our own active flag). Every way of becoming inactive moves the
  // epoch on, so a note of "active" stays true until it does; the parents keep notes too, which
  // keeps the walk short after an epoch change.
  if (parent_ && !parent_->active_in_hierarchy()) return false;
  active_seen_ = epoch_;
  return true;
}

void GameObject::set_active(bool active) {
  if (active == active_) return;
  const bool was = active_in_hierarchy();
  active_ = active;
  // Only going inactive can end an object's activity; coming back changes just the frame's list.
  if (active)
    tree_changed();
  else
    hierarchy_changed();
  if (was && !active) notify_deactivated();
}

void GameObject::notify_deactivated() {
  // Over copies: on_disable may add components or children. Objects below that were inactive
  // already were told when they went.
  if (!components_.empty())
    over_copy(components_, [this](Component& c) {
      if (c.removed_) return;  // taken off by an earlier on_disable
      if (c.has_routines()) c.stop_routines();
      try {
        c.on_disable();
      } catch (const std::exception& e) {
        Log::error("on_disable of " + path() + ": " + e.what());
      }
    });
  if (!children_.empty())
    over_copy(children_, [](GameObject& ch) {
      if (ch.active_ && !ch.destroyed_) ch.notify_deactivated();
    });
}

void GameObject::reserve(std::size_t components, std::size_t children) {
  components_.reserve(components);
  children_.reserve(children);
}

GameObject* GameObject::find_child(std::string_view name) const {
  for (auto& ch : children_)
    if (ch->name_ == name && !ch->destroyed_) return ch.get();
  return nullptr;
}

void GameObject::for_each_descendant(const std::function<void(GameObject&)>& fn, bool include_self) {
  if (include_self) fn(*this);
  // Over a copy of the children: the callback may reorder, add or destroy them.
  over_copy(children_, [&fn](GameObject& ch) {
    if (!ch.destroyed_) ch.for_each_descendant(fn, true);
  });
}

namespace {
void collect_descendants(GameObject& o, bool self, bool include_inactive, std::vector<GameObject*>& out) {
  if (o.destroyed() || (!include_inactive && !o.active_self())) return;
  if (self) out.push_back(&o);
  for (auto& ch : o.children()) collect_descendants(*ch, true, include_inactive, out);
}
}  // namespace

std::vector<GameObject*> GameObject::descendants(bool include_self, bool include_inactive) {
  std::vector<GameObject*> out;
  collect_descendants(*this, include_self, include_inactive, out);
  return out;
}

GameObject* GameObject::find_descendant(std::string_view name) const {
  for (auto& ch : children_) {
    if (ch->destroyed_) continue;
    if (ch->name_ == name) return ch.get();
    if (GameObject* found = ch->find_descendant(name)) return found;
  }
  return nullptr;
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o && o->parent_; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  found_.clear();
  tree_changed();
  if (auto* col = dynamic_cast<Collider2D*>(raw)) colliders_.push_back(col);
  raw->on_attach();
}

std::uint64_t GameObject::component_serial(const Component& c) {
  if (c.removed_) return ObjectTable::next_serial();  // a serial no entry holds: the handle is null
  for (const HandedOut& h : handed_out_)
    if (h.component == &c) return h.serial;
  handed_out_.push_back({&c, ObjectTable::next_serial()});
  return handed_out_.back().serial;
}

void GameObject::remove_component(Component& c) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == &c; });
  if (it == components_.end()) return;
  // Its handles answer null from now on (before on_destroy, as for a destroyed object).
  std::erase_if(handed_out_, [&](const HandedOut& h) { return h.component == &c; });
  if (auto* col = dynamic_cast<Collider2D*>(&c)) {
    scene_->physics().remove(col);
    std::erase(colliders_, col);
  }
  c.set_enabled(false);
  c.removed_ = true;
  c.stop_routines();
  c.on_destroy();
  // The frame's update list may still point at it: the scene keeps it until the frame ends.
  scene_->retire(std::move(*it));
  components_.erase(it);
  found_.clear();
  tree_changed();
}

std::unique_ptr<GameObject> GameObject::detach_from_parent() {
  GameObject* p = parent_;
  if (!p) throw std::logic_error("detach of an object without parent");
  auto& v = p->children_;
  auto it = std::find_if(v.begin(), v.end(), [&](auto& ch) { return ch.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  v.erase(it);
  parent_ = nullptr;
  tree_changed();
  return self;
}

void GameObject::adopt(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  GameObject* raw = child.get();
  if (index < 0 || index >= static_cast<int>(children_.size()))
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
  tree_changed();
  raw->transform_.changed();
}

// ---- Layers ----

namespace {
std::vector<std::string>& layer_names() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

int Layers::id(std::string_view name) {
  auto& names = layer_names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  if (names.size() >= 32) throw std::runtime_error("too many layers (at most 32)");
  names.emplace_back(name);
  return static_cast<int>(names.size()) - 1;
}

const std::string& Layers::name(int id) {
  return layer_names().at(static_cast<std::size_t>(id));
}

}  // namespace eng
