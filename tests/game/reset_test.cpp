// One reset brings every static of the engine and the game back to a fresh process's values, so a
// scene test never inherits the last one's keys, screen, quit request or play state.
#include "game/reset.h"

#include <gtest/gtest.h>

#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/input.h"

namespace game {
namespace {

TEST(ResetRunState, LeavesNothingOfTheLastRun) {
  eng::Input::set_key("1", true);
  eng::Screen::set_size(100, 200);
  eng::Screen::set_safe_area({0, 10, 100, 180});
  eng::Application::set_target_frame_rate(30);
  eng::Application::quit();
  eng::Time::tick();
  xt::yxzt = 3;
  xt::dqfs = 999;
  xt::zlgk = 7;
  xt::qdts = false;
  xt::yxjm = reinterpret_cast<yxjmkz*>(&xt::zt);  // any stale pointer
  yxsj::jd = std::make_unique<JD>();

  reset_run_state();

  EXPECT_FALSE(eng::Input::key_held("1"));
  EXPECT_EQ(eng::Screen::width(), 540);
  EXPECT_EQ(eng::Screen::height(), 960);
  EXPECT_EQ(eng::Screen::safe_area().h, 960);
  EXPECT_EQ(eng::Application::target_frame_rate(), 60);
  EXPECT_FALSE(eng::Application::quit_requested());
  EXPECT_EQ(eng::Time::frame(), 0u);
  EXPECT_EQ(xt::yxzt, 0);
  EXPECT_EQ(xt::dqfs, 0);
  EXPECT_EQ(xt::zlgk, -1);
  EXPECT_TRUE(xt::qdts);
  EXPECT_EQ(xt::sj, 1);
  EXPECT_EQ(xt::yxjm, nullptr);
  EXPECT_EQ(yxsj::jd, nullptr);
}

}  // namespace
}  // namespace game
