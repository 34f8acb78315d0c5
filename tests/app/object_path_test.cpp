// Driver paths: ancestors may be skipped, [k] picks the k-th match in hierarchy order, and without
// it an active match wins, then the one drawn on top (latest in hierarchy order).
#include "app/object_path.h"

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/scene_loader.h"

namespace {

// Tags identify objects whose names repeat.
const char* const kTree[] = {
    R"({"name": "a", "tag": "a", "children": [
          {"name": "b", "tag": "ab", "children": [{"name": "c", "tag": "abc"}]},
          {"name": "c", "tag": "ac"}]})",
    R"({"name": "x", "tag": "x", "children": [
          {"name": "b", "tag": "xb", "children": [{"name": "c", "tag": "xbc"}]}]})",
    R"({"name": "p", "tag": "p1", "children": [{"name": "f", "tag": "p1f"}]})",
    R"({"name": "p", "tag": "p2", "active": false, "children": [{"name": "f", "tag": "p2f"}]})",
};

class ObjectPath : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::register_engine_components();
    for (const char* o : kTree) eng::SceneLoader::build(scene, o, nullptr);
  }
  eng::Scene scene;
};

struct Found {
  const char* path;
  const char* tag;
};

TEST_F(ObjectPath, FindsTheObjectTheRulesName) {
  const Found cases[] = {
      {"c", "xbc"},                                             // three match: the latest (drawn on top)
      {"a/c", "ac"},                                            // a/b/c and a/c both lie inside a
      {"a/b/c", "abc"},  {"x/c", "xbc"},                        // b skipped
      {"b/c", "xbc"},    {"c[0]", "abc"},                       // hierarchy order
      {"c[1]", "ac"},    {"c[2]", "xbc"},   {"b[0]/c", "abc"},  // [k] on an ancestor picks which one to look inside
      {"b[1]/c", "xbc"}, {"a/c[0]", "abc"}, {"p", "p1"},        // the active one, though an inactive one comes later
      {"f", "p1f"},      {"p[1]", "p2"},                        // [k] counts inactive objects too
      {"f[1]", "p2f"},   {"p[1]/f", "p2f"},
  };
  for (const Found& c : cases) {
    SCOPED_TRACE(c.path);
    const app::PathLookup r = app::find_by_path(scene, c.path);
    ASSERT_NE(r.object, nullptr) << r.error;
    EXPECT_EQ(r.object->tag(), c.tag);
  }
}

TEST_F(ObjectPath, RefusesWhatMatchesNothingOrCannotBeRead) {
  struct Bad {
    const char* path;
    const char* error_part;
  };
  const Bad cases[] = {
      {"zz", "no object matches 'zz'"},
      {"x/a", "no object matches"},   // a is not inside x
      {"c/b", "no object matches"},   // ancestors come first
      {"c[3]", "no object matches"},  // only three c
      {"", "empty path"},
      {"a//c", "empty name"},
      {"/c", "empty name"},
      {"c[x]", "malformed index"},
      {"c[-1]", "malformed index"},
      {"c[]", "malformed index"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.path);
    const app::PathLookup r = app::find_by_path(scene, c.path);
    EXPECT_EQ(r.object, nullptr);
    EXPECT_NE(r.error.find(c.error_part), std::string::npos) << r.error;
  }
}

TEST_F(ObjectPath, ActivePreferenceLooksAtTheWholeHierarchy) {
  // Deactivating x leaves a's c as the top active match.
  app::find_by_path(scene, "x").object->set_active(false);
  EXPECT_EQ(app::find_by_path(scene, "c").object->tag(), "ac");
  // With every match inactive, the latest still answers (find works on inactive objects).
  app::find_by_path(scene, "a").object->set_active(false);
  EXPECT_EQ(app::find_by_path(scene, "c").object->tag(), "xbc");
}

}  // namespace
