// Every screen, lane, cell, dialog and fly-in of the shipped data binds without a word: playing the
// start-up (agreement, splash, loading, menu), the preparation panel and the first launches of a
// level, with the advertisements at their own pace, logs no error. A misspelt child name or a
// missing component in any binding fails here, with the binder's line naming owner, path and type.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ads/sdkkz.h"
#include "ads/standin_network.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/input.h"
#include "tests/screens/menu_scene.h"
#include "tests/support/error_log.h"

namespace game::test {
namespace {

class BindingTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    // The shipped advertising settings, as a headless run has them (videos close by themselves).
    sdkkz::pz("", true);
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

  test_support::ErrorLog log;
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
  // The preparation's banner loads and shows; the start takes it away.
  ASSERT_TRUE(frames_until([&] { return standin_on_screen(scene()).banner; }));
  ASSERT_TRUE(tap("zbjm/kskg"));
  // The start's interstitial covers the game until it closes.
  ASSERT_TRUE(frames_until([&] { return xt::yxzt == 1 && !scene().covered(); }));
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
