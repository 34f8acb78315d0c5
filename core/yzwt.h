// instantiate — a new object from one of the store's templates (yxsj::yzwt, by name) under a
// parent. A missing template is logged with its name and gives null: the caller then does nothing.
#pragma once
#include <string_view>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

// Under parent (keeping the template's local place); parent null makes a top object of scene.
eng::GameObject* instantiate(std::string_view name, eng::Scene& scene, eng::GameObject* parent);
// Under parent, in parent's scene.
eng::GameObject* instantiate(std::string_view name, eng::GameObject& parent);

}  // namespace game
