// sdkkz — ad network adapter: the only code that talks to the advertising network. It describes
// each request (placement, sizes, orientation), loads and shows splash, full-screen-video
// (interstitial), rewarded-video and express-banner advertisements, and hears the network back
// through small listener objects that only log, keep or drop advertisements and set the public
// flags the scheduler `ggxt` polls once per frame. It sits on the object tagged "sdk".
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/ad_network.h"
#include "ads/ad_settings.h"
#include "engine/component.h"

namespace game {

class sdkkz : public eng::Component {
 public:
  // Listener objects given to the network; each keeps a reference `sdk` to this adapter.
  class SplashAdListener;
  class SplashAdInteractionListener;
  class FullScreenVideoAdListener;
  class FullScreenAdInteractionListener;
  class RewardVideoAdListener;
  class RewardAdInteractionListener;
  class ExpressAdListener;
  class ExpressAdInteractionListener;
  class ExpressAdDislikeCallback;
  class AppDownloadListener;

  std::shared_ptr<ad::AdClient> adNative;                    // adNative — the network's ad client, made on first use
  std::shared_ptr<ad::RewardVideoAd> rewardAd;               // rewardAd — the loaded rewarded video, or none
  std::shared_ptr<ad::FullScreenVideoAd> fullScreenVideoAd;  // fullScreenVideoAd — the loaded interstitial, or none
  std::shared_ptr<ad::SplashAd> splashAd;                    // splashAd — the last loaded splash
  ad::HostActivity* activity = nullptr;                      // activity — the host running the game; fetched once
  ad::NativeAdManager* mNativeAdManager = nullptr;  // mNativeAdManager — host-side express manager; fetched once
  ad::SplashManager* mSplashAdManager = nullptr;    // mSplashAdManager — host-side splash manager; fetched once
  std::shared_ptr<ad::ExpressAd> mExpressBannerAd;  // mExpressBannerAd — the loaded express banner, or none

  bool kpggjz = false;  // kpggjz — splash loaded and handed to the splash manager for showing
  bool kpggjs = false;  // kpggjs — splash ended
  bool cpggjz = false;  // cpggjz — interstitial loaded
  bool cpggjs = false;  // cpggjs — interstitial closed (since it was last shown)
  bool jlggjz = false;  // jlggjz — rewarded video loaded
  bool jlggjs = false;  // jlggjs — rewarded video closed (since it was last shown)
  bool dbggjz = false;  // dbggjz — express banner loaded

  // csh — start the network; its answer is one log line.
  void csh();
  void LoadSplashAd();
  // A splash that arrives after start-up stopped waiting for it is not shown (the next load
  // wants one again).
  void CancelSplashAd();
  void LoadFullScreenVideoAd();
  // Shows the held interstitial and reports whether one was held; a show clears `cpggjs`, so the
  // flag then tells of this video's close.
  bool ShowFullScreenVideoAd();
  void LoadRewardAd();
  // The same for the rewarded video and `jlggjs`.
  bool ShowRewardAd();
  void LoadExpressBannerAd();
  void ShowExpressBannerAd();
  void CloseBannerAd();
  // The panel that asked for the banner has closed: the banner held (shown or not) is destroyed
  // at once, and one still on its way is destroyed as it arrives. `dbggjz` is not changed.
  void CancelBannerAd();

  // Height of the banner's express view on a screen this many pixels wide.
  static int banner_height(int screen_width) { return screen_width / 600 * 150; }

  // pz — take the "ads" settings (JSON text; "" or "{}" for the defaults). headless: no one
  // watches the stand-in's videos, so they close by themselves.
  static void pz(const std::string& text, bool headless);
  static const ad::Settings& settings();
  // The network the adapters of this run use (the stand-in unless a test gives another; an empty
  // maker means the stand-in).
  using NetworkMaker = std::function<std::shared_ptr<ad::AdNetwork>(sdkkz&)>;
  static void use_network(NetworkMaker make);
  // Defaults again, the stand-in network included (a fresh scene, tests).
  static void reset_settings();

  ad::AdNetwork& network();

 private:
  ad::AdClient& client();  // the ad-client property: made on first use, permissions on every use
  void fetch_host();

  std::shared_ptr<ad::AdNetwork> network_;
  bool splash_cancelled_ = false;
  std::uint64_t banner_loads_ = 0;   // serial of the last banner load
  std::uint64_t banner_wanted_ = 0;  // serial of the banner load whose answer is kept; 0: none
};

}  // namespace game
