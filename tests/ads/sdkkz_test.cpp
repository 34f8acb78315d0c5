// The ad network adapter against a network that answers only when the test says so: flags, the
// slots it asks for, and the exact log lines of every answer.
#include "ads/sdkkz.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/xt.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "fake_network.h"
#include "game/reset.h"

namespace game::test {
namespace {

using Lines = std::vector<std::pair<eng::LogLevel, std::string>>;

// Runs the adapter against a fake network that keeps the listeners of each request and stays
// silent until a test calls them. A test loads or shows an ad, fires one of those listeners by
// hand, then checks three things: the adapter's flags, what the fake recorded, and the last line
// logged. The fake is shared with the adapter through the installed factory, and the log sink
// fills the fixture's own list. A listener exists only after the call that hands it over, so the
// load or show has to come first.
class AdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_state();
    net = std::make_shared<FakeNetwork>();
    // The factory captures its own shared pointer, so the adapter gets the very object the tests
    // inspect, and the fake lives as long as the factory stays installed.
    sdkkz::use_network([n = net](sdkkz&) { return n; });
    // The view is copied into a string because the text behind it need not outlive the call.
    eng::Log::set_sink([this](eng::LogLevel l, std::string_view m) { lines.emplace_back(l, std::string(m)); });
    sdk = &scene.create("sdk").add_component<sdkkz>();
  }
  void TearDown() override {
    // The sink points into this fixture. Members are destroyed in reverse order, so the list of
    // lines dies before the scene, and anything logged while the scene is torn down would
    // otherwise write into a dead vector.
    eng::Log::set_sink(nullptr);
    // The screen size is shared by the whole process and the banner cases change it.
    eng::Screen::set_size(1080, 1920);
    reset_run_state();
  }
  // The last line logged, then forget them all.
  std::pair<eng::LogLevel, std::string> last() {
    // With nothing logged this gives an empty text, so a missing line fails the comparison instead
    // of reading the back of an empty vector. Clearing afterwards keeps an old line from
    // satisfying a later check.
    auto l = lines.empty() ? std::pair<eng::LogLevel, std::string>{} : lines.back();
    lines.clear();
    return l;
  }

  eng::Scene scene;
  std::shared_ptr<FakeNetwork> net;
  // Owned by the scene object it was added to, never freed here.
  sdkkz* sdk = nullptr;
  Lines lines;
};

constexpr auto D = eng::LogLevel::Debug;
constexpr auto I = eng::LogLevel::Info;
constexpr auto E = eng::LogLevel::Error;
std::pair<eng::LogLevel, std::string> line(eng::LogLevel l, std::string text) {
  return {l, std::move(text)};
}

TEST_F(AdapterTest, StartsTheNetworkAndLogsItsAnswer) {
  sdk->csh();
  ASSERT_TRUE(net->init_done);
  net->init_done(true, "ok");
  EXPECT_EQ(last(), line(D, "`````````````````初始化``````True-----ok"));
  net->init_done(false, "no network");
  EXPECT_EQ(last(), line(D, "`````````````````初始化``````False-----no network"));
}

TEST_F(AdapterTest, SlotsNameTheirPlacementAndShape) {
  sdkkz::pz(R"({"placements": {"rewarded": "123456789"}})", true);
  sdk->LoadRewardAd();
  EXPECT_EQ(net->last_slot.code, "123456789");
  EXPECT_TRUE(net->last_slot.deep_link);
  EXPECT_EQ(net->last_slot.user_id, "user123");
  EXPECT_EQ(net->last_slot.media_extra, "media_extra");
  EXPECT_EQ(net->last_slot.orientation, ad::kHorizontal);
  EXPECT_EQ(net->last_slot.image_width, 1080);
  EXPECT_EQ(net->last_slot.image_height, 1920);
  sdk->LoadSplashAd();
  // Compared with the settings, not a literal, because the JSON above names only the rewarded
  // placement.
  EXPECT_EQ(net->last_slot.code, sdkkz::settings().placements.splash);
  EXPECT_FALSE(net->last_slot.deep_link);
  EXPECT_EQ(net->permission_asks, 2);  // every use of the client asks

  struct Case {
    int width, height;
  };
  // The heights fit a whole-number division of the width by 600, then a multiplication by 150:
  // 1080 gives 1 and so 150, 1200 gives 2 and so 300, 599 gives 0. Multiplying first would make
  // 1080 come out as 270.
  for (const Case c : {Case{1080, 150}, Case{1200, 300}, Case{599, 0}}) {
    eng::Screen::set_size(c.width, 1920);
    sdk->LoadExpressBannerAd();
    EXPECT_EQ(net->last_slot.express_width, c.width);
    EXPECT_EQ(net->last_slot.express_height, c.height) << c.width;
  }
}

TEST_F(AdapterTest, ShowingWithNothingHeldOnlyLogs) {
  EXPECT_FALSE(sdk->ShowRewardAd());
  EXPECT_EQ(last(), line(E, "请先加载广告"));
  EXPECT_FALSE(sdk->ShowFullScreenVideoAd());
  EXPECT_EQ(last(), line(E, "请先加载广告"));
  sdk->ShowExpressBannerAd();
  EXPECT_EQ(last(), line(E, "请先加载广告"));
  EXPECT_EQ(net->express_shows, 0);
}

TEST_F(AdapterTest, RewardedVideoClosedEarlyStillReportsClosed) {
  sdk->LoadRewardAd();
  auto video = std::make_shared<FakeVideo>();
  net->reward_load->on_loaded(video);
  EXPECT_TRUE(sdk->jlggjz);
  EXPECT_EQ(last(), line(D, "OnRewardVideoAdLoad"));
  // An error arriving after a successful load only logs: the held video survives it, as the show
  // that follows succeeds.
  net->reward_load->on_error(5, "none");
  EXPECT_EQ(last(), line(E, "OnRewardError: none"));
  ASSERT_TRUE(sdk->ShowRewardAd());
  EXPECT_EQ(video->shows, 1);
  EXPECT_FALSE(sdk->jlggjs);
  video->reward->on_closed();  // no verification came
  EXPECT_TRUE(sdk->jlggjs);
  EXPECT_EQ(sdk->rewardAd, nullptr);
  EXPECT_EQ(last(), line(D, "rewardVideoAd close"));
  // The adapter has already let go of the video, but the test's own pointer keeps it and its
  // listener alive, so late events can still be fired.
  video->reward->on_verified(true, 10, "coins");
  EXPECT_EQ(last(), line(D, "verify:True amount:10 name:coins"));
  video->reward->on_error();
  EXPECT_EQ(last(), line(E, "rewardVideoAd error"));
  // A new load clears both flags and lets go of the held video.
  net->reward_load->on_loaded(video);
  sdk->LoadRewardAd();
  EXPECT_FALSE(sdk->jlggjz);
  EXPECT_FALSE(sdk->jlggjs);
  // The count covers the whole test, so closing the video earlier dropped the pointer without
  // disposing of it.
  EXPECT_EQ(video->disposals, 1);
}

// Unlike the rewarded load, a second load here leaves both flags as the first ad set them, so a
// true cpggjz doesn't prove that the newest request was answered.
TEST_F(AdapterTest, InterstitialFlagsSurviveALoad) {
  sdk->LoadFullScreenVideoAd();
  auto video = std::make_shared<FakeVideo>();
  net->full_load->on_loaded(video);
  net->full_load->on_cached();
  EXPECT_EQ(last(), line(D, "OnFullScreenVideoCached"));
  ASSERT_TRUE(sdk->ShowFullScreenVideoAd());
  video->full->on_skipped();
  EXPECT_EQ(last(), line(D, "fullScreenVideoAd OnSkippedVideo"));
  video->full->on_closed();
  EXPECT_EQ(last(), line(D, "fullScreenVideoAd close"));
  sdk->LoadFullScreenVideoAd();
  EXPECT_TRUE(sdk->cpggjz);  // the full-screen load touches neither flag
  EXPECT_TRUE(sdk->cpggjs);
  net->full_load->on_error(1, "timeout");
  EXPECT_EQ(last(), line(E, "OnFullScreenError: timeout"));
}

TEST_F(AdapterTest, SplashEndsOnEveryClickButADownloadOne) {
  struct Case {
    int type;
    bool ends;
  };
  // The order of the cases matters: the first round leaves kpggjz true, so the second round shows
  // that a load clears it.
  for (const Case c : {Case{4, false}, Case{2, true}}) {
    SCOPED_TRACE(c.type);
    sdk->LoadSplashAd();
    EXPECT_FALSE(sdk->kpggjz);
    EXPECT_FALSE(sdk->kpggjs);
    auto splash = std::make_shared<FakeSplash>();
    splash->type = c.type;
    net->splash_load->on_loaded(splash);
    EXPECT_TRUE(sdk->kpggjz);
    // The first entry is the load line because the list was emptied in the previous round and the
    // load itself logs nothing.
    EXPECT_EQ(lines.front(), line(D, "splash load Onsucc:"));
    EXPECT_EQ(lines.size() == 2, c.type == 4);  // "splash is download type "
    lines.clear();
    // The fake counts removals over both rounds, so only the difference belongs to this click.
    const int removals = net->splash_removals;
    splash->listener->on_clicked(c.type);
    EXPECT_EQ(last(), line(D, "splash Ad OnAdClicked type " + std::to_string(c.type)));
    EXPECT_EQ(sdk->kpggjs, c.ends);
    EXPECT_EQ(net->splash_removals - removals, c.ends ? 1 : 0);
  }
  net->splash_load->on_error(3, "no fill");
  // A failed splash load is logged at Debug, while the other ad kinds log their load failures at
  // Error.
  EXPECT_EQ(last(), line(D, "splash load Onerror:3:no fill"));
}

// A splash is shown straight from its load answer, with no separate show call, so cancelling has
// to be remembered until that answer comes. The next load forgets the cancellation.
TEST_F(AdapterTest, ALateSplashIsNotShown) {
  sdk->LoadSplashAd();
  sdk->CancelSplashAd();
  net->splash_load->on_loaded(std::make_shared<FakeSplash>());
  EXPECT_FALSE(sdk->kpggjz);
  EXPECT_EQ(net->splash_shows, 0);
  sdk->LoadSplashAd();  // a new sequence wants its splash again
  net->splash_load->on_loaded(std::make_shared<FakeSplash>());
  EXPECT_EQ(net->splash_shows, 1);
}

TEST_F(AdapterTest, BannerDislikeRemovesItButKeepsTheFlag) {
  sdk->LoadExpressBannerAd();
  // A successful answer may carry an empty list. It counts as nothing loaded, and the flag stays
  // false.
  net->express_load->on_loaded({});
  EXPECT_FALSE(sdk->dbggjz);
  auto banner = std::make_shared<FakeExpress>();
  net->express_load->on_loaded({banner});
  EXPECT_EQ(last(), line(I, "OnExpressAdLoad"));
  EXPECT_TRUE(sdk->dbggjz);
  sdk->ShowExpressBannerAd();
  EXPECT_EQ(banner->slide_ms, 30000);
  ASSERT_EQ(net->express_shows, 1);
  net->express_interaction->on_shown();
  EXPECT_EQ(last(), line(I, "express OnAdShow,type:1"));
  net->dislike->on_selected(0, "不感兴趣", false);
  EXPECT_EQ(last(), line(I, "express dislike OnSelected:不感兴趣"));
  EXPECT_EQ(net->express_destroys, 1);
  EXPECT_EQ(sdk->mExpressBannerAd, nullptr);
  // The flag tells that a banner was loaded, not that one is still held; for that, look at the
  // pointer.
  EXPECT_TRUE(sdk->dbggjz);
  sdk->CloseBannerAd();  // nothing held: nothing to destroy
  EXPECT_EQ(net->express_destroys, 1);
}

TEST_F(AdapterTest, BannerEventsLogAtInfoAndOnlyFailuresAtError) {
  sdk->LoadExpressBannerAd();
  net->express_load->on_loaded({std::make_shared<FakeExpress>()});
  sdk->ShowExpressBannerAd();
  lines.clear();
  // These references stay valid only while the fake keeps the same listeners, so no case may load
  // or show again.
  ad::ExpressInteractionListener& shown = *net->express_interaction;
  ad::DislikeListener& dislike = *net->dislike;
  struct Case {
    std::function<void()> event;
    std::pair<eng::LogLevel, std::string> logged;
  };
  const Case cases[] = {
      {[&] { shown.on_rendered(); }, line(I, "express OnAdViewRenderSucc,type:1")},
      {[&] { shown.on_shown(); }, line(I, "express OnAdShow,type:1")},
      {[&] { shown.on_clicked(); }, line(I, "express OnAdClicked,type:1")},
      {[&] { shown.on_closed(); }, line(I, "express OnAdClose,type:1")},
      {[&] { shown.on_removed(); }, line(I, "express onAdRemoved,type:1")},
      {[&] { dislike.on_show(); }, line(I, "express dislike OnShow")},
      {[&] { dislike.on_cancel(); }, line(I, "express dislike OnCancel")},
      {[&] { shown.on_render_failed(); }, line(E, "express OnAdViewRenderError,type:1")},
      {[&] { net->express_load->on_error(40006, "bad slot"); }, line(E, "onExpressAdError: bad slot")},
  };
  for (const Case& c : cases) {
    c.event();
    EXPECT_EQ(last(), c.logged);
  }
}

TEST_F(AdapterTest, ABannerWhoseRequestWasCancelledOrOvertakenIsDestroyedAsItArrives) {
  // Cancelled while loading: destroyed on arrival, never held, the flag untouched.
  sdk->LoadExpressBannerAd();
  // The test keeps its own copy of each listener, because the next load replaces the one in the
  // fake and the older request must still be answerable.
  const auto cancelled = net->express_load;
  sdk->CancelBannerAd();
  cancelled->on_loaded({std::make_shared<FakeExpress>()});
  EXPECT_EQ(net->express_destroys, 1);
  EXPECT_EQ(sdk->mExpressBannerAd, nullptr);
  EXPECT_FALSE(sdk->dbggjz);

  // Overtaken by a newer request: the older answer is destroyed, the newer one kept.
  sdk->LoadExpressBannerAd();
  const auto older = net->express_load;
  sdk->LoadExpressBannerAd();
  const auto newer = net->express_load;
  // The older answer comes first, while nothing is held yet, so it has to be rejected by its
  // request and not because a banner is already there.
  older->on_loaded({std::make_shared<FakeExpress>()});
  EXPECT_EQ(net->express_destroys, 2);
  EXPECT_FALSE(sdk->dbggjz);
  auto kept = std::make_shared<FakeExpress>();
  newer->on_loaded({kept});
  EXPECT_EQ(sdk->mExpressBannerAd, kept);
  EXPECT_TRUE(sdk->dbggjz);

  // Cancelled once loaded (shown or not): destroyed at once.
  sdk->CancelBannerAd();
  EXPECT_EQ(net->express_destroys, 3);
  EXPECT_EQ(sdk->mExpressBannerAd, nullptr);
}

TEST(AdSettings, FaultyKeysKeepTheirDefaultsAndSayWhere) {
  std::vector<std::string> errors;
  eng::Log::set_sink([&](eng::LogLevel, std::string_view m) { errors.emplace_back(m); });
  sdkkz::pz(R"({"placements": {"banner": "12"}, "standin": {"fill_rate": 0.25, "load_delay": -1, "colour": 1}})",
            false);
  // The sink refers to a local vector and a failed ASSERT leaves the function at once, so it is
  // removed before the checks.
  eng::Log::set_sink(nullptr);
  const ad::Settings& s = sdkkz::settings();
  EXPECT_EQ(s.placements.banner, ad::Placements{}.banner);
  EXPECT_FLOAT_EQ(s.standin.fill_rate, 0.25f);
  EXPECT_FLOAT_EQ(s.standin.load_delay, ad::StandinSettings{}.load_delay);
  ASSERT_EQ(errors.size(), 3u);
  // Within standin the unknown key is reported before the bad value, although load_delay comes
  // first in the text.
  EXPECT_NE(errors[0].find("/ads/placements/banner"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("/ads/standin/colour"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("/ads/standin/load_delay"), std::string::npos) << errors[2];
  sdkkz::reset_settings();
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The limit itself must pass. As a double, 0.1 is slightly smaller than 0.1f, so comparing the
// parsed double with a float minimum would refuse exactly this value.
TEST(AdSettings, TheSmallestDocumentedLengthsAreAccepted) {
  std::vector<std::string> errors;
  eng::Log::set_sink([&](eng::LogLevel, std::string_view m) { errors.emplace_back(m); });
  sdkkz::pz(R"({"standin": {"splash_length": 0.1, "interstitial_length": 0.1, "video_length": 0.1}})", false);
  eng::Log::set_sink(nullptr);
  // The message is evaluated only on failure, so front() is never called on an empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_FLOAT_EQ(sdkkz::settings().standin.splash_length, 0.1f);
  EXPECT_FLOAT_EQ(sdkkz::settings().standin.video_length, 0.1f);
  sdkkz::reset_settings();
}

}  // namespace
}  // namespace game::test
