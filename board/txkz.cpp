#include "board/txkz.h"

#include "engine/particle_system.h"
#include "engine/scene.h"

namespace game {

void txkz::start() {
  go = &game_object();
  // An effect may layer several systems (a ring and sparks): it ends with the last of them.
  // Inactive parts are left out: they would never stop.
  for (eng::ParticleSystem* ps : go->get_components_in_children<eng::ParticleSystem>()) {
    ps->looping = false;
    ps->stop_action = eng::ParticleSystem::StopAction::Callback;
    ps->on_stopped = [this] { stopped(); };
    if (!ps->is_playing()) ps->play();
    ++playing_;
  }
  // An effect without a particle system has nothing to wait for.
  if (playing_ == 0) go->scene().destroy(*go);
}

void txkz::stopped() {
  if (--playing_ > 0 || go->destroyed()) return;
  go->scene().destroy(*go);
}

}  // namespace game
