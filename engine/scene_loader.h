// SceneLoader: builds objects from scene and template data.
//
// An object is {"name": "zjm", "tag": "", "layer": "UI", "active": true, "pos": [x, y],
// "scale": [sx, sy] or s, "size": [w, h], "alpha": 1, "components": {"Image": {…}, …},
// "children": [ … ]}; "template": "yzwt/fkgz" builds that template first and then applies the
// other keys on top. A scene file is {"objects": [ … ]}. Every fault names the file and the
// place (line:column for syntax, a JSON pointer for content). A template is checked and compiled
// once, at its first use (template_tree.h); later instances are built from the compiled form.
#pragma once
#include <string>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/scene.h"

namespace eng {

class SceneLoader {
 public:
  // Loads resources/<path>.json into the scene. Throws DataError (what() names file and place).
  static void load_scene(Scene& scene, const std::string& path);
  // Builds a template under parent (null: a top object); the new object is the last child.
  static GameObject& instantiate(Scene& scene, const Template& t, GameObject* parent);
  // Builds one object description (for tests and tools).
  static GameObject& build(Scene& scene, const std::string& json_text, GameObject* parent);
};

// Registers the engine's own components (Image, Text, Button, …) with the registry.
void register_engine_components();

}  // namespace eng
