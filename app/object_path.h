// Object paths of the driver: names joined by "/", where each earlier name names an ancestor of
// the next (objects in between may be skipped), and a name may end in [k] to pick the k-th match
// in hierarchy order. Without [k] on the last name, an active match wins over inactive ones and
// among several the one drawn on top (the latest in hierarchy order).
#pragma once
#include <string>
#include <string_view>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace app {

struct PathLookup {
  eng::GameObject* object = nullptr;  // null: see error
  std::string error;
};

PathLookup find_by_path(eng::Scene& scene, std::string_view path);

}  // namespace app
