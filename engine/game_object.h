// GameObject and Transform: the scene graph. Objects have a name, tag, layer, active flag, an
// ordered list of children (sibling index = draw order) and own their components.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math.h"
#include "engine/small_pool.h"

namespace eng {

class Component;
class Collider2D;
class GameObject;
class Scene;

// Position, scale and rectangle size of an object, relative to its parent (no rotation: the
// game never rotates anything). World values are cached and recomputed only after a change.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& game_object() const { return *owner_; }
  const std::string& name() const;
  Transform* parent() const;  // null for a top object

  Vec2 local_position() const { return local_pos_; }
  void set_local_position(Vec2 p);
  // World values: the cached ones unless something moved since they were computed.
  Vec2 position() const {
    if (dirty_) recompute();
    return world_pos_;
  }
  void set_position(Vec2 world);
  Vec2 local_scale() const { return local_scale_; }
  void set_local_scale(Vec2 s);
  void set_local_scale(float s) { set_local_scale(Vec2{s, s}); }
  Vec2 lossy_scale() const {  // world scale
    if (dirty_) recompute();
    return world_scale_;
  }
  // Size of the object's rectangle in its own units (before scale), centred on its position.
  Vec2 size() const { return size_; }
  void set_size(Vec2 s) { size_ = s; }
  // The rectangle in world units.
  Rect world_rect() const;

  // Re-parents (null: a top object) as the last child; with keep_world the world position and
  // scale stay as they were. Putting an object under itself or into another scene is a logic
  // error; a destroyed object stays where it is, and a destroyed new parent is refused. Moving
  // under an inactive parent stops the routines below, as deactivating would.
  void set_parent(Transform* parent, bool keep_world = true);
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_first_sibling() { set_sibling_index(0); }
  void set_as_last_sibling();
  int child_count() const;
  Transform& child(int i) const;

 private:
  friend class GameObject;
  // Something above moved: this transform and everything below are dirty. refile: the colliders
  // met are re-filed in the physics index; past a collision space's origin their filing holds
  // (the space moved as a whole) and only their world boxes are stale.
  void mark_dirty(bool refile);
  void mark_children(bool refile);  // mark_dirty on every child that needs it
  void changed();                   // this transform moved: it and everything below are dirty
  void recompute() const;           // the world values from the parent's (recomputed first if dirty)

  GameObject* owner_;
  Vec2 local_pos_{};
  Vec2 local_scale_{1, 1};
  Vec2 size_{100, 100};
  mutable Vec2 world_pos_{};
  mutable Vec2 world_scale_{1, 1};
  mutable bool dirty_ = true;
  mutable bool told_refile_ = true;  // since it became dirty, the colliders below were told to re-file
};

class GameObject {
 public:
  GameObject(std::string name, Scene& scene);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  // Objects come and go by the hundred in a merge: they live in the scene's small-block pool.
  static void* operator new(std::size_t n) { return small_pool::take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { small_pool::give(p, n); }

  // Given at creation and never given again, in any scene: what a Handle refers to.
  std::uint64_t serial() const { return serial_; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  int layer() const { return layer_; }
  void set_layer(int id) { layer_ = id; }
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool active_self() const { return active_; }
  // Answered from a per-object note while the hierarchy epoch stands still, so the many checks of
  // a frame cost no walk up the parents.
  bool active_in_hierarchy() const {
    if (destroyed_ || !active_) return false;
    return active_seen_ == epoch_ || check_parents_active();
  }
  // Deactivating stops the routines of every component below and tells them (on_disable).
  void set_active(bool active);
  // Destroyed objects are out of every query at once (see Scene::destroy).
  bool destroyed() const { return destroyed_; }
  // Changes whenever an object may have stopped being active in the hierarchy (deactivated,
  // destroyed, moved to another parent). While it stands still, what was active stays active, so
  // the frame pass need not walk parent chains again.
  static std::uint64_t hierarchy_epoch() { return epoch_; }
  static void hierarchy_changed() {
    ++epoch_;
    ++tree_epoch_;
  }
  // Changes whenever the list of components a frame walks may differ: objects added, removed,
  // moved, reordered, (de)activated, components added or removed.
  static std::uint64_t tree_epoch() { return tree_epoch_; }

  // Group opacity: multiplies the colour alpha of every widget of this object and below.
  float alpha() const { return alpha_; }
  void set_alpha(float a) { alpha_ = a; }

  // Hierarchy. A top object has no parent (the scene's hidden root is nobody's parent).
  GameObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* find_child(std::string_view name) const;  // direct child by name, or null
  // Pre-order walk (hierarchy order = draw order), inactive objects included, destroyed ones not.
  void for_each_descendant(const std::function<void(GameObject&)>& fn, bool include_self = false);
  std::vector<GameObject*> descendants(bool include_self = false, bool include_inactive = true);
  // First descendant (pre-order, inactive included) with this name, or null.
  GameObject* find_descendant(std::string_view name) const;
  // Names from the top object down, joined by "/".
  std::string path() const;

  // Components.
  template <class T, class... Args>
  T& add_component(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // The answer per type is remembered until a component is added or removed, so lookups in
  // per-frame code cost a short scan instead of a cast per component.
  template <class T>
  T* get_component() const {
    const std::type_info* key = &typeid(T);
    for (const Found& f : found_)
      if (f.type == key) return static_cast<T*>(f.component);
    T* t = nullptr;
    for (auto& c : components_)
      if ((t = dynamic_cast<T*>(c.get()))) break;
    found_.push_back({key, const_cast<void*>(static_cast<const void*>(t))});
    return t;
  }
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    if (auto* t = get_component<T>()) return t;
    for (auto& ch : children_) {
      if (!include_inactive && !ch->active_self()) continue;
      if (auto* t = ch->get_component_in_children<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) {
    std::vector<T*> out;
    collect<T>(out, include_inactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Room for what a builder knows is coming, so building an object grows no list twice.
  void reserve(std::size_t components, std::size_t children);
  void remove_component(Component& c);

 private:
  friend class Transform;
  friend class Scene;
  friend class Physics2D;
  friend class Handle;
  friend class ObjectTable;
  template <class T>
  friend class ComponentHandle;
  void attach(std::unique_ptr<Component> c);
  template <class T>
  void collect(std::vector<T*>& out, bool include_inactive) {
    if (!include_inactive && !active_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->collect<T>(out, include_inactive);
  }
  std::unique_ptr<GameObject> detach_from_parent();
  void adopt(std::unique_ptr<GameObject> child, int index);
  void notify_deactivated();
  bool check_parents_active() const;  // the slow half of active_in_hierarchy
  static void tree_changed() { ++tree_epoch_; }

  // One remembered get_component answer (null included).
  struct Found {
    const std::type_info* type;
    void* component;
  };
  // A component some ComponentHandle refers to, with the serial that handle holds.
  struct HandedOut {
    const Component* component;
    std::uint64_t serial;
  };
  // The serial of one of our components, given the first time a handle to it is made.
  std::uint64_t component_serial(const Component& c);
  // Whether c, with that serial, is still one of our components.
  bool holds(const Component* c, std::uint64_t serial) const {
    for (const HandedOut& h : handed_out_)
      if (h.component == c && h.serial == serial) return true;
    return false;
  }

  inline static std::uint64_t epoch_ = 0;
  inline static std::uint64_t tree_epoch_ = 0;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_ = true;
  bool destroyed_ = false;
  bool space_origin_ = false;  // the origin of a collision space (Physics2D::add_space)
  float alpha_ = 1.0f;
  std::uint32_t slot_ = 0;  // our row in the ObjectTable
  Scene* scene_;
  std::uint64_t serial_ = 0;  // see serial()
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Collider2D*> colliders_;                     // kept here so a move reaches the physics index quickly
  mutable std::vector<Found> found_;                       // get_component answers since the last component change
  std::vector<HandedOut> handed_out_;                      // our components that handles refer to (usually none)
  mutable std::uint64_t active_seen_ = ~std::uint64_t{0};  // epoch at which it was last seen active
  Transform transform_;
};

inline Transform* Transform::parent() const {
  GameObject* p = owner_->parent_;
  // The scene's hidden root is nobody's parent as far as the game can see.
  return p && p->parent_ ? &p->transform_ : nullptr;
}

// Shows or hides an object that a screen may or may not have (bound widgets can be missing).
inline void set_active_if_present(GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// Named physics/collision layers, interned to small numbers ("Default" is 0).
class Layers {
 public:
  static int id(std::string_view name);  // adds the name when it is new
  static const std::string& name(int id);
  static std::uint32_t mask(std::string_view name) { return 1u << id(name); }
};

}  // namespace eng
