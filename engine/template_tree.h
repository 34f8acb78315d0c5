// TemplateTree: an object description checked once and compiled into nodes that build objects
// straight away. Checking (unknown keys, component types and field names, value types, layers,
// included templates) happens when the description is first used; building then only creates
// objects and components and hands each component its fields. A fault in a component's field
// values is found by that component's configure, so it still shows while building.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/data_fields.h"
#include "engine/math.h"

namespace eng {

class GameObject;
class Scene;
struct Template;
class TemplateTree;

// One object description, resolved: what it sets on the object it builds.
struct TemplateNode {
  // Which values the description sets; the rest keep what the object already has.
  enum Sets : unsigned {
    kName = 1,
    kTag = 2,
    kLayer = 4,
    kPos = 8,
    kScale = 16,
    kSize = 32,
    kAlpha = 64,
    kActive = 128
  };
  // A component to add, with the fields its configure gets (pointing into the template's data).
  struct Part {
    const ComponentType* type;
    DataFields fields;
  };

  std::shared_ptr<const TemplateTree> base;  // "template": built first, then this node goes on top
  std::string name, tag;
  int layer = 0;
  Vec2 pos{}, scale{1, 1}, size{100, 100};
  float alpha = 1;
  bool active = true;
  unsigned sets = 0;
  std::vector<Part> components;
  std::vector<TemplateNode> children;
  int depth = 0;  // the longest chain of templates this node includes

  // Checks the description j at JSON pointer ptr; level counts the templates that include it.
  // Throws DataError at the first fault (its place inside this description's file).
  static TemplateNode compile(const nlohmann::ordered_json& j, const std::string& ptr, int level);
  // Builds the object (and everything below) as the last child of parent (null: a top object).
  GameObject& build(Scene& scene, GameObject* parent) const;
};

// A whole template file, compiled; it keeps the parsed data its components' fields point into.
class TemplateTree {
 public:
  TemplateTree(std::shared_ptr<const nlohmann::ordered_json> data, std::string file, int level);
  GameObject& build(Scene& scene, GameObject* parent) const;
  const std::string& file() const { return file_; }
  const nlohmann::ordered_json* data() const { return data_.get(); }
  int depth() const { return root_.depth; }

 private:
  std::shared_ptr<const nlohmann::ordered_json> data_;
  std::string file_;
  TemplateNode root_;
};

// The compiled form of a template: made at its first use (or after its data changed) and kept
// with it. level counts the templates that include it; a fault names the template's file.
const TemplateTree& tree_of(const Template& t, int level = 0);

// A fault whose text already names its file and place; pointer() stays the place in that file.
class PlacedError : public DataError {
 public:
  using DataError::DataError;
};

// Called from a handler of e: names the file in the text, unless it is named already (a fault
// inside an included template, or a syntax fault that carries file:line:column).
[[noreturn]] void rethrow_in(const std::string& file, const DataError& e);

}  // namespace eng
