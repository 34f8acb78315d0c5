// Scene: the tree of objects that the game lives in, and the per-frame pass over it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics2d.h"

namespace eng {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene being run (the latest one constructed and not yet destroyed).
  static Scene* current();

  // The hidden root: its children are the scene's top objects.
  GameObject& root() { return *root_; }
  // A new empty object, last child of parent (or a top object).
  GameObject& create(std::string name, GameObject* parent = nullptr);
  // Destroys the object and everything below it: it is flagged at once, so no query finds it any
  // more (not even from on_destroy, which each of its components hears once), and it leaves the
  // tree; its memory is reclaimed at the end of the frame, so no update loop dangles. Destroying
  // the scene destroys every object the same way.
  void destroy(GameObject& obj);

  // Parking: objects kept aside to be used again — the blocks of a board — so that removing one
  // and making another costs no building and no freeing. park takes obj out of the tree at once;
  // from then on it looks destroyed (destroyed() is true, and no query, handle or frame finds it
  // or anything below it), its components hear on_disable (their routines stop) and its
  // colliders leave the physics index. unpark gives back an object of that shelf as a new one:
  // the last child of parent (a top object for null), with new serials (a handle of its earlier
  // life never reaches it), its colliders registered anew (after every other one), its
  // components started again before their next update. Anything else comes back as it was
  // parked: the caller resets what the earlier life changed. An object parked during a frame is
  // given back only once that frame is over, as a destroyed one is freed only then. The scene's
  // end destroys what is parked (its components hear on_destroy).
  void park(GameObject& obj, std::string_view shelf);
  GameObject* unpark(std::string_view shelf, GameObject* parent);  // null: none ready
  std::size_t parked(std::string_view shelf) const;                // ready or waiting for the frame's end

  // First object in hierarchy order with this tag that is active in the hierarchy (or null).
  GameObject* find_with_tag(std::string_view tag);
  std::vector<GameObject*> find_all_with_tag(std::string_view tag);
  // Every object in hierarchy (draw) order, inactive ones included.
  std::vector<GameObject*> all_objects();

  // One frame: first start() every new enabled component of the active objects, then, in
  // hierarchy order, update() each enabled one and resume its routines; a failure in any of them
  // is logged with the object's path and the frame goes on. Then reclaim destroyed objects.
  // Components added during the frame start in the next one.
  void update();
  // True while update() runs (components are being called).
  bool in_frame() const { return in_frame_; }
  // Runs fn once when the current frame's updates are done (at once when no frame is running).
  // Work that many updates of one frame ask for — a save, say — is done once, at the end.
  void at_frame_end(std::function<void()> fn);
  // Frees destroyed objects and removed components (the end of every update does it).
  void reclaim();
  // A screen of the platform (a full-screen advertisement) covers the game: from now on only the
  // components below `keep` run, and every component hears that the app went to the background,
  // as it does on a phone when another screen takes over. uncover() gives the game back.
  void cover(std::vector<GameObject*> keep);
  void uncover();
  bool covered() const { return !cover_.empty(); }
  // Tells every component that the app goes to (true) or comes back from (false) the background.
  void broadcast_application_pause(bool paused);

  Physics2D& physics() { return physics_; }
  // Keeps a removed component alive until the end of the frame.
  void retire(std::unique_ptr<Component> c) { retired_.push_back(std::move(c)); }

 private:
  // The objects of one name parked for reuse.
  struct Shelf {
    std::string name;
    std::vector<std::unique_ptr<GameObject>> ready;    // may be given back
    std::vector<std::unique_ptr<GameObject>> cooling;  // parked during this frame
  };
  void collect(GameObject& o);
  void drop_destroyed_cover();  // a covering object that is gone gives the game back
  Shelf* find_shelf(std::string_view name);
  // Attached to an object active in the hierarchy. Everything in the frame list was active when
  // the frame began (the list is collected anew after any change of the tree); only a change since
  // then needs a fresh look.
  bool runs(const Component& c) const {
    if (c.removed_ || !c.owner_) return false;
    return collected_epoch_ == GameObject::hierarchy_epoch() || c.owner_->active_in_hierarchy();
  }

  Physics2D physics_;
  std::unique_ptr<GameObject> root_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> retired_;
  std::vector<Component*> frame_list_;  // kept from frame to frame while the tree stands still
  std::vector<std::function<void()>> frame_end_;
  bool in_frame_ = false;
  std::uint64_t collected_epoch_ = 0;  // hierarchy epoch when the frame's updates began
  std::uint64_t collected_tree_ = 0;   // tree epoch when the frame list was collected
  bool collected_ = false;             // frame_list_ holds a collected list
  bool unstarted_ = true;              // frame_list_ may hold a component not started yet
  std::vector<GameObject*> cover_;     // while a platform screen covers the game: what still runs
  std::vector<Shelf> shelves_;
  Scene* previous_ = nullptr;
};

}  // namespace eng
