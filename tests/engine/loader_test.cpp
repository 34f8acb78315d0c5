// SceneLoader: objects from data, templates, and faults that name file and place.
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

class LoaderTest : public ResourceFolderTest {
 protected:
  // The fault text of loading resources/scene/<name>.json, or "" when it loads.
  std::string fault_of(const std::string& name) {
    // Only DataError is turned into text. Another exception type leaves the helper and fails the
    // test, so a parser exception that slips through unconverted cannot pass for a proper data
    // fault.
    try {
      SceneLoader::load_scene(scene, "scene/" + name);
    } catch (const eng::DataError& e) {
      return e.what();
    }
    return "";
  }
};

// One template is used twice to show which values a use may override: the first gives its own name
// and position, the second only switches itself off and scales.
TEST_F(LoaderTest, BuildsObjectsTemplatesAndComponents) {
  dir_.write("yzwt/cell.json", R"({"name": "cell", "size": [140, 140], "layer": "LoaderCells",
    "components": {"Image": {"color": "#ff000080"}, "Collider2D": {"size": [140, 140]}},
    "children": [{"name": "label", "components": {"Text": {"text": "2"}}}]})");
  dir_.write("scene/main.json", R"({"objects": [
    {"name": "uiroot", "children": [
      {"template": "yzwt/cell", "name": "a", "pos": [10, 20]},
      {"template": "yzwt/cell", "active": false, "scale": 2}]}]})");
  ASSERT_EQ(fault_of("main"), "");
  GameObject& root = *scene.root().find_child("uiroot");
  ASSERT_EQ(root.children().size(), 2u);
  GameObject& a = *root.children()[0];
  EXPECT_EQ(a.name(), "a");
  EXPECT_EQ(a.transform().local_position(), eng::Vec2(10, 20));
  EXPECT_EQ(eng::Layers::name(a.layer()), "LoaderCells");
  // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
  EXPECT_FLOAT_EQ(a.get_component<eng::Image>()->color.a, 128.0f / 255);
  EXPECT_EQ(a.find_child("label")->get_component<eng::Text>()->text, "2");
  GameObject& b = *root.children()[1];
  // The second use gives no name, so the template's own name stays.
  EXPECT_EQ(b.name(), "cell");
  EXPECT_FALSE(b.active_self());
  // The point is the centre of a. The box of b, 140 wide at scale 2 around the origin, spans -140
  // to 140 and covers the point too, but b is inactive. The mask finds a only if the template's
  // layer reached the built object.
  EXPECT_EQ(scene.physics().overlap_point({10, 20}, eng::Layers::mask("LoaderCells")),
            a.get_component<eng::Collider2D>());
}

// Faults of content give a path into the JSON, syntax errors a line and column. A fault inside a
// template names the template's file, and its path starts at that file's root, not at the place in
// the scene that uses it: /components/Text/font_size, without /objects/0 in front.
TEST_F(LoaderTest, FaultsNameTheFileAndThePlace) {
  dir_.write("yzwt/inner.json", R"({"name": "inner", "components": {"Text": {"font_size": "big"}}})");
  dir_.write("yzwt/loop.json", R"({"template": "yzwt/loop"})");
  // The first comma is column 13 and the second, the one that cannot be parsed, is column 14,
  // hence the 1:14 expected below.
  dir_.write("yzwt/broken.json", "{\"name\": \"x\",, }");
  const struct {
    const char* scene;
    const char* expect;  // the file is always named first
  } cases[] = {
      {R"({"objects": [{"name": "a", "colour": 1}]})", "main.json: /objects/0/colour: unknown object key 'colour'"},
      {R"({"objects": [{"name": "a", "components": {"Sparkle": {}}}]})",
       "main.json: /objects/0/components/Sparkle: unknown component type"},
      {R"({"objects": [{"name": "a", "components": {"Text": {"txt": "x"}}}]})",
       "main.json: /objects/0/components/Text/txt: 'Text' has no field 'txt'"},
      {R"({"objects": [{"name": "a", "children": [{"name": "b", "pos": [1]}]}]})",
       "main.json: /objects/0/children/0/pos: expected [x, y]"},
      {R"({"objects": [{"name": "a", "components": {"Image": {"sprite": "ui/none"}}}]})",
       "main.json: /objects/0/components/Image/sprite: no sprite 'ui/none'"},
      {R"({"objects": [{"name": "a", "components": {"AudioSource": {"clip": "sy/none"}}}]})",
       "main.json: /objects/0/components/AudioSource/clip: no audio clip 'sy/none'"},
      {R"({"objects": [{"template": "yzwt/none"}]})", "main.json: /objects/0/template: no template 'yzwt/none'"},
      {R"({"objects": [{"pos": [0, 0]}]})", "main.json: /objects/0: an object needs a \"name\""},
      {R"({"objects": [{"template": "yzwt/inner"}]})",
       "yzwt/inner.json: /components/Text/font_size: expected a whole number"},
      {R"({"objects": [{"template": "yzwt/loop"}]})",
       "yzwt/loop.json: /template: templates include each other without end"},
      {R"({"objects": [{"template": "yzwt/broken"}]})", "yzwt/broken.json:1:14"},
      {R"({"objects": [{"name": "a", "components": {"Image": {"color": [2, 0, 0]}}}]})",
       "main.json: /objects/0/components/Image/color"},
      {R"({"things": []})", "main.json: expected {\"objects\": [ … ]}"},
      {"{\"objects\": [\n  {\"name\": \"a\"}\n  {\"name\": \"b\"}]}", "main.json:3:3"},
      {R"({"objects": [{"name": "a", "pos": [1e400, 0]}]})", "main.json: a number beyond the range of a double"},
  };
  for (auto& k : cases) {
    // Every row rewrites the same main.json, so what was read for the previous row has to be
    // dropped first.
    eng::Resources::clear();
    dir_.write("scene/main.json", k.scene);
    const std::string what = fault_of("main");
    EXPECT_NE(what.find(k.expect), std::string::npos) << "got: " << what << "\nwant: " << k.expect;
    // rfind with position 0 can match only at the start, so this is a prefix test. The check above
    // accepts the expected text anywhere; this one makes the message open with the folder's path.
    EXPECT_EQ(what.rfind(dir_.path() + "/", 0), 0u) << what;
  }
  EXPECT_EQ(fault_of("absent").find(dir_.path() + "/scene/absent.json: scene file not found"), 0u);
}

// A failed load must give back the inclusion depth it used up. If each of the three failures left
// even one level behind, the chain of 15 inclusions below would count as 18 and pass the limit of
// 16.
TEST_F(LoaderTest, AfterATemplateLoopTheDepthLimitStillHolds) {
  dir_.write("yzwt/loop.json", R"({"template": "yzwt/loop"})");
  dir_.write("scene/main.json", R"({"objects": [{"template": "yzwt/loop"}]})");
  for (int i = 0; i < 3; ++i) EXPECT_NE(fault_of("main").find("without end"), std::string::npos);
  std::string chain = R"({"name": "leaf"})";
  // t0 is the leaf and each later file includes the one before it. After the loop, chain is a use
  // of t14, so the scene goes through t14 down to t0, 15 inclusions.
  for (int i = 0; i < 15; ++i) {
    dir_.write("yzwt/t" + std::to_string(i) + ".json", chain);
    chain = R"({"template": "yzwt/t)" + std::to_string(i) + R"("})";
  }
  dir_.write("scene/deep.json", R"({"objects": [)" + chain + "]}");
  EXPECT_EQ(fault_of("deep"), "");
}

// Text built directly has no file, so the message opens with "object description" where a path
// would stand, while pointer() gives the place alone.
TEST_F(LoaderTest, BuildFromTextNamesThePlaceToo) {
  try {
    SceneLoader::build(scene, R"({"name": "a", "children": [{"name": "b", "alpha": "x"}]})", nullptr);
    // Without this, a build that wrongly succeeds would skip the catch block and the test would
    // pass.
    FAIL() << "accepted";
  } catch (const eng::DataError& e) {
    EXPECT_EQ(e.pointer(), "/children/0/alpha");
    EXPECT_NE(std::string(e.what()).find("object description: /children/0/alpha: expected a number"), std::string::npos)
        << e.what();
  }
  // A number beyond a double's range is a fault of the data too, not the parser's own exception.
  EXPECT_THROW(SceneLoader::build(scene, R"({"name": "a", "alpha": 1e400})", nullptr), eng::DataError);
}

}  // namespace
}  // namespace enginetest
