// The listener objects of the ad network adapter: they log, keep or drop advertisements and set
// the adapter's flags, nothing else. Used by sdkkz.cpp only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/sdkkz.h"

namespace game {

class sdkkz::AppDownloadListener : public ad::DownloadListener {
 public:
  void on_idle() override {}
  void on_active() override;
  void on_paused() override;
  void on_failed() override;
  void on_finished() override;
  void on_installed() override;
};

class sdkkz::SplashAdInteractionListener : public ad::SplashInteractionListener {
 public:
  SplashAdInteractionListener(sdkkz& s, ad::HostActivity* a, ad::SplashManager* m) : sdk(s), activity(a), manager(m) {}
  void on_shown(int interaction_type) override;
  void on_clicked(int interaction_type) override;
  void on_skipped() override;
  void on_timeout() override;
  void on_closed() override;
  // DestorySplash — end the splash: flag it ended and take its view away.
  void DestorySplash();

  sdkkz& sdk;
  ad::HostActivity* activity;
  ad::SplashManager* manager;
};

class sdkkz::SplashAdListener : public ad::SplashLoadListener {
 public:
  // Splash ads of the interaction type that downloads an app.
  static constexpr int INTERACTION_TYPE_DOWNLOAD = ad::kInteractionDownload;
  SplashAdListener(sdkkz& s, ad::HostActivity* a, ad::SplashManager* m) : sdk(s), activity(a), manager(m) {}
  void on_error(int code, const std::string& message) override;
  void on_loaded(std::shared_ptr<ad::SplashAd> ad) override;

  sdkkz& sdk;
  ad::HostActivity* activity;
  ad::SplashManager* manager;
};

class sdkkz::FullScreenAdInteractionListener : public ad::FullScreenInteractionListener {
 public:
  explicit FullScreenAdInteractionListener(sdkkz& s) : sdk(s) {}
  void on_shown() override;
  void on_bar_clicked() override;
  void on_closed() override;
  void on_completed() override;
  void on_error() override;
  void on_skipped() override;
  sdkkz& sdk;
};

class sdkkz::FullScreenVideoAdListener : public ad::FullScreenLoadListener {
 public:
  explicit FullScreenVideoAdListener(sdkkz& s) : sdk(s) {}
  void on_error(int code, const std::string& message) override;
  void on_loaded(std::shared_ptr<ad::FullScreenVideoAd> ad) override;
  void on_cached() override;
  sdkkz& sdk;
};

class sdkkz::RewardAdInteractionListener : public ad::RewardInteractionListener {
 public:
  explicit RewardAdInteractionListener(sdkkz& s) : sdk(s) {}
  void on_shown() override;
  void on_bar_clicked() override;
  void on_closed() override;
  void on_completed() override;
  void on_error() override;
  void on_verified(bool verified, int amount, const std::string& name) override;
  sdkkz& sdk;
};

class sdkkz::RewardVideoAdListener : public ad::RewardLoadListener {
 public:
  explicit RewardVideoAdListener(sdkkz& s) : sdk(s) {}
  void on_error(int code, const std::string& message) override;
  void on_loaded(std::shared_ptr<ad::RewardVideoAd> ad) override;
  void on_cached() override;
  sdkkz& sdk;
};

// Express kinds: 0 feed, 1 banner, 2 interstitial. This build loads only the banner.
class sdkkz::ExpressAdInteractionListener : public ad::ExpressInteractionListener {
 public:
  ExpressAdInteractionListener(sdkkz& s, int t) : sdk(s), type(t) {}
  void on_clicked() override;
  void on_shown() override;
  void on_render_failed() override;
  void on_rendered() override;
  void on_closed() override;
  void on_removed() override;
  sdkkz& sdk;
  int type;
};

class sdkkz::ExpressAdListener : public ad::ExpressLoadListener {
 public:
  ExpressAdListener(sdkkz& s, int t, std::uint64_t l) : sdk(s), type(t), load(l) {}
  void on_error(int code, const std::string& message) override;
  void on_loaded(const std::vector<std::shared_ptr<ad::ExpressAd>>& ads) override;
  sdkkz& sdk;
  int type;
  // The load this listener answers for: a banner whose load was cancelled or overtaken by a
  // newer one is destroyed as it arrives, never kept.
  std::uint64_t load;
};

class sdkkz::ExpressAdDislikeCallback : public ad::DislikeListener {
 public:
  ExpressAdDislikeCallback(sdkkz& s, int t) : sdk(s), type(t) {}
  void on_selected(int index, const std::string& reason, bool enforce) override;
  void on_cancel() override;
  void on_show() override;
  sdkkz& sdk;
  int type;
};

}  // namespace game
