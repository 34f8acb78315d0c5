/*
 * Turns JSON object descriptions into checked trees, then builds game objects from those trees as
 * often as needed. compile() rejects unknown keys, component types and fields up front and links
 * each included template to its own shared tree; build() then applies an included tree first and
 * the node's own settings over it. Trees are cached on the Template and compiled anew when its
 * data is replaced. Errors pick up the file they arose in on their way out through rethrow_in().
 */
#include "engine/template_tree.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/scene.h"

namespace eng {

using json = nlohmann::ordered_json;

namespace {

const char* const kObjectKeys[] = {"name", "tag",   "layer",      "active",   "pos",     "scale",
                                   "size", "alpha", "components", "children", "template"};

// Templates may include templates; a cycle would never end.
constexpr int kMaxTemplateDepth = 16;

std::shared_ptr<const TemplateTree> shared_tree_of(const Template& t, int level) {
  // Kept while it was made from the same data and its chain of templates still fits this deep.
  if (t.tree && t.tree->data() == t.data.get() && level + t.tree->depth() <= kMaxTemplateDepth) return t.tree;
  std::shared_ptr<const TemplateTree> tree;
  try {
    if (!t.data) throw DataError("", "template has no data");
    tree = std::make_shared<const TemplateTree>(t.data, t.file, level);
  } catch (const DataError& e) {
    rethrow_in(t.file, e);
  }
  // Stored only after a complete compile, so a template that includes itself finds no finished
  // tree and runs down to the depth limit.
  t.tree = tree;
  return tree;
}

}  // namespace

TemplateNode TemplateNode::compile(const json& j, const std::string& ptr, int level) {
  if (!j.is_object()) throw DataError(ptr, "expected an object description");
  const DataFields f(j, ptr);
  TemplateNode n;
  if (f.has("template")) {
    const std::string path = f.get_string("template", "");
    const Template* t = Resources::template_at(path);
    if (!t) f.fail("template", "no template '" + path + "' under " + Resources::root());
    // A loop of templates runs into this limit, at the place that goes one too deep.
    if (level + 1 > kMaxTemplateDepth) f.fail("template", "templates include each other without end");
    n.base = shared_tree_of(*t, level + 1);
    n.depth = 1 + n.base->depth();
  } else if (!f.has("name")) {
    throw DataError(ptr, "an object needs a \"name\"");
  }
  for (auto& [k, v] : j.items()) {
    bool known = false;
    for (const char* key : kObjectKeys) known = known || k == key;
    if (!known) f.fail(k, "unknown object key '" + k + "'");
  }
  // Each bit in sets means the key was written, not that its value differs from the default:
  // "alpha": 1 must still override a template's 0.5.
  if (f.has("name")) {
    n.name = f.get_string("name", "");
    n.sets |= kName;
  }
  if (f.has("tag")) {
    n.tag = f.get_string("tag", "");
    n.sets |= kTag;
  }
  if (f.has("layer")) {
    const std::string layer = f.get_string("layer", "Default");
    try {
      n.layer = Layers::id(layer);
    } catch (const std::runtime_error& e) {
      f.fail("layer", e.what());
    }
    n.sets |= kLayer;
  }
  if (f.has("pos")) {
    n.pos = f.get_vec2("pos", {});
    n.sets |= kPos;
  }
  if (f.has("scale")) {
    n.scale = f.get_vec2("scale", {1, 1});
    n.sets |= kScale;
  }
  if (f.has("size")) {
    n.size = f.get_vec2("size", {100, 100});
    n.sets |= kSize;
  }
  if (f.has("alpha")) {
    n.alpha = f.get_float("alpha", 1);
    n.sets |= kAlpha;
  }
  if (f.has("components")) {
    const json& comps = j.at("components");
    if (!comps.is_object()) f.fail("components", "expected an object of component types");
    n.components.reserve(comps.size());
    for (auto& [type, fields] : comps.items()) {
      std::string cptr = ptr + "/components/" + type;
      const ComponentType* ct = ComponentRegistry::find(type);
      if (!ct) throw DataError(cptr, "unknown component type '" + type + "'");
      if (!fields.is_object()) throw DataError(cptr, "expected an object of fields");
      for (auto& [k, v] : fields.items())
        if (std::find(ct->fields.begin(), ct->fields.end(), k) == ct->fields.end())
          throw DataError(cptr + "/" + k, "'" + type + "' has no field '" + k + "'");
      n.components.push_back({ct, DataFields(fields, std::move(cptr))});
    }
  }
  if (f.has("children")) {
    const json& kids = j.at("children");
    if (!kids.is_array()) f.fail("children", "expected a list of objects");
    n.children.reserve(kids.size());
    for (std::size_t i = 0; i < kids.size(); ++i) {
      // Children keep the same level, since only an included template goes one deeper.
      n.children.push_back(compile(kids[i], ptr + "/children/" + std::to_string(i), level));
      // The longest chain counts: an own depth of 2 and children of 1 and 3 give 3.
      n.depth = std::max(n.depth, n.children.back().depth);
    }
  }
  if (f.has("active")) {
    n.active = f.get_bool("active", true);
    n.sets |= kActive;
  }
  return n;
}

GameObject& TemplateNode::build(Scene& scene, GameObject* parent) const {
  // An included tree creates the object, so one object comes out however long the chain; the
  // settings below then overwrite only what this node wrote.
  GameObject& obj = base ? base->build(scene, parent) : scene.create(name, parent);
  if (base && (sets & kName)) obj.set_name(name);
  if (sets & kTag) obj.set_tag(tag);
  if (sets & kLayer) obj.set_layer(layer);
  if (sets & kPos) obj.transform().set_local_position(pos);
  if (sets & kScale) obj.transform().set_local_scale(scale);
  if (sets & kSize) obj.transform().set_size(size);
  if (sets & kAlpha) obj.set_alpha(alpha);
  obj.reserve(obj.components().size() + components.size(), obj.children().size() + children.size());
  for (const Part& p : components) p.type->add(obj).configure(p.fields);
  for (const TemplateNode& c : children) c.build(scene, &obj);
  // Last, so that a template's or the data's own "active": false holds after the children exist.
  if (sets & kActive) obj.set_active(active);
  return obj;
}

// root_ reads *data_, so data_ must be declared before root_ in the class, and data must not be
// null; shared_tree_of checks that.
TemplateTree::TemplateTree(std::shared_ptr<const json> data, std::string file, int level)
    : data_(std::move(data)), file_(std::move(file)), root_(TemplateNode::compile(*data_, "", level)) {}

GameObject& TemplateTree::build(Scene& scene, GameObject* parent) const {
  try {
    return root_.build(scene, parent);
  } catch (const DataError& e) {
    rethrow_in(file_, e);
  }
}

// t.tree keeps the returned tree alive, so the reference is good until that pointer is replaced.
const TemplateTree& tree_of(const Template& t, int level) {
  return *shared_tree_of(t, level);
}

void rethrow_in(const std::string& file, const DataError& e) {
  // A bare throw needs a handler in progress, so this function may be called only from a catch
  // block. An error that already names its file passes unchanged, so the innermost template's file
  // stays.
  if (dynamic_cast<const PlacedError*>(&e)) throw;
  const std::string what = e.what();
  if (e.pointer().empty() && what.rfind(Resources::root() + "/", 0) == 0) throw PlacedError("", what);
  // An error at /children/0 in a.json reads "a.json: /children/0: ..."; without a pointer the
  // middle part is left out.
  throw PlacedError(e.pointer(), file + ": " + (e.pointer().empty() ? "" : e.pointer() + ": ") + what);
}

}  // namespace eng
