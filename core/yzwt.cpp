/*
 * Turns a template name into a live object: a lookup in the store's map, then the scene loader
 * builds it.
 */
#include "core/yzwt.h"

#include <string>

#include "core/yxsj.h"
#include "engine/log.h"
#include "engine/scene_loader.h"

namespace game {

eng::GameObject* instantiate(std::string_view name, eng::Scene& scene, eng::GameObject* parent) {
  // The map's std::less<> lets find take the string_view without building a string.
  const auto t = yxsj::yzwt.find(name);
  if (t == yxsj::yzwt.end() || !t->second) {
    eng::Log::warn("no template \"" + std::string(name) + "\"");
    return nullptr;
  }
  return &eng::SceneLoader::instantiate(scene, *t->second, parent);
}

eng::GameObject* instantiate(std::string_view name, eng::GameObject& parent) {
  return instantiate(name, parent.scene(), &parent);
}

}  // namespace game
