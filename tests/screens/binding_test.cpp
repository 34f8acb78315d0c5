// Every screen, lane, cell, dialog and fly-in of the shipped data binds without a word: playing the
// start-up (agreement, splash wait, loading, menu), the preparation panel and the first launches
// of a level logs no error. A misspelt child name or a missing component in any binding fails
// here, with the binder's line naming owner, path and type.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ads/sdkkz.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/input.h"
#include "tests/screens/menu_scene.h"
#include "tests/support/error_log.h"

namespace game::test {
namespace {

// The ad adapter's complaint when a game start asks for an interstitial that has not loaded.
constexpr std::string_view kVideoNotLoaded = "请先加载广告";

class BindingTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    // No advertisement loads in this run (the longest delay outlasts it): the ad adapter reports
    // every banner callback at error level, and those are not what this test listens for.
    sdkkz::pz(R"({"standin": {"load_delay": 60}})", true);
  }
  // The object at a path of the scene ("zjm/jdmskg"), pressed as a finger would.
  bool tap(std::string_view path) {
    eng::GameObject* o = eng::Binder(scene().root(), "test").find(path);
    return o && eng::Input::click(*o);
  }
  // Runs frames until done() holds, at most a minute of game time.
  template <class Done>
  bool frames_until(Done done) {
    for (int i = 0; i < 3600 && !done(); ++i) frames(1);
    return done();
  }

  test_support::ErrorLog log{kVideoNotLoaded};
};

TEST_F(BindingTest, StartUpMenuAndALevelLogNoError) {
  load();
  EXPECT_TRUE(shown("xyjm"));
  ASSERT_TRUE(tap("xyjm/qykg"));
  ASSERT_TRUE(tap("xyjm/tykg"));
  for (YD& y : yxsj::jd->ydlb) y.wc = true;  // a player past the tutorial lands on the menu
  ASSERT_TRUE(frames_until([&] { return shown("zjm"); }));

  ASSERT_TRUE(tap("zjm/jdmskg"));
  EXPECT_TRUE(shown("kskg"));
  ASSERT_TRUE(tap("zbjm/kskg"));
  ASSERT_TRUE(frames_until([] { return xt::yxzt == 1; }));
  EXPECT_TRUE(shown("yxjm"));

  // Launches make cells, merges and their effects; every lane's tap area is bound.
  const auto lanes = eng::Binder(scene().root(), "test").all<eng::GameObject>("wzbj/jg");
  ASSERT_EQ(lanes.size(), 5u);
  for (int i = 0; i < 10 && xt::yxzt == 1; ++i) {
    EXPECT_TRUE(eng::Input::click(*lanes[static_cast<std::size_t>(i % 2)]));
    frames(40);
  }
  EXPECT_GT(xt::fssl, 0);

  // A dialog with an icon and a reward fly-in bind when they are made.
  xt::tsxs("恭喜获得!\n金币:5", false, {}, "jb", true);
  xt::jpxs({0, 0}, 5, {}, "zs");
  frames(120);

  EXPECT_EQ(log.errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace game::test
