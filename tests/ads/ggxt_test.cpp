// The ad scheduler in the real scene with the stand-in network: splash to loading screen,
// rewarded requests and their one payment, interstitial counting, the banner.
#include "ads/ggxt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads/sdkkz.h"
#include "ads/standin_network.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/input.h"
#include "game/reset.h"
#include "screens/jzjmkz.h"
#include "screens/syjmkz.h"
#include "tests/support/error_log.h"
#include "tests/support/game_scene.h"

namespace game::test {
namespace {

constexpr int kFps = 60;
int frames_for(float seconds) {
  return static_cast<int>(std::ceil(seconds * kFps)) + 2;
}

class SchedulerTest : public GameSceneTest {
 protected:
  // The scene with these "ads" settings; the record's free first reward already used unless kept.
  void start(const std::string& ads, bool keep_first_reward = false) {
    sdkkz::pz(ads, true);
    load();
    ASSERT_NE(xt::gg, nullptr);
    ASSERT_NE(xt::gg->sdk, nullptr);
    if (!keep_first_reward) yxsj::jd->xaz = false;
  }
  std::string showing() { return standin_on_screen(scene()).showing; }
  bool loading_shown() { return xt::jzjm && xt::jzjm->game_object().active_in_hierarchy(); }
  // A rewarded request with a start label, counting its payments.
  void request(int& paid, const char* label = "激励视频_经典模式复活_开始") {
    xt::gg->rewardType = label;
    xt::gg->jlgg([&paid] { ++paid; });
  }
  ggxt& gg() { return *xt::gg; }
};

TEST_F(SchedulerTest, RewardedVideoPaysOnceAfterItCloses) {
  start(R"({"standin": {"video_length": 2}})");
  frames(300);  // the first loads and the forced reload have answered
  int paid = 0;
  request(paid);
  frames(2);
  EXPECT_EQ(showing(), "rewarded");
  EXPECT_EQ(paid, 0);
  int other = 0;
  request(other);  // a second request while this one runs is dropped
  frames(frames_for(2));
  EXPECT_EQ(showing(), "");
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(gg().rewardType, "激励视频_经典模式复活_结束");
  EXPECT_EQ(yxsj::jlggcs, 1);
  frames(600);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(other, 0);
}

TEST_F(SchedulerTest, ANewRecordsFirstRewardPaysAtOnceWithoutAVideo) {
  start("", true);
  frames(300);
  ASSERT_TRUE(yxsj::jd->xaz);
  int first = 0, second = 0;
  request(first);
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(yxsj::jd->xaz);
  EXPECT_TRUE(gg().jlggjs);
  frames(2);
  EXPECT_EQ(showing(), "");
  request(second);
  frames(2);
  EXPECT_EQ(showing(), "rewarded");
  EXPECT_EQ(second, 0);
}

TEST_F(SchedulerTest, LabelsEndAsTheTableSays) {
  const std::pair<const char*, const char*> table[] = {
      {"激励视频_经典模式复活_开始", "激励视频_经典模式复活_结束"},
      {"激励视频_无尽模式复活_开始", "激励视频_无尽模式复活_结束"},
      {"激励视频_商店体力_开始", "激励视频_商店体力_结束"},
      {"激励视频_商店助推_开始", "激励视频_商店助推_结束"},
      {"激励视频_商店合成_开始", "激励视频_商店合成_结束"},
      {"激励视频_商店金币_开始", "激励视频_商店金币_结束"},
      {"激励视频_签到_开始", "激励视频_签到_结束"},
      {"激励视频_签到_结束", "未找到视频点击节点"},
      {"", "未找到视频点击节点"},
  };
  for (const auto& [start_label, end] : table) EXPECT_EQ(ggxt::end_label(start_label), end) << start_label;

  // An unknown label still pays.
  start(R"({"standin": {"video_length": 1}})");
  frames(300);
  int paid = 0;
  request(paid, "商店_未知");
  frames(frames_for(1) + 2);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(gg().rewardType, "未找到视频点击节点");
}

TEST_F(SchedulerTest, WithoutFillARewardedRequestEndsUnpaidAndTheNextIsHeard) {
  start(R"({"standin": {"fill_rate": 0}})");
  frames(120);
  int paid = 0, next = 0;
  request(paid);
  EXPECT_FALSE(gg().jlggjs);
  frames(frames_for(ggxt::kRewardWait));
  EXPECT_TRUE(gg().jlggjs);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(showing(), "");
  request(next);
  EXPECT_FALSE(gg().jlggjs);  // taken, not dropped
  frames(frames_for(ggxt::kRewardWait));
  EXPECT_TRUE(gg().jlggjs);
  EXPECT_EQ(next, 0);
  EXPECT_EQ(yxsj::jlggcs, 0);
}

TEST_F(SchedulerTest, ARequestRightAfterAVideoWaitsForTheReloadInsteadOfPayingAtOnce) {
  start(R"({"standin": {"video_length": 2}})");
  frames(300);
  int first = 0, second = 0;
  request(first);
  frames(frames_for(2));
  ASSERT_EQ(first, 1);
  // The close let go of the held video, while the adapter still reports the last one closed.
  ASSERT_EQ(xt::gg->sdk->rewardAd, nullptr);
  ASSERT_TRUE(xt::gg->sdk->jlggjs);
  request(second);
  frames(2);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(showing(), "");
  frames(frames_for(1.5f));  // the reload answers and its video shows
  EXPECT_EQ(showing(), "rewarded");
  EXPECT_EQ(second, 0);
  frames(frames_for(2));
  EXPECT_EQ(second, 1);
  EXPECT_EQ(yxsj::jlggcs, 2);
}

TEST_F(SchedulerTest, InterstitialsCountOnlyTheVideosTheyShowed) {
  start(R"({"standin": {"interstitial_length": 1}})");
  frames(300);
  gg().cpgg();
  frames(2);
  EXPECT_EQ(showing(), "interstitial");
  EXPECT_FALSE(gg().cpggjs);
  frames(frames_for(1));
  EXPECT_TRUE(gg().cpggjs);
  EXPECT_EQ(yxsj::cpggcs, 1);
  // Nothing is held after that close: the next request ends at once, uncounted, and that is no
  // error (a request that finds no fill is an ordinary turn).
  {
    test_support::ErrorLog log;
    gg().cpgg();
    EXPECT_EQ(log.errors, std::vector<std::string>{});
  }
  EXPECT_TRUE(gg().cpggjs);
  frames(30);
  EXPECT_EQ(showing(), "");
  EXPECT_EQ(yxsj::cpggcs, 1);
  frames(120);  // the request's forced reload has answered
  gg().cpgg();
  frames(2);
  EXPECT_EQ(showing(), "interstitial");
  frames(frames_for(1));
  EXPECT_EQ(yxsj::cpggcs, 2);
}

TEST_F(SchedulerTest, SplashShowsThenTheLoadingScreen) {
  start(R"({"standin": {"splash_length": 2}})");
  gg().kpgg();
  EXPECT_FALSE(xt::syjm->game_object().active_self());  // no game sound during the splash
  frames(frames_for(1));
  EXPECT_EQ(showing(), "splash");
  EXPECT_FALSE(loading_shown());
  frames(frames_for(2));
  EXPECT_EQ(showing(), "");
  EXPECT_TRUE(loading_shown());
  EXPECT_TRUE(xt::syjm->game_object().active_self());
  EXPECT_TRUE(gg().kpggjz);
  EXPECT_TRUE(gg().kpggjs);
}

TEST_F(SchedulerTest, StartUpGoesOnWhenNoSplashComesInTime) {
  struct Case {
    const char* ads;
  };
  // No fill at all; and a fill that would arrive only after start-up stopped waiting.
  for (const Case c : {Case{R"({"standin": {"fill_rate": 0}})"}, Case{R"({"standin": {"load_delay": 5}})"}}) {
    SCOPED_TRACE(c.ads);
    start(c.ads);
    gg().kpgg();
    frames(frames_for(ggxt::kSplashWait));
    EXPECT_TRUE(loading_shown());
    EXPECT_TRUE(xt::syjm->game_object().active_self());
    for (int i = 0; i < 600; ++i) {
      frames(1);
      ASSERT_NE(showing(), "splash") << "frame " << i;
    }
    scene_.reset();
    reset_run_state();
  }
}

TEST_F(SchedulerTest, BannerShowsOnceLoadedAndEachEndCounts) {
  start(R"({"standin": {"load_delay": 0.5}})");
  gg().bannerType = "横幅_经典模式";
  gg().hfgg();
  EXPECT_FALSE(gg().dbggjz);
  frames(frames_for(0.5f));
  EXPECT_TRUE(gg().dbggjz);
  EXPECT_TRUE(gg().IsShowedBanner());
  EXPECT_TRUE(standin_on_screen(scene()).banner);
  gg().hfggbfjs();
  gg().hfggbfjs();
  EXPECT_EQ(yxsj::dbggcs, 2);
  EXPECT_FALSE(standin_on_screen(scene()).banner);
}

TEST_F(SchedulerTest, ABannerWhosePanelClosedNeverShows) {
  start(R"({"standin": {"load_delay": 0.5}})");
  test_support::ErrorLog log;
  // Closed while the load is on its way: nothing shows when it arrives, nothing is counted.
  gg().hfgg();
  frames(10);
  gg().hfggqx();
  frames(frames_for(0.5f));
  EXPECT_FALSE(standin_on_screen(scene()).banner);
  EXPECT_FALSE(gg().dbggjz);

  // Closed in the frame its load arrived, before this step could show it.
  gg().hfgg();
  for (int i = 0; i < frames_for(0.5f) && !gg().sdk->dbggjz; ++i) frames(1);
  ASSERT_TRUE(gg().sdk->dbggjz);
  ASSERT_FALSE(gg().dbggjz);
  gg().hfggqx();
  frames(2);
  EXPECT_FALSE(standin_on_screen(scene()).banner);
  EXPECT_FALSE(gg().dbggjz);

  // Closed while it shows: taken away, and counted only by the callers' own end.
  gg().hfgg();
  frames(frames_for(0.5f));
  ASSERT_TRUE(standin_on_screen(scene()).banner);
  gg().hfggqx();
  EXPECT_FALSE(standin_on_screen(scene()).banner);
  EXPECT_EQ(yxsj::dbggcs, 0);
  EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(SchedulerTest, QuittingNeedsTheAdapter) {
  start("");
  ASSERT_NE(xt::sdk, nullptr);  // found on the object tagged "sdk" at start-up
  xt::sdk = nullptr;
  xt::tcyx();
  EXPECT_FALSE(eng::Application::quit_requested());
  xt::sdk = xt::gg->sdk;
  xt::tcyx();
  EXPECT_TRUE(eng::Application::quit_requested());
}

}  // namespace
}  // namespace game::test
