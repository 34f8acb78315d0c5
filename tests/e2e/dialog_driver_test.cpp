// The message dialog as a script meets it: the state snapshot lists the open dialogs' texts, and
// confirming one through the driver closes it. The reward dialog of the free prop on the level
// preparation (watch a video, get a push-up) is the way in, on a record past the first run whose
// first rewarded video is still free.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "driver_process.h"

namespace {

using e2e::state;
using e2e::tap;
using json = nlohmann::json;

class DialogDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = e2e::fresh_folder();
    e2e::write_save(dir, {{"xaz", true}});
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Steps half a second at a time until the snapshot satisfies done (at most 30 s of play).
  template <class Done>
  static bool step_until(e2e::DriverProcess& game, Done done) {
    for (int i = 0; i < 60; ++i) {
      if (done(state(game))) return true;
      game.send(R"({"step": 30})");
    }
    return false;
  }
  std::string dir;
};

TEST_F(DialogDriver, TheSnapshotListsTheOpenDialogAndConfirmingClosesIt) {
  e2e::DriverProcess game(e2e::drive_args(dir));
  game.send(R"({"step": 1})");
  EXPECT_EQ(state(game)["dialogs"], json::array());
  ASSERT_TRUE(step_until(game, [](const json& s) { return s["screens"]["zjm"] == true; })) << game.error_output();

  ASSERT_EQ(tap(game, "zjm/jdmskg")["ok"], true);
  ASSERT_EQ(tap(game, "zbjm/tlkg")["ok"], true);
  ASSERT_EQ(tap(game, "zbjm/ggkskg")["ok"], true);
  ASSERT_TRUE(step_until(game, [](const json& s) { return !s["dialogs"].empty(); })) << game.error_output();

  const json s = state(game);
  EXPECT_EQ(s["dialogs"], json::array({"恭喜获得!\n推力器:1"}));
  EXPECT_EQ(e2e::find(game, "qrjm/tswz")["text"], "恭喜获得!\n推力器:1");
  EXPECT_EQ(e2e::find(game, "qrjm/jpbj/tl")["active"], true);  // the push-up icon
  EXPECT_EQ(e2e::find(game, "qrjm/gb")["active"], false);      // no cancel offered

  ASSERT_EQ(tap(game, "qrjm/qdkg")["ok"], true);
  EXPECT_EQ(state(game)["dialogs"], json::array());
  EXPECT_EQ(game.finish(), 0);
}

}  // namespace
