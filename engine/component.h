// Component: behaviour attached to a GameObject, called once per frame while enabled and active.
#pragma once
#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/routine.h"

namespace eng {

class DataFields;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  // Components live in the scene's small-block pool (the virtual destructor passes the real size).
  static void* operator new(std::size_t n) { return small_pool::take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { small_pool::give(p, n); }

  GameObject& game_object() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }
  bool enabled() const { return enabled_; }
  void set_enabled(bool e) { enabled_ = e; }
  bool is_active_and_enabled() const { return enabled_ && owner_->active_in_hierarchy(); }

  // Called once, before the first update of the component.
  virtual void start() {}
  virtual void update() {}
  // Called when the object (or an ancestor) is destroyed.
  virtual void on_destroy() {}
  // Called when the object stops being active in the hierarchy.
  virtual void on_disable() {}
  // The app went to the background (true) or came back (false).
  virtual void on_application_pause(bool paused) {}
  // Data fields given to the component by the scene or a template.
  virtual void configure(const DataFields& fields) {}

  // Starts a routine: it runs at once up to its first suspension, then resumes once per frame
  // after this component's update (also while the component is disabled, as long as its object
  // is active). It belongs to the component and ends when the object is deactivated or destroyed
  // or the component removed. A failure inside a routine is logged and ends that routine only;
  // one thrown before the first suspension reaches the caller of start_routine.
  void start_routine(Routine routine);
  // Ends every routine; asked from inside a running routine, they end when it next suspends.
  void stop_routines();
  bool has_routines() const { return !routines_.empty(); }

 private:
  friend class GameObject;
  friend class Scene;
  void resume_routines();
  // Called by the object once the component is attached.
  virtual void on_attach() {}

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool removed_ = false;   // taken off its object; kept alive until the frame ends
  bool resuming_ = false;  // one of its routines is running right now
  // Each routine on the heap: starting one while others run moves none. A plain vector costs a
  // component nothing while it has none (the usual case).
  std::vector<std::unique_ptr<Routine>> routines_;
  bool stop_requested_ = false;
};

// Shows or hides the object of a widget that a screen may or may not have.
inline void set_active_if_present(const Component* c, bool on) {
  if (c) c->game_object().set_active(on);
}

}  // namespace eng
