// StandinNetwork — the advertising network of this build: it serves house advertisements with no
// outside service. Loads answer after a delay and fail at a set rate (its own seeded generator,
// apart from the game's); every answer reaches the game on the main thread through its per-frame
// pump. What it shows sits above the whole game: a full-screen "AdOverlay" (house-ad picture,
// countdown, the close/skip button "AdOverlay/AdClose") and a banner strip "AdBanner" at the
// bottom. Without a watcher (headless) a video closes by itself once its length has run.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_network.h"
#include "ads/ad_settings.h"
#include "engine/component.h"

namespace eng {
class Scene;
}

namespace game {

// What a player sees of the stand-in right now: "splash", "interstitial", "rewarded" or "" for
// nothing full-screen, and whether a banner strip shows.
struct StandinOnScreen {
  std::string showing;
  bool banner = false;
};
StandinOnScreen standin_on_screen(eng::Scene& scene);

class StandinNetwork final : public ad::AdNetwork,
                             public ad::AdClient,
                             public ad::HostActivity,
                             public ad::SplashManager,
                             public ad::NativeAdManager,
                             public std::enable_shared_from_this<StandinNetwork> {
 public:
  // A network whose pump runs on host (the adapter's object); its views go to host's scene.
  static std::shared_ptr<StandinNetwork> create(eng::GameObject& host, const ad::StandinSettings& s);

  // AdNetwork
  void init(std::function<void(bool, const std::string&)> done) override;
  std::shared_ptr<ad::AdClient> create_client() override { return shared_from_this(); }
  void request_permissions() override {}  // a desktop host grants what it has; nothing to ask
  ad::HostActivity* host_activity() override { return this; }
  ad::SplashManager* splash_manager() override { return this; }
  ad::NativeAdManager* native_ad_manager() override { return this; }

  // AdClient
  void load_splash(const ad::AdSlot& slot, std::shared_ptr<ad::SplashLoadListener> l) override;
  void load_full_screen_video(const ad::AdSlot& slot, std::shared_ptr<ad::FullScreenLoadListener> l) override;
  void load_reward_video(const ad::AdSlot& slot, std::shared_ptr<ad::RewardLoadListener> l) override;
  void load_express_banner(const ad::AdSlot& slot, std::shared_ptr<ad::ExpressLoadListener> l) override;

  // SplashManager
  void show(std::shared_ptr<ad::SplashAd> ad, ad::HostActivity& host) override;
  void remove(ad::HostActivity& host) override;

  // NativeAdManager
  void show_express(std::shared_ptr<ad::ExpressAd> ad, ad::HostActivity& host,
                    std::shared_ptr<ad::ExpressInteractionListener> interaction,
                    std::shared_ptr<ad::DislikeListener> dislike) override;
  void destroy_express(std::shared_ptr<ad::ExpressAd> ad) override;

  // The per-frame pump: delivers the answers that are due and runs the countdown on screen.
  void pump(float dt);

  // Puts a video on screen (called by the video objects' show). kind is "interstitial" or
  // "rewarded"; the hooks report to the video's listener. A video shown before (fresh false) or
  // one asked for while something else fills the screen reports an error instead.
  struct VideoHooks {
    std::function<void()> shown, completed, skipped, closed, bar_clicked, error;
  };
  void present_video(const std::string& kind, float length, VideoHooks hooks, bool fresh);

  const ad::StandinSettings& settings() const { return cfg_; }

 private:
  StandinNetwork(eng::GameObject& host, const ad::StandinSettings& s);
  // Runs fn from the pump once `delay` seconds of frames have passed (0: the next pump).
  void later(float delay, std::function<void()> fn);
  // Whether this load is answered with an advertisement: a valid code and a fill draw.
  bool fills(const ad::AdSlot& slot, std::function<void(int, const std::string&)>& error_out);
  double draw();  // uniform in [0, 1) from the network's own generator
  void close_screenful(bool by_player);
  void tap_picture();
  void update_view();
  // A view from the template resources/ads/<name>.json, last child of the scene root; null (and
  // a log line) when the template is missing.
  eng::GameObject* make_view(const std::string& name, const std::string& kind);
  void drop_view(eng::GameObject*& view);
  // Binds a button of a view to an action delivered by the next pump.
  void on_tap(eng::GameObject* view, const std::string& button, void (StandinNetwork::*action)());
  void keep_overlay_on_top();
  void tap_close() { close_screenful(true); }
  void tap_banner_close();

  struct Pending {
    double due;
    std::uint64_t order;
    std::function<void()> fn;
  };
  // What fills the screen: a splash or a video, with its countdown and reports.
  struct Screenful {
    std::string kind;
    float left = 0;
    bool ended = false;  // its length has run
    int interaction_type = 0;
    std::shared_ptr<ad::SplashInteractionListener> splash;  // splash only
    VideoHooks video;                                       // videos only
    eng::GameObject* view = nullptr;
  };

  eng::GameObject* host_;
  eng::Scene* scene_;
  ad::StandinSettings cfg_;
  std::uint64_t rng_;
  double now_ = 0;
  std::uint64_t next_order_ = 0;
  std::vector<Pending> queue_;
  std::unique_ptr<Screenful> screen_;
  std::shared_ptr<ad::ExpressAd> banner_ad_;
  std::shared_ptr<ad::DislikeListener> banner_dislike_;
  std::shared_ptr<ad::ExpressInteractionListener> banner_interaction_;
  eng::GameObject* banner_view_ = nullptr;
};

// Marks a view of the stand-in ("AdOverlay", "AdBanner") with what it shows.
class StandinView : public eng::Component {
 public:
  std::string kind;  // "splash", "interstitial", "rewarded" or "banner"
};

// The pump component on the host object: once per frame it lets the network deliver.
class StandinPump : public eng::Component {
 public:
  std::weak_ptr<StandinNetwork> network;
  void update() override;
};

}  // namespace game
