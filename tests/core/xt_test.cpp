// The system controller on a small scene: start-up, hearts per frame, time in the background.
#include "core/xt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "game/reset.h"

namespace game {
namespace {

class XtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_state();
    dir_ = std::filesystem::temp_directory_path() / ("xt_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    eng::Storage::set_root(dir_.string());
    eng::Clock::set(*eng::LocalTime::parse("2026-12-23T10:00:00"));
    eng::GameObject& root = scene_.create("uiroot");
    root.add_component<xt>();
  }
  void TearDown() override {
    reset_run_state();
    std::filesystem::remove_all(dir_);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      eng::Time::tick();
      eng::Clock::advance(eng::Time::delta_time());
      scene_.update();
    }
  }
  eng::Scene scene_;
  std::filesystem::path dir_;
};

TEST_F(XtTest, FirstStartCreatesAndSavesTheRecord) {
  frames(1);
  ASSERT_NE(yxsj::jd, nullptr);
  EXPECT_TRUE(eng::Storage::exists("wjsj.json"));
  EXPECT_EQ(xt::uihb, &scene_.root().children()[0]->transform());
}

TEST_F(XtTest, HeartsComeBackOneEvery180SecondsUpTo25) {
  frames(1);
  yxsj::jd->hp = 24;
  yxsj::jd->hfdjs = 180;
  frames(180 * 60 - 1);
  EXPECT_EQ(yxsj::jd->hp, 24);
  frames(2);
  EXPECT_EQ(yxsj::jd->hp, 25);
  EXPECT_FLOAT_EQ(yxsj::jd->hfdjs, 180);
  frames(600);  // full: the countdown stands still
  EXPECT_FLOAT_EQ(yxsj::jd->hfdjs, 180);
}

TEST_F(XtTest, TenMinutesInTheBackgroundGiveThreeHearts) {
  frames(1);
  yxsj::jd->hp = 20;
  yxsj::jd->hfdjs = 180;
  eng::Clock::set(*eng::LocalTime::parse("2026-12-23T10:00:00"));
  scene_.broadcast_application_pause(true);
  eng::Clock::set(*eng::LocalTime::parse("2026-12-23T10:10:00"));
  scene_.broadcast_application_pause(false);
  EXPECT_EQ(xt::htsj, 600);
  EXPECT_EQ(yxsj::jd->hp, 23);
  EXPECT_NEAR(yxsj::jd->hfdjs, 120, 0.02);
}

TEST_F(XtTest, AReturnWithoutADepartureCountsNoTimeAway) {
  frames(1);
  yxsj::jd->hp = 20;
  scene_.broadcast_application_pause(false);
  EXPECT_EQ(xt::htsj, 0);
  EXPECT_EQ(yxsj::jd->hp, 20);
}

// A clock that jumps seventy years while the app is away: more seconds than an int holds.
TEST_F(XtTest, ABackgroundSpanBeyondTheIntRangeIsHeldAtItsLargest) {
  frames(1);
  yxsj::jd->hp = 20;
  scene_.broadcast_application_pause(true);
  eng::Clock::set(*eng::LocalTime::parse("2096-12-23T10:00:00"));
  scene_.broadcast_application_pause(false);
  EXPECT_EQ(xt::htsj, std::numeric_limits<int>::max());
  EXPECT_EQ(yxsj::jd->hp, 25);
  EXPECT_GT(yxsj::jd->hfdjs, 0);
  EXPECT_LE(yxsj::jd->hfdjs, 180);
}

TEST_F(XtTest, DeveloperKeyOnlyWhenDeveloperModeIsOn) {
  frames(1);
  yxsj::jd->jb = 7;
  eng::Input::set_key("1", true);
  frames(1);
  EXPECT_EQ(yxsj::jd->jb, 7);
  xt::kfzms = true;
  frames(1);
  EXPECT_EQ(yxsj::jd->jb, 250000);
}

TEST_F(XtTest, CshResetsThePlayState) {
  xt::yxzt = 3;
  xt::dqfs = 99;
  xt::dqjb = 5;
  xt::dqzs = 2;
  xt::fssl = 4;
  xt::sj = 17;
  xt::xlbs = 2;
  xt::xcsl = 6;
  xt::csh();
  EXPECT_EQ(xt::yxzt, 0);
  EXPECT_EQ(xt::dqfs, 0);
  EXPECT_EQ(xt::dqjb, 0);
  EXPECT_EQ(xt::dqzs, 0);
  EXPECT_EQ(xt::fssl, 0);
  EXPECT_EQ(xt::sj, 0);
  EXPECT_FLOAT_EQ(xt::xlbs, 1);
  EXPECT_EQ(xt::xcsl, 6);  // the combo length is not part of the reset
}

TEST_F(XtTest, PhydStepsTowardTheTargetAndArrivesWithinReach) {
  eng::GameObject& o = scene_.create("flyer");
  o.transform().set_position({0, 0});
  EXPECT_FALSE(xt::phyd(o.transform(), {600, 0}, 6, 10));
  EXPECT_NEAR(o.transform().position().x, 600 * eng::Time::delta_time() * 6, 1e-3);
  o.transform().set_position({0, 0});
  EXPECT_TRUE(xt::phyd(o.transform(), {10, 0}, 6, 10));  // exactly at reach: arrived, not moved
  EXPECT_EQ(o.transform().position(), (eng::Vec2{0, 0}));
}

// A speed so high that one frame's fraction passes 1 lands on the target, never beyond it.
TEST_F(XtTest, PhydNeverOvershootsTheTarget) {
  eng::GameObject& o = scene_.create("flyer");
  for (float sd : {60.0f, 120.0f, 6000.0f}) {
    o.transform().set_position({0, 0});
    EXPECT_FALSE(xt::phyd(o.transform(), {600, -300}, sd, 10)) << sd;
    EXPECT_EQ(o.transform().position(), (eng::Vec2{600, -300})) << sd;
    EXPECT_TRUE(xt::phyd(o.transform(), {600, -300}, sd, 10)) << sd;
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A component that refreshes (and so saves) twice within one frame, as a merge chain does.
class TwoRefreshes : public eng::Component {
 public:
  void update() override {
    yxsj::jd->jb += 1;
    xt::sjgx();
    yxsj::jd->jb += 1;
    xt::sjgx();
    on_disk_during_frame = eng::Storage::read("wjsj.json").value_or("");
  }
  std::string on_disk_during_frame;
};

TEST_F(XtTest, ChangesOfAFrameAreSavedOnceWhenItEndsAndAtOnceOutsideAFrame) {
  frames(1);
  const std::string before = *eng::Storage::read("wjsj.json");
  auto& c = scene_.create("refresher").add_component<TwoRefreshes>();
  frames(1);
  EXPECT_EQ(c.on_disk_during_frame, before);  // nothing written in the middle of the frame
  EXPECT_NE(eng::Storage::read("wjsj.json")->find("\"jb\": 2"), std::string::npos);
  c.set_enabled(false);
  yxsj::jd->jb = 9;
  xt::sjgx();  // a tap's handler runs between frames: saved at once
  EXPECT_NE(eng::Storage::read("wjsj.json")->find("\"jb\": 9"), std::string::npos);
}

}  // namespace
}  // namespace game
