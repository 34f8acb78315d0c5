/*
 * Turns JSON into live objects in two steps: TemplateNode::compile checks a description, then
 * build creates its objects in a scene. The entry points differ in where the JSON comes from (a
 * scene resource, a Template, or plain text) and share one way of failing: a DataError is caught
 * and passed to rethrow_in with the name of its source. The engine's component types are entered
 * in ComponentRegistry here too.
 */
#include "engine/scene_loader.h"

#include <nlohmann/json.hpp>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/data_fields.h"
#include "engine/particle_system.h"
#include "engine/physics2d.h"
#include "engine/scroll_view.h"
#include "engine/template_tree.h"
#include "engine/widgets.h"

namespace eng {

using json = nlohmann::ordered_json;

void SceneLoader::load_scene(Scene& scene, const std::string& path) {
  const Template* t = Resources::template_at(path);
  const std::string file = Resources::root() + "/" + path + ".json";
  // Thrown outside the try below, because this message already carries the file name.
  if (!t) throw DataError("", file + ": scene file not found");
  const json& j = *t->data;
  try {
    // The order matters: operator[] on a const json must not be given a missing key, so contains()
    // comes first.
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
      throw DataError("", "expected {\"objects\": [ … ]}");
    // All of it is checked before anything is built.
    const json& objs = j["objects"];
    std::vector<TemplateNode> nodes;
    nodes.reserve(objs.size());
    for (std::size_t i = 0; i < objs.size(); ++i)
      nodes.push_back(TemplateNode::compile(objs[i], "/objects/" + std::to_string(i), 0));
    // Objects are built in array order; the null parent makes each a top object.
    for (const TemplateNode& n : nodes) n.build(scene, nullptr);
  } catch (const DataError& e) {
    rethrow_in(file, e);
  }
}

GameObject& SceneLoader::instantiate(Scene& scene, const Template& t, GameObject* parent) {
  try {
    return tree_of(t).build(scene, parent);
  } catch (const DataError& e) {
    rethrow_in(t.file, e);
  }
}

GameObject& SceneLoader::build(Scene& scene, const std::string& json_text, GameObject* parent) {
  json j;
  try {
    j = json::parse(json_text);
  } catch (const json::parse_error& e) {
    throw DataError("", std::string("object description: ") + e.what());
  } catch (const json::exception&) {
    // A syntactically valid number such as 1e999 ends here: it is not a parse_error, which must be
    // caught first because it derives from json::exception.
    throw DataError("", "object description: a number beyond the range of a double");
  }
  try {
    // The compiled tree is a temporary, so the built objects must not keep pointers into it.
    return TemplateNode::compile(j, "", 0).build(scene, parent);
  } catch (const DataError& e) {
    rethrow_in("object description", e);
  }
}

// Each list holds the type's data keys; ScrollView's four are those its configure() reads, so
// change both together.
void register_engine_components() {
  ComponentRegistry::add<Image>(
      "Image", {"color", "raycast", "sprite", "fill", "fill_amount", "fill_reverse", "radius", "slice"});
  ComponentRegistry::add<Text>("Text", {"color", "raycast", "text", "font_size", "min_font_size", "align", "wrap",
                                        "bold", "line_spacing", "outline"});
  ComponentRegistry::add<Button>("Button", {"interactable"});
  ComponentRegistry::add<Toggle>("Toggle", {"interactable", "on", "checkmark"});
  ComponentRegistry::add<Camera>("Camera", {"viewport", "background"});
  ComponentRegistry::add<AudioSource>("AudioSource", {"clip", "loop", "volume", "play_on_start"});
  ComponentRegistry::add<Collider2D>("Collider2D", {"size", "offset"});
  ComponentRegistry::add<ParticleSystem>(
      "ParticleSystem", {"duration", "looping", "play_on_start", "burst", "rate", "lifetime", "speed", "direction",
                         "spread", "gravity", "size", "color_start", "color_end", "sprite", "stop_action"});
  ComponentRegistry::add<Animator>("Animator", {"states", "default"});
  ComponentRegistry::add<ScrollView>("ScrollView", {"content", "axis", "wheel_step", "clip"});
}

}  // namespace eng
