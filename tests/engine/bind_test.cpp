// Binder: paths find the first match in hierarchy order (inactive included, destroyed not, names
// in between skipped); everything missing is one error naming owner, path and type; optional
// children are no error; all<T> gathers every object of a name.
#include "engine/bind.h"

#include "engine/widgets.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::Binder;
using eng::GameObject;
using eng::LogLevel;

// panel
//   head      Text
//     ok      Button
//   list
//     row     Text      (inactive)
//       ok    Image     (a second "ok", with no Button)
//     row     Text
//       tip
//   box
//     deep
//       ok    Button
//     old               (destroyed)
//   old       Text      (the live object of that name)
class BinderTest : public EngineTest {
 protected:
  BinderTest() : panel(make("panel")), binder(panel, "demo") {
    GameObject& head = make("head", &panel);
    head.add_component<eng::Text>();
    head_ok = &make("ok", &head);
    head_ok->add_component<eng::Button>();
    GameObject& list = make("list", &panel);
    row0 = &make("row", &list);
    row0->add_component<eng::Text>();
    row0->set_active(false);
    row_ok = &make("ok", row0);
    row_ok->add_component<eng::Image>();
    row1 = &make("row", &list);
    row1->add_component<eng::Text>();
    tip = &make("tip", row1);
    GameObject& box = make("box", &panel);
    deep_ok = &make("ok", &make("deep", &box));
    deep_ok->add_component<eng::Button>();
    scene.destroy(make("old", &box));
    old = &make("old", &panel);
    old->add_component<eng::Text>();
  }
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (auto& [level, m] : lines)
      if (level == LogLevel::Error) out.push_back(m);
    return out;
  }

  GameObject& panel;
  Binder binder;
  GameObject *head_ok, *row0, *row_ok, *row1, *tip, *deep_ok, *old;
};

TEST_F(BinderTest, PathsFindTheFirstMatchInHierarchyOrder) {
  const struct {
    const char* path;
    GameObject* want;  // null: nothing there
  } cases[] = {
      {"ok", head_ok},          // first in pre-order, before deeper ones
      {"row", row0},            // inactive objects count
      {"list/row/ok", row_ok},  // each name below the previous one
      {"box/ok", deep_ok},      // objects in between are skipped
      {"list/ok", row_ok},
      {"list/row/tip", tip},  // the first "row" has none: the second one's
      {"old", old},           // the destroyed one is out of every lookup
      {"box/old", nullptr},
      {"head/row", nullptr},  // "row" exists, but not below "head"
      {"nope", nullptr},
      {"", nullptr},
      {"list/", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(binder.find(c.path), c.want) << c.path;
  EXPECT_TRUE(lines.empty()) << "find says nothing";
}

TEST_F(BinderTest, EachMissingThingIsOneErrorNamingOwnerPathAndType) {
  const struct {
    std::function<bool(const Binder&)> bind;  // true when it answered null
    const char* error;
  } cases[] = {
      {[](const Binder& b) { return !b.component_named<eng::Button>("nope"); },
       R"(demo: no Button on "nope": no such object)"},
      {[](const Binder& b) { return !b.component_named<eng::Button>("list/row/ok"); },
       R"(demo: no Button on "list/row/ok": the object has none)"},
      {[](const Binder& b) { return !b.component_named<Hook>("head"); },  // a type of its user
       R"(demo: no Hook on "head": the object has none)"},
      {[](const Binder& b) { return !b.object("head/row"); }, R"(demo: no object "head/row")"},
      {[](const Binder& b) { return !b.on_click("row", [] {}); }, R"(demo: no Button on "row": the object has none)"},
      {[](const Binder& b) { return !b.on_toggle("box/ok", [](bool) {}); },
       R"(demo: no Toggle on "box/ok": the object has none)"},
      {[](const Binder& b) { return b.all<eng::Text>("lists").empty(); },
       R"(demo: no Text on "lists": no such object)"},
  };
  for (const auto& c : cases) {
    lines.clear();
    EXPECT_TRUE(c.bind(binder)) << c.error;
    EXPECT_EQ(errors(), std::vector<std::string>{c.error});
  }
}

TEST_F(BinderTest, FoundThingsAreBoundWithoutAWord) {
  EXPECT_EQ(binder.component_named<eng::Text>("list/row"), row0->get_component<eng::Text>());
  EXPECT_EQ(binder.component_named<eng::Transform>("box/ok"), &deep_ok->transform());
  EXPECT_EQ(binder.object("box/deep/ok"), deep_ok);
  int clicks = 0;
  eng::Button* b = binder.on_click("box/ok", [&] { ++clicks; });
  ASSERT_EQ(b, deep_ok->get_component<eng::Button>());
  b->click();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(lines.empty());
}

TEST_F(BinderTest, AnAbsentOptionalChildIsNoErrorButOneOfAnotherKindIs) {
  EXPECT_EQ(binder.optional<eng::Image>("missing/ok"), nullptr);
  EXPECT_EQ(binder.optional<GameObject>("nope"), nullptr);
  EXPECT_EQ(binder.optional<eng::Image>("list/ok"), row_ok->get_component<eng::Image>());
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(binder.optional<eng::Button>("list/ok"), nullptr);
  EXPECT_EQ(errors(), std::vector<std::string>{R"(demo: no Button on "list/ok": the object has none)"});
}

TEST_F(BinderTest, AllGathersEveryObjectOfANameInHierarchyOrder) {
  EXPECT_EQ(binder.all<eng::Text>("row"),
            (std::vector<eng::Text*>{row0->get_component<eng::Text>(), row1->get_component<eng::Text>()}));
  EXPECT_EQ(binder.all<GameObject>("list/ok"), std::vector<GameObject*>{row_ok});
  EXPECT_TRUE(lines.empty());
  // The "ok" without a Button is named by its full path; the two with one are bound.
  EXPECT_EQ(binder.all<eng::Button>("ok"),
            (std::vector<eng::Button*>{head_ok->get_component<eng::Button>(), deep_ok->get_component<eng::Button>()}));
  EXPECT_EQ(errors(), std::vector<std::string>{R"(demo: no Button on "panel/list/row/ok": the object has none)"});
}

TEST(ReportUnbound, WalksOfTheirOwnReportInTheSameForm) {
  std::vector<std::string> got;
  eng::Log::set_sink([&](LogLevel, std::string_view m) { got.emplace_back(m); });
  eng::report_unbound("fkkz", "fswz", typeid(eng::Text));
  eng::report_unbound("fkgzkz", "zk", typeid(GameObject));
  eng::Log::set_sink(nullptr);
  EXPECT_EQ(got, (std::vector<std::string>{R"(fkkz: no Text on "fswz")", R"(fkgzkz: no object "zk")"}));
}

}  // namespace
}  // namespace enginetest
