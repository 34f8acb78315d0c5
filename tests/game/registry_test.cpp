// The screen registry: a new screen is one table row, panels are found active or not, a name the
// scene lacks is an error, and the shipped scene carries every row of the game's table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/xt.h"
#include "game/screen_table.h"
#include "tests/support/error_log.h"
#include "tests/support/game_scene.h"

namespace game::test {
namespace {

// A trivial screen: it only counts the passes that reach it.
class DemoScreen : public ScreenPanel {
 public:
  int bound = 0, shown = 0, closed = 0, refreshed = 0;
  void uicsh() override { ++bound; }
  void xs() override { ++shown; }
  void gb() override { ++closed; }
  void sjgx() override { ++refreshed; }
};

using test_support::ErrorLog;

class RegistryTest : public GameSceneTest {
 protected:
  void TearDown() override {
    xt::set_screen_table(screen_table());
    GameSceneTest::TearDown();
  }
  // A bare UI root with the system controller and one hidden panel "demojm".
  void load_demo(std::span<const ScreenRow> rows) {
    xt::set_screen_table(rows);
    scene_ = std::make_unique<eng::Scene>();
    eng::GameObject& root = scene_->create("uiroot");
    eng::GameObject& panel = scene_->create("demojm", &root);
    panel.set_active(false);
    root.add_component<xt>();
    frames(1);
  }
};

TEST_F(RegistryTest, ANewScreenIsOneRowAndMeetsEveryPass) {
  const ScreenRow rows[] = {{"demo", "demojm", attach<DemoScreen>, 0, 0, 0}};
  load_demo(rows);
  auto* demo = dynamic_cast<DemoScreen*>(xt::panel("demo"));
  ASSERT_NE(demo, nullptr);  // attached although its panel starts hidden
  EXPECT_EQ(demo->game_object().name(), "demojm");
  EXPECT_EQ(demo->bound, 1);
  EXPECT_EQ(demo->closed, 1);
  xt::sjgx();
  EXPECT_EQ(demo->refreshed, 1);
  xt::show("demo");
  EXPECT_EQ(demo->shown, 1);
}

TEST_F(RegistryTest, PassesSkipWhatTheTableLeavesOut) {
  const ScreenRow rows[] = {{"demo", "demojm", attach<DemoScreen>, 0, kNone, kNone}};
  load_demo(rows);
  auto* demo = dynamic_cast<DemoScreen*>(xt::panel("demo"));
  ASSERT_NE(demo, nullptr);
  xt::sjgx();
  EXPECT_EQ(demo->bound, 1);
  EXPECT_EQ(demo->closed, 0);
  EXPECT_EQ(demo->refreshed, 0);
  EXPECT_FALSE(rows[0].is_screen());
}

TEST_F(RegistryTest, ANameTheSceneLacksIsAnError) {
  const ScreenRow rows[] = {{"demo", "demojm", attach<DemoScreen>, 0, 0, 0},
                            {"gone", "nosuchjm", attach<DemoScreen>, 1, 1, 1}};
  ErrorLog log;
  load_demo(rows);
  EXPECT_NE(xt::panel("demo"), nullptr);
  EXPECT_EQ(xt::panel("gone"), nullptr);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("nosuchjm"), std::string::npos);
  xt::sjgx();  // the passes go on without the missing one
}

TEST_F(RegistryTest, TheShippedSceneCarriesEveryRow) {
  ErrorLog log;
  load();
  for (const ScreenRow& row : screen_table()) {
    SCOPED_TRACE(row.field);
    const ScreenPanel* p = xt::panel(row);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->game_object().name(), row.object);
  }
  EXPECT_EQ(log.errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace game::test
