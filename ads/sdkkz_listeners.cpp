// The adapter's listener objects: what each answer of the network does to the adapter.
#include "ads/sdkkz_listeners.h"

#include "engine/log.h"

namespace game {
namespace {

// Spells booleans as the start-up log line in csh does.
std::string yes_no(bool b) {
  return b ? "True" : "False";
}

}  // namespace

// Downloads ------------------------------------------------------------------------------------

void sdkkz::AppDownloadListener::on_active() {
  // The download callbacks here only log. No adapter flag follows a download, so ggxt never waits
  // for one; a failure differs just in its error level.
  eng::Log::debug("下载中，点击下载区域暂停");
}
void sdkkz::AppDownloadListener::on_paused() {
  eng::Log::debug("下载暂停，点击下载区域继续");
}
void sdkkz::AppDownloadListener::on_failed() {
  eng::Log::error("下载失败，点击下载区域重新下载");
}
void sdkkz::AppDownloadListener::on_finished() {
  eng::Log::debug("下载完成，点击下载区域重新下载");
}
void sdkkz::AppDownloadListener::on_installed() {
  eng::Log::debug("安装完成，点击下载区域打开");
}

// Splash ---------------------------------------------------------------------------------------

void sdkkz::SplashAdListener::on_error(int code, const std::string& message) {
  // kpggjz stays false, so splash_step keeps asking every 2 s until its 3 s wait runs out and
  // start-up goes on without a splash.
  eng::Log::debug("splash load Onerror:" + std::to_string(code) + ":" + message);
}

void sdkkz::SplashAdListener::on_loaded(std::shared_ptr<ad::SplashAd> ad) {
  // A null splash counts as no answer: no flag changes and the scheduler's retries and countdown
  // carry on.
  if (!ad) return;
  sdk.splashAd = ad;
  eng::Log::debug("splash load Onsucc:");
  ad->set_interaction_listener(std::make_shared<SplashAdInteractionListener>(sdk, activity, manager));
  if (ad->interaction_type() == INTERACTION_TYPE_DOWNLOAD) {
    eng::Log::debug("splash is download type ");
    ad->set_download_listener(std::make_shared<AppDownloadListener>());
  }
  // Tested on arrival because a request cannot be recalled. kpggjz stays false, so ggxt never
  // takes this splash for one on screen; a later LoadSplashAd clears the mark.
  if (sdk.splash_cancelled_) {
    eng::Log::debug("splash arrived after start-up went on without it: not shown");
    return;
  }
  // Without a host or manager the flag must stay down: once it is up, splash_step stops its
  // countdown and waits for kpggjs, which DestorySplash would never set.
  if (activity && manager) {
    sdk.kpggjz = true;
    manager->show(ad, *activity);
  }
}

void sdkkz::SplashAdInteractionListener::on_shown(int) {
  // Nothing to record: kpggjz already went up when the splash was handed to the manager.
  eng::Log::debug("splash Ad OnAdShow");
}

void sdkkz::SplashAdInteractionListener::on_clicked(int interaction_type) {
  eng::Log::debug("splash Ad OnAdClicked type " + std::to_string(interaction_type));
  // A click of type 4 (download) leaves the splash up until it is skipped, times out or closes; a
  // click of another type, say 2, ends it here.
  if (interaction_type != ad::kInteractionDownload) DestorySplash();
}

void sdkkz::SplashAdInteractionListener::on_skipped() {
  eng::Log::debug("splash Ad OnAdSkip");
  DestorySplash();
}

void sdkkz::SplashAdInteractionListener::on_timeout() {
  eng::Log::debug("splash Ad OnAdTimeOver");
  DestorySplash();
}

void sdkkz::SplashAdInteractionListener::on_closed() {
  DestorySplash();
}

// Common end of a splash, and it may run more than once for the same one, for instance on a click
// and then a close. ggxt still ends the sequence once, because kpggbfjs sets its own kpggjs and
// splash_step tests that before acting.
void sdkkz::SplashAdInteractionListener::DestorySplash() {
  if (!activity || !manager) return;
  sdk.kpggjs = true;
  manager->remove(*activity);
}

// Full-screen video ------------------------------------------------------------------------------

void sdkkz::FullScreenVideoAdListener::on_error(int, const std::string& message) {
  // fullScreenVideoAd is left as it is. While it is empty, cpgg shows nothing and ends its request
  // at once, uncounted.
  eng::Log::error("OnFullScreenError: " + message);
}

void sdkkz::FullScreenVideoAdListener::on_loaded(std::shared_ptr<ad::FullScreenVideoAd> ad) {
  sdk.cpggjz = true;
  eng::Log::debug("OnFullScreenAdLoad");
  if (ad) {
    // Attached before the video is stored, so whatever ggxt shows can already report its close.
    // Without this listener cpggjs would stay false after a show and the interstitial would never
    // be counted.
    ad->set_interaction_listener(std::make_shared<FullScreenAdInteractionListener>(sdk));
    ad->set_download_listener(std::make_shared<AppDownloadListener>());
  }
  sdk.fullScreenVideoAd = std::move(ad);
}

void sdkkz::FullScreenVideoAdListener::on_cached() {
  eng::Log::debug("OnFullScreenVideoCached");
}

void sdkkz::FullScreenAdInteractionListener::on_closed() {
  // interstitial_step sees this on its next pass and counts the video through cpggbfjs.
  // Completion, skipping and playback errors are only logged, so the close alone ends an
  // interstitial.
  sdk.cpggjs = true;
  eng::Log::debug("fullScreenVideoAd close");
  sdk.fullScreenVideoAd.reset();
}

void sdkkz::FullScreenAdInteractionListener::on_shown() {
  eng::Log::debug("fullScreenVideoAd show");
}
void sdkkz::FullScreenAdInteractionListener::on_bar_clicked() {
  eng::Log::debug("fullScreenVideoAd bar click");
}
void sdkkz::FullScreenAdInteractionListener::on_completed() {
  eng::Log::debug("fullScreenVideoAd complete");
}
void sdkkz::FullScreenAdInteractionListener::on_error() {
  eng::Log::debug("fullScreenVideoAd OnVideoError");
}
void sdkkz::FullScreenAdInteractionListener::on_skipped() {
  eng::Log::debug("fullScreenVideoAd OnSkippedVideo");
}

// Rewarded video ---------------------------------------------------------------------------------

void sdkkz::RewardVideoAdListener::on_error(int, const std::string& message) {
  // LoadRewardAd has cleared jlggjz, so rewarded_step asks again every 2 s. A player's request
  // already waiting gives up after 6 s if no video arrives.
  eng::Log::error("OnRewardError: " + message);
}

void sdkkz::RewardVideoAdListener::on_loaded(std::shared_ptr<ad::RewardVideoAd> ad) {
  sdk.jlggjz = true;
  eng::Log::debug("OnRewardVideoAdLoad");
  if (ad) {
    ad->set_interaction_listener(std::make_shared<RewardAdInteractionListener>(sdk));
    ad->set_download_listener(std::make_shared<AppDownloadListener>());
  }
  // A waiting rewarded request tests this pointer, not jlggjz, and shows the video on the
  // scheduler's next pass. The close listener is attached above, before that can happen.
  sdk.rewardAd = std::move(ad);
}

void sdkkz::RewardVideoAdListener::on_cached() {
  eng::Log::debug("OnRewardVideoCached");
}

void sdkkz::RewardAdInteractionListener::on_closed() {
  // Ends the player's request: rewarded_step sees the flag, swaps the start label for its end
  // label and runs the stored reward callback once through jlggbfjs. The other rewarded
  // interaction callbacks change no flag.
  sdk.jlggjs = true;
  eng::Log::debug("rewardVideoAd close");
  sdk.rewardAd.reset();
}

void sdkkz::RewardAdInteractionListener::on_verified(bool verified, int amount, const std::string& name) {
  eng::Log::debug("verify:" + yes_no(verified) + " amount:" + std::to_string(amount) + " name:" + name);
}

void sdkkz::RewardAdInteractionListener::on_shown() {
  eng::Log::debug("rewardVideoAd show");
}
void sdkkz::RewardAdInteractionListener::on_bar_clicked() {
  eng::Log::debug("rewardVideoAd bar click");
}
void sdkkz::RewardAdInteractionListener::on_completed() {
  eng::Log::debug("rewardVideoAd complete");
}
void sdkkz::RewardAdInteractionListener::on_error() {
  eng::Log::error("rewardVideoAd error");
}

// Express banner ---------------------------------------------------------------------------------

void sdkkz::ExpressAdListener::on_error(int, const std::string& message) {
  eng::Log::error("onExpressAdError: " + message);
}

void sdkkz::ExpressAdListener::on_loaded(const std::vector<std::shared_ptr<ad::ExpressAd>>& ads) {
  eng::Log::info("OnExpressAdLoad");
  // Type 1 is the value LoadExpressBannerAd passes for the banner. On an empty list dbggjz stays
  // false, so ggxt goes on waiting and shows nothing.
  if (ads.empty() || type != 1) return;
  // Example: load 1 is cancelled (wanted 0), then the banner is asked for again as load 2 (wanted
  // 2). Answer 1 differs from 2 and is destroyed; answer 2 matches and is kept.
  if (load != sdk.banner_wanted_) {
    // Its panel closed, or asked again, while it loaded: it never shows.
    eng::Log::info("banner arrived after its request was cancelled: destroyed");
    // Loading a banner does not fetch the host-side managers, so the pointer may still be null at
    // this point.
    sdk.fetch_host();
    if (sdk.mNativeAdManager)
      for (const auto& a : ads) sdk.mNativeAdManager->destroy_express(a);
    return;
  }
  sdk.mExpressBannerAd = ads.front();
  // ggxt::update reacts to this flag by calling ShowExpressBannerAd, provided its banner request
  // is still pending.
  sdk.dbggjz = true;
}

void sdkkz::ExpressAdInteractionListener::on_clicked() {
  eng::Log::info("express OnAdClicked,type:" + std::to_string(type));
}
void sdkkz::ExpressAdInteractionListener::on_shown() {
  eng::Log::info("express OnAdShow,type:" + std::to_string(type));
}
void sdkkz::ExpressAdInteractionListener::on_render_failed() {
  eng::Log::error("express OnAdViewRenderError,type:" + std::to_string(type));
}
void sdkkz::ExpressAdInteractionListener::on_rendered() {
  eng::Log::info("express OnAdViewRenderSucc,type:" + std::to_string(type));
}
// The banner stays held after this; a dislike choice, CloseBannerAd or the next load drops it.
void sdkkz::ExpressAdInteractionListener::on_closed() {
  eng::Log::info("express OnAdClose,type:" + std::to_string(type));
}
void sdkkz::ExpressAdInteractionListener::on_removed() {
  eng::Log::info("express onAdRemoved,type:" + std::to_string(type));
}

void sdkkz::ExpressAdDislikeCallback::on_selected(int, const std::string& reason, bool) {
  eng::Log::info("express dislike OnSelected:" + reason);
  // The banner goes away; its loaded flag stays as it is.
  if (type == 1 && sdk.mExpressBannerAd) {
    if (sdk.mNativeAdManager) sdk.mNativeAdManager->destroy_express(sdk.mExpressBannerAd);
    sdk.mExpressBannerAd.reset();
  }
}

void sdkkz::ExpressAdDislikeCallback::on_cancel() {
  eng::Log::info("express dislike OnCancel");
}
void sdkkz::ExpressAdDislikeCallback::on_show() {
  eng::Log::info("express dislike OnShow");
}

}  // namespace game
