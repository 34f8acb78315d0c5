#include "ads/sdkkz.h"

#include "ads/sdkkz_listeners.h"
#include "ads/standin_network.h"
#include "engine/input.h"
#include "engine/log.h"

namespace game {
namespace {

// Image size every slot accepts: the reference screen.
constexpr int kImageWidth = 1080;
constexpr int kImageHeight = 1920;
// Carousel interval of the banner.
constexpr int kBannerSlideMs = 30000;

// Empty: the stand-in network.
sdkkz::NetworkMaker& maker() {
  static sdkkz::NetworkMaker m;
  return m;
}

}  // namespace

// Affects adapters that have not yet called network(); one that already holds its network keeps
// it.
void sdkkz::use_network(NetworkMaker make) {
  maker() = std::move(make);
}

ad::AdNetwork& sdkkz::network() {
  if (!network_) network_ = maker() ? maker()(*this) : StandinNetwork::create(game_object(), settings().standin);
  return *network_;
}

ad::AdClient& sdkkz::client() {
  if (!adNative) adNative = network().create_client();
  network().request_permissions();
  return *adNative;
}

// Each pointer is asked for again while it is still null, so a host that appears later is picked
// up.
void sdkkz::fetch_host() {
  if (!activity) activity = network().host_activity();
  if (!mSplashAdManager) mSplashAdManager = network().splash_manager();
  if (!mNativeAdManager) mNativeAdManager = network().native_ad_manager();
}

void sdkkz::csh() {
  // callbackmethod — the network's answer to its start, logged only.
  network().init([](bool success, const std::string& message) {
    std::string line(17, '`');
    line.append("初始化").append(6, '`').append(success ? "True" : "False").append("-----").append(message);
    eng::Log::debug(line);
  });
}

void sdkkz::LoadSplashAd() {
  kpggjz = false;
  kpggjs = false;
  splash_cancelled_ = false;
  // Comes before the request because the listener is built with both host pointers and shows
  // nothing while either is null.
  fetch_host();
  ad::AdSlot slot;
  slot.code = settings().placements.splash;
  slot.image_width = kImageWidth;
  slot.image_height = kImageHeight;
  client().load_splash(slot, std::make_shared<SplashAdListener>(*this, activity, mSplashAdManager));
}

void sdkkz::CancelSplashAd() {
  splash_cancelled_ = true;
}

void sdkkz::LoadFullScreenVideoAd() {
  // ggxt reloads about 0.4 s after a show (its trigger runs from 0.5 down to 0.1), so the old
  // video may still be playing; dispose lets it play on.
  if (fullScreenVideoAd) fullScreenVideoAd->dispose();
  fullScreenVideoAd.reset();
  ad::AdSlot slot;
  slot.code = settings().placements.interstitial;
  slot.deep_link = true;
  slot.image_width = kImageWidth;
  slot.image_height = kImageHeight;
  slot.orientation = ad::kHorizontal;
  client().load_full_screen_video(slot, std::make_shared<FullScreenVideoAdListener>(*this));
}

bool sdkkz::ShowFullScreenVideoAd() {
  if (!fullScreenVideoAd) {
    eng::Log::error("请先加载广告");
    return false;
  }
  // Cleared before the show: a close left over from the previous video would make ggxt count this
  // one as ended at once.
  cpggjs = false;
  fullScreenVideoAd->show();
  return true;
}

void sdkkz::LoadRewardAd() {
  jlggjz = false;
  jlggjs = false;
  if (rewardAd) rewardAd->dispose();
  rewardAd.reset();
  ad::AdSlot slot;
  slot.code = settings().placements.rewarded;
  slot.deep_link = true;
  slot.image_width = kImageWidth;
  slot.image_height = kImageHeight;
  slot.user_id = "user123";
  slot.media_extra = "media_extra";
  slot.orientation = ad::kHorizontal;
  client().load_reward_video(slot, std::make_shared<RewardVideoAdListener>(*this));
}

bool sdkkz::ShowRewardAd() {
  if (!rewardAd) {
    eng::Log::error("请先加载广告");
    return false;
  }
  jlggjs = false;
  rewardAd->show();
  return true;
}

void sdkkz::LoadExpressBannerAd() {
  dbggjz = false;
  if (mExpressBannerAd && mNativeAdManager) mNativeAdManager->destroy_express(mExpressBannerAd);
  mExpressBannerAd.reset();
  ad::AdSlot slot;
  slot.code = settings().placements.banner;
  slot.express_width = eng::Screen::width();
  // Integer division moves the height in whole steps: 1080 / 600 is 1, giving 150 pixels, while
  // 1200 gives 300.
  slot.express_height = banner_height(eng::Screen::width());
  slot.deep_link = true;
  slot.image_width = kImageWidth;
  slot.image_height = kImageHeight;
  slot.ad_count = 1;
  slot.orientation = ad::kHorizontal;
  // Serials start at 1, so 0 matches no load. Setting the newest one as wanted also disowns an
  // earlier load still on its way.
  banner_wanted_ = ++banner_loads_;
  client().load_express_banner(slot, std::make_shared<ExpressAdListener>(*this, 1, banner_wanted_));
}

void sdkkz::ShowExpressBannerAd() {
  if (!mExpressBannerAd) {
    eng::Log::error("请先加载广告");
    return;
  }
  fetch_host();
  mExpressBannerAd->set_slide_interval(kBannerSlideMs);
  mExpressBannerAd->set_download_listener(std::make_shared<AppDownloadListener>());
  if (!mNativeAdManager || !activity) return;
  mNativeAdManager->show_express(mExpressBannerAd, *activity, std::make_shared<ExpressAdInteractionListener>(*this, 1),
                                 std::make_shared<ExpressAdDislikeCallback>(*this, 1));
}

void sdkkz::CloseBannerAd() {
  if (!mExpressBannerAd) return;
  if (mNativeAdManager) mNativeAdManager->destroy_express(mExpressBannerAd);
  mExpressBannerAd.reset();
}

// Clearing the wanted serial deals with a banner still loading; CloseBannerAd alone would let that
// one be kept on arrival.
void sdkkz::CancelBannerAd() {
  banner_wanted_ = 0;
  CloseBannerAd();
}

}  // namespace game
