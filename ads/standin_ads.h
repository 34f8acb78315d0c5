// The advertisement objects the stand-in network hands out: a splash, a full-screen video, a
// rewarded video and an express banner. A video shows once; showing it again reports an error.
#pragma once
#include <memory>
#include <string>

#include "ads/ad_network.h"
#include "ads/standin_network.h"

namespace game {

class StandinSplashAd final : public ad::SplashAd {
 public:
  // Opens a page when tapped (2); a download advertisement would be ad::kInteractionDownload.
  int interaction_type() const override { return 2; }
  void set_interaction_listener(std::shared_ptr<ad::SplashInteractionListener> l) override { listener = std::move(l); }
  void set_download_listener(std::shared_ptr<ad::DownloadListener> l) override { download = std::move(l); }
  std::shared_ptr<ad::SplashInteractionListener> listener;
  std::shared_ptr<ad::DownloadListener> download;
};

class StandinFullScreenAd final : public ad::FullScreenVideoAd {
 public:
  explicit StandinFullScreenAd(std::weak_ptr<StandinNetwork> n) : net_(std::move(n)) {}
  void set_interaction_listener(std::shared_ptr<ad::FullScreenInteractionListener> l) override {
    listener_ = std::move(l);
  }
  void set_download_listener(std::shared_ptr<ad::DownloadListener> l) override { download_ = std::move(l); }
  void show() override;
  void dispose() override {}  // nothing held beyond this object

 private:
  std::weak_ptr<StandinNetwork> net_;
  std::shared_ptr<ad::FullScreenInteractionListener> listener_;
  std::shared_ptr<ad::DownloadListener> download_;
  bool shown_ = false;
};

class StandinRewardAd final : public ad::RewardVideoAd {
 public:
  explicit StandinRewardAd(std::weak_ptr<StandinNetwork> n) : net_(std::move(n)) {}
  void set_interaction_listener(std::shared_ptr<ad::RewardInteractionListener> l) override { listener_ = std::move(l); }
  void set_download_listener(std::shared_ptr<ad::DownloadListener> l) override { download_ = std::move(l); }
  void show() override;
  void dispose() override {}

 private:
  std::weak_ptr<StandinNetwork> net_;
  std::shared_ptr<ad::RewardInteractionListener> listener_;
  std::shared_ptr<ad::DownloadListener> download_;
  bool shown_ = false;
};

class StandinExpressAd final : public ad::ExpressAd {
 public:
  void set_slide_interval(int milliseconds) override { slide_ms = milliseconds; }
  void set_download_listener(std::shared_ptr<ad::DownloadListener> l) override { download = std::move(l); }
  int slide_ms = 0;
  std::shared_ptr<ad::DownloadListener> download;
};

}  // namespace game
