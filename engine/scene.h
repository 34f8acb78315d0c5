// Scene: the tree of objects that the game lives in, and the per-frame pass over it.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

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
  // Destroys the object and everything below it: it leaves the tree at once, so no query finds
  // it any more; its memory is reclaimed at the end of the frame, so no update loop dangles.
  void destroy(GameObject& obj);

  // First object in hierarchy order with this tag that is active in the hierarchy (or null).
  GameObject* find_with_tag(std::string_view tag);
  std::vector<GameObject*> find_all_with_tag(std::string_view tag);
  // Every object in hierarchy (draw) order, inactive ones included.
  std::vector<GameObject*> all_objects();

  // One frame: start new components, update every enabled component of every active object in
  // hierarchy order, resume its routines; then reclaim destroyed objects.
  void update();
  void reclaim();
  // Tells every component that the app goes to (true) or comes back from (false) the background.
  void broadcast_application_pause(bool paused);

  Physics2D& physics() { return physics_; }
  // Keeps a removed component alive until the end of the frame.
  void retire(std::unique_ptr<Component> c) { retired_.push_back(std::move(c)); }

 private:
  Physics2D physics_;
  std::unique_ptr<GameObject> root_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> retired_;
  std::vector<Component*> frame_list_;
  Scene* previous_ = nullptr;
};

}  // namespace eng
