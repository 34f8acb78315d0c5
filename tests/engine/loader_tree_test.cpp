// Templates are checked once and compiled: what they build, and how their faults show.
#include <sstream>

#include "engine/data_fields.h"
#include "engine/physics2d.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::Resources;
using eng::SceneLoader;

// A component that notes its configure calls and its on_disable calls, in order.
std::vector<std::string> g_calls;
class Marker : public eng::Component {
 public:
  void configure(const eng::DataFields& f) override { g_calls.push_back("configure " + f.get_string("n", "")); }
  void on_disable() override { g_calls.push_back("disable"); }
};

// The whole tree in one line: names in order, what is set on each, components with their fields.
void dump(const GameObject& o, std::ostringstream& out) {
  const eng::Transform& t = o.transform();
  out << o.name();
  if (!o.tag().empty()) out << " tag=" << o.tag();
  if (o.layer()) out << " layer=" << eng::Layers::name(o.layer());
  if (!o.active_self()) out << " off";
  out << " pos=" << t.local_position().x << "," << t.local_position().y << " scale=" << t.local_scale().x << ","
      << t.local_scale().y << " size=" << t.size().x << "," << t.size().y << " alpha=" << o.alpha() << " [";
  for (auto& c : o.components()) {
    if (auto* i = dynamic_cast<const eng::Image*>(c.get())) out << " Image " << i->color.r << "," << i->color.g;
    if (auto* x = dynamic_cast<const eng::Text*>(c.get())) out << " Text '" << x->text << "' " << x->font_size;
    if (auto* k = dynamic_cast<const eng::Collider2D*>(c.get())) out << " Collider2D " << k->size.x << "," << k->size.y;
    if (dynamic_cast<const Marker*>(c.get())) out << " Marker";
  }
  out << " ] {";
  for (auto& ch : o.children()) {
    out << " ";
    dump(*ch, out);
  }
  out << " }";
}
std::string dump(const GameObject& o) {
  std::ostringstream out;
  dump(o, out);
  return out.str();
}

class LoaderTreeTest : public ResourceFolderTest {
 protected:
  void SetUp() override {
    ResourceFolderTest::SetUp();
    eng::ComponentRegistry::add<Marker>("TreeMarker", {"n"});
    g_calls.clear();
  }
  const eng::Template& at(const std::string& path) {
    const eng::Template* t = Resources::template_at(path);
    if (!t) throw std::runtime_error("no template " + path);
    return *t;
  }
  // The fault text of instantiating a template under parent, or "" when it builds.
  std::string fault_of(const eng::Template& t, GameObject& parent) {
    try {
      SceneLoader::instantiate(scene, t, &parent);
    } catch (const eng::DataError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(LoaderTreeTest, EveryBuildMakesTheSameTreeWithTheSameCalls) {
  dir_.write("yzwt/cell.json", R"({"name": "cell", "tag": "kz", "layer": "TreeCells", "size": [140, 140],
    "components": {"Collider2D": {"size": [120, 130]}, "TreeMarker": {"n": "1"}},
    "children": [
      {"name": "face", "active": false, "components": {"Image": {"color": "#ff0000"}}, "children": [
        {"name": "label", "pos": [0, -7], "components": {"Text": {"text": "2", "font_size": 52}}}]},
      {"name": "n", "pos": [0, 180], "scale": 2, "alpha": 0.5}]})");
  // On top of the template: a new name and place, one more component and child, and off at the end.
  dir_.write("yzwt/big.json", R"({"template": "yzwt/cell", "name": "big", "pos": [10, 20], "active": false,
    "components": {"TreeMarker": {"n": "2"}}, "children": [{"name": "extra", "components": {"Image": {}}}]})");
  const std::string want =
      "big tag=kz layer=TreeCells off pos=10,20 scale=1,1 size=140,140 alpha=1 [ Collider2D 120,130 Marker Marker ] {"
      " face off pos=0,0 scale=1,1 size=100,100 alpha=1 [ Image 1,0 ] {"
      " label pos=0,-7 scale=1,1 size=100,100 alpha=1 [ Text '2' 52 ] { } }"
      " n pos=0,180 scale=2,2 size=100,100 alpha=0.5 [ ] { }"
      " extra pos=0,0 scale=1,1 size=100,100 alpha=1 [ Image 1,1 ] { } }";
  GameObject& board = make("board");
  for (int i = 0; i < 3; ++i) {
    g_calls.clear();
    GameObject& o = SceneLoader::instantiate(scene, at("yzwt/big"), &board);
    EXPECT_EQ(&o, board.children().back().get());
    EXPECT_EQ(dump(o), want) << "build " << i;
    // Components are configured in file order, and the late "off" reaches both markers once.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"configure 1", "configure 2", "disable", "disable"}));
  }
  // A scene and an object description build the same thing.
  dir_.write("scene/main.json", R"({"objects": [{"template": "yzwt/big"}]})");
  SceneLoader::load_scene(scene, "scene/main");
  EXPECT_EQ(dump(*scene.root().children().back()), want);
  EXPECT_EQ(dump(SceneLoader::build(scene, R"({"template": "yzwt/big"})", nullptr)), want);
}

TEST_F(LoaderTreeTest, AFaultShowsAtEveryUseNamingItsFileOnce) {
  dir_.write("yzwt/inner.json", R"({"name": "inner", "children": [{"name": "a", "colour": 1}]})");
  dir_.write("yzwt/outer.json", R"({"name": "outer", "children": [{"template": "yzwt/inner"}]})");
  dir_.write("yzwt/values.json", R"({"name": "v", "components": {"Text": {"font_size": "big"}}})");
  dir_.write("yzwt/uses_values.json", R"({"template": "yzwt/values"})");
  const struct {
    const char* path;
    const char* expect;
  } cases[] = {
      {"yzwt/outer", "yzwt/inner.json: /children/0/colour: unknown object key 'colour'"},
      {"yzwt/uses_values", "yzwt/values.json: /components/Text/font_size: expected a whole number"},
  };
  GameObject& board = make("board");
  for (auto& k : cases) {
    const std::string first = fault_of(at(k.path), board);
    EXPECT_EQ(first, dir_.path() + "/" + k.expect);
    EXPECT_EQ(fault_of(at(k.path), board), first) << "second use of " << k.path;
  }
  // A fault in the shape of a template is found before anything is built.
  EXPECT_NE(fault_of(at("yzwt/outer"), board), "");
  for (auto& ch : board.children()) EXPECT_NE(ch->name(), "outer");
}

TEST_F(LoaderTreeTest, ATemplateFollowsItsData) {
  dir_.write("yzwt/a.json", R"({"name": "a"})");
  dir_.write("yzwt/b.json", R"({"name": "b", "children": [{"name": "c"}]})");
  GameObject& board = make("board");
  const eng::Template& a = at("yzwt/a");
  EXPECT_EQ(SceneLoader::instantiate(scene, a, &board).name(), "a");
  eng::Template other = a;  // keeps a's compiled form, but has other data
  other.data = at("yzwt/b").data;
  EXPECT_EQ(dump(SceneLoader::instantiate(scene, other, &board)),
            "b pos=0,0 scale=1,1 size=100,100 alpha=1 [ ] { c pos=0,0 scale=1,1 size=100,100 alpha=1 [ ] { } }");
  // After the resources are read again, a changed file builds its new content.
  Resources::clear();
  dir_.write("yzwt/a.json", R"({"name": "a2"})");
  EXPECT_EQ(SceneLoader::instantiate(scene, at("yzwt/a"), &board).name(), "a2");
}

TEST_F(LoaderTreeTest, AChainThatFitsAloneIsTooDeepInsideAScene) {
  // t16 includes t15 … includes t0: sixteen inclusions, the most there may be.
  std::string chain = R"({"name": "leaf"})";
  for (int i = 0; i <= 16; ++i) {
    dir_.write("yzwt/t" + std::to_string(i) + ".json", chain);
    chain = R"({"template": "yzwt/t)" + std::to_string(i) + R"("})";
  }
  dir_.write("scene/main.json", R"({"objects": [{"template": "yzwt/t16"}]})");
  GameObject& board = make("board");
  EXPECT_EQ(fault_of(at("yzwt/t16"), board), "");
  EXPECT_EQ(board.children().back()->name(), "leaf");
  // From the scene that is one more: the seventeenth inclusion is the one in t1.
  try {
    SceneLoader::load_scene(scene, "scene/main");
    FAIL() << "accepted";
  } catch (const eng::DataError& e) {
    EXPECT_EQ(std::string(e.what()),
              dir_.path() + "/yzwt/t1.json: /template: templates include each other without end");
  }
  EXPECT_EQ(fault_of(at("yzwt/t16"), board), "");
}

}  // namespace
}  // namespace enginetest
