#include "engine/scene_loader.h"

#include <nlohmann/json.hpp>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/data_fields.h"
#include "engine/particle_system.h"
#include "engine/physics2d.h"
#include "engine/widgets.h"

namespace eng {

using json = nlohmann::ordered_json;

namespace {

const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "pos", "scale", "size",
                                   "alpha", "components", "children", "template"};

// Templates may include templates; a cycle would never end.
constexpr int kMaxTemplateDepth = 16;
int g_depth = 0;

class DepthScope {
 public:
  DepthScope() { ++g_depth; }
  ~DepthScope() { --g_depth; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;
};

GameObject& build_object(Scene& scene, const json& j, const std::string& ptr, GameObject* parent);

void apply(GameObject& obj, const json& j, const std::string& ptr, Scene& scene) {
  DataFields f(j, ptr);
  for (auto& [k, v] : j.items()) {
    bool known = false;
    for (const char* key : kObjectKeys) known = known || k == key;
    if (!known) f.fail(k, "unknown object key '" + k + "'");
  }
  if (f.has("name")) obj.set_name(f.get_string("name", ""));
  if (f.has("tag")) obj.set_tag(f.get_string("tag", ""));
  if (f.has("layer")) {
    try {
      obj.set_layer(Layers::id(f.get_string("layer", "Default")));
    } catch (const std::runtime_error& e) {
      if (dynamic_cast<const DataError*>(&e)) throw;
      f.fail("layer", e.what());
    }
  }
  if (f.has("pos")) obj.transform().set_local_position(f.get_vec2("pos", {}));
  if (f.has("scale")) obj.transform().set_local_scale(f.get_vec2("scale", {1, 1}));
  if (f.has("size")) obj.transform().set_size(f.get_vec2("size", {100, 100}));
  if (f.has("alpha")) obj.set_alpha(f.get_float("alpha", 1));
  if (f.has("components")) {
    const json& comps = j["components"];
    if (!comps.is_object()) f.fail("components", "expected an object of component types");
    for (auto& [type, fields] : comps.items()) {
      const std::string cptr = ptr + "/components/" + type;
      const ComponentType* ct = ComponentRegistry::find(type);
      if (!ct) throw DataError(cptr, "unknown component type '" + type + "'");
      if (!fields.is_object()) throw DataError(cptr, "expected an object of fields");
      for (auto& [k, v] : fields.items())
        if (std::find(ct->fields.begin(), ct->fields.end(), k) == ct->fields.end())
          throw DataError(cptr + "/" + k, "'" + type + "' has no field '" + k + "'");
      Component& c = ct->add(obj);
      c.configure(DataFields(fields, cptr));
    }
  }
  if (f.has("children")) {
    const json& kids = j["children"];
    if (!kids.is_array()) f.fail("children", "expected a list of objects");
    for (std::size_t i = 0; i < kids.size(); ++i)
      build_object(scene, kids[i], ptr + "/children/" + std::to_string(i), &obj);
  }
  // Last, so that a template's or the data's own "active": false holds after the children exist.
  if (f.has("active")) obj.set_active(f.get_bool("active", true));
}

GameObject& build_object(Scene& scene, const json& j, const std::string& ptr, GameObject* parent) {
  if (!j.is_object()) throw DataError(ptr, "expected an object description");
  DataFields f(j, ptr);
  if (f.has("template")) {
    const std::string path = f.get_string("template", "");
    const Template* t = Resources::template_at(path);
    if (!t) f.fail("template", "no template '" + path + "' under " + Resources::root());
    GameObject* made = nullptr;
    {
      DepthScope depth;
      if (g_depth > kMaxTemplateDepth) f.fail("template", "templates include each other without end");
      made = &SceneLoader::instantiate(scene, *t, parent);
    }
    apply(*made, j, ptr, scene);
    return *made;
  }
  if (!f.has("name")) throw DataError(ptr, "an object needs a \"name\"");
  GameObject& obj = scene.create(f.get_string("name", ""), parent);
  apply(obj, j, ptr, scene);
  return obj;
}

// A fault whose text already names its file and place; pointer() stays the place in that file.
class PlacedError : public DataError {
 public:
  using DataError::DataError;
};

// Called from a handler of e: names the file in the text, unless it is named already (a fault
// inside an included template, or a syntax fault that carries file:line:column).
[[noreturn]] void rethrow_in(const std::string& file, const DataError& e) {
  if (dynamic_cast<const PlacedError*>(&e)) throw;
  const std::string what = e.what();
  if (e.pointer().empty() && what.rfind(Resources::root() + "/", 0) == 0) throw PlacedError("", what);
  throw PlacedError(e.pointer(), file + ": " + (e.pointer().empty() ? "" : e.pointer() + ": ") + what);
}

}  // namespace

void SceneLoader::load_scene(Scene& scene, const std::string& path) {
  const Template* t = Resources::template_at(path);
  const std::string file = Resources::root() + "/" + path + ".json";
  if (!t) throw DataError("", file + ": scene file not found");
  const json& j = *t->data;
  try {
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
      throw DataError("", "expected {\"objects\": [ … ]}");
    const json& objs = j["objects"];
    for (std::size_t i = 0; i < objs.size(); ++i)
      build_object(scene, objs[i], "/objects/" + std::to_string(i), nullptr);
  } catch (const DataError& e) {
    rethrow_in(file, e);
  }
}

GameObject& SceneLoader::instantiate(Scene& scene, const Template& t, GameObject* parent) {
  try {
    return build_object(scene, *t.data, "", parent);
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
  }
  try {
    return build_object(scene, j, "", parent);
  } catch (const DataError& e) {
    rethrow_in("object description", e);
  }
}

void register_engine_components() {
  ComponentRegistry::add<Image>("Image", {"color", "raycast", "sprite", "fill", "fill_amount", "fill_reverse",
                                          "radius", "slice"});
  ComponentRegistry::add<Text>("Text", {"color", "raycast", "text", "font_size", "align", "wrap", "bold",
                                        "line_spacing", "outline"});
  ComponentRegistry::add<Button>("Button", {"interactable"});
  ComponentRegistry::add<Toggle>("Toggle", {"interactable", "on", "checkmark"});
  ComponentRegistry::add<Camera>("Camera", {"viewport", "background"});
  ComponentRegistry::add<AudioSource>("AudioSource", {"clip", "loop", "volume", "play_on_start"});
  ComponentRegistry::add<Collider2D>("Collider2D", {"size", "offset"});
  ComponentRegistry::add<ParticleSystem>(
      "ParticleSystem", {"duration", "looping", "play_on_start", "burst", "rate", "lifetime", "speed", "direction",
                         "spread", "gravity", "size", "color_start", "color_end", "sprite", "stop_action"});
  ComponentRegistry::add<Animator>("Animator", {"states", "default"});
}

}  // namespace eng
