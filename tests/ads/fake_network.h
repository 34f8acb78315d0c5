// FakeNetwork: an advertising network that answers nothing by itself. It keeps every request's
// slot and listener so a test can answer as the network would, and records what the host was
// asked to show or remove.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_network.h"

namespace game::test {

// Holds the interaction listener so a test can fire the splash callbacks by hand; the download
// listener is dropped.
struct FakeSplash : ad::SplashAd {
  int type = 2;
  std::shared_ptr<ad::SplashInteractionListener> listener;
  int interaction_type() const override { return type; }
  void set_interaction_listener(std::shared_ptr<ad::SplashInteractionListener> l) override { listener = l; }
  void set_download_listener(std::shared_ptr<ad::DownloadListener>) override {}
};

// One object serves as either kind of video. The listener's type selects the overload, so full and
// reward stay separate, while shows and disposals count calls made through either interface.
struct FakeVideo : ad::FullScreenVideoAd, ad::RewardVideoAd {
  std::shared_ptr<ad::FullScreenInteractionListener> full;
  std::shared_ptr<ad::RewardInteractionListener> reward;
  int shows = 0, disposals = 0;
  void set_interaction_listener(std::shared_ptr<ad::FullScreenInteractionListener> l) override { full = l; }
  void set_interaction_listener(std::shared_ptr<ad::RewardInteractionListener> l) override { reward = l; }
  void set_download_listener(std::shared_ptr<ad::DownloadListener>) override {}
  void show() override { ++shows; }
  void dispose() override { ++disposals; }
};

struct FakeExpress : ad::ExpressAd {
  int slide_ms = 0;
  void set_slide_interval(int ms) override { slide_ms = ms; }
  void set_download_listener(std::shared_ptr<ad::DownloadListener>) override {}
};

// One object plays the network, its client, the host activity and both managers, so a test finds
// all recorded calls in one place. It must be owned by a shared_ptr, because create_client relies
// on shared_from_this, which throws for an object on the stack.
class FakeNetwork : public ad::AdNetwork,
                    public ad::AdClient,
                    public ad::HostActivity,
                    public ad::SplashManager,
                    public ad::NativeAdManager,
                    public std::enable_shared_from_this<FakeNetwork> {
 public:
  // Empty until init is called; initialisation then stays pending until the test invokes it with a
  // result.
  std::function<void(bool, const std::string&)> init_done;
  int permission_asks = 0;
  // Shared by all four load calls, so check it before the next load of any kind overwrites it.
  ad::AdSlot last_slot;
  // Each load listener is null until the first load of its kind, and a second load of that kind
  // replaces it. To answer overlapping requests, copy the earlier pointer first.
  std::shared_ptr<ad::SplashLoadListener> splash_load;
  std::shared_ptr<ad::FullScreenLoadListener> full_load;
  std::shared_ptr<ad::RewardLoadListener> reward_load;
  std::shared_ptr<ad::ExpressLoadListener> express_load;
  // These count calls, not ads on screen: removing twice after one show leaves 1 show and 2
  // removals.
  int splash_shows = 0, splash_removals = 0, express_shows = 0, express_destroys = 0;
  std::shared_ptr<ad::ExpressInteractionListener> express_interaction;
  std::shared_ptr<ad::DislikeListener> dislike;

  void init(std::function<void(bool, const std::string&)> done) override { init_done = std::move(done); }
  std::shared_ptr<ad::AdClient> create_client() override { return shared_from_this(); }
  void request_permissions() override { ++permission_asks; }
  // This and the two managers below are plain pointers to the same object, valid only while the
  // network lives.
  ad::HostActivity* host_activity() override { return this; }
  ad::SplashManager* splash_manager() override { return this; }
  ad::NativeAdManager* native_ad_manager() override { return this; }

  void load_splash(const ad::AdSlot& s, std::shared_ptr<ad::SplashLoadListener> l) override {
    // The slot is copied, so it stays readable after the caller's own slot is gone.
    last_slot = s, splash_load = l;
  }
  void load_full_screen_video(const ad::AdSlot& s, std::shared_ptr<ad::FullScreenLoadListener> l) override {
    last_slot = s, full_load = l;
  }
  void load_reward_video(const ad::AdSlot& s, std::shared_ptr<ad::RewardLoadListener> l) override {
    last_slot = s, reward_load = l;
  }
  void load_express_banner(const ad::AdSlot& s, std::shared_ptr<ad::ExpressLoadListener> l) override {
    last_slot = s, express_load = l;
  }

  void show(std::shared_ptr<ad::SplashAd>, ad::HostActivity&) override { ++splash_shows; }
  void remove(ad::HostActivity&) override { ++splash_removals; }
  void show_express(std::shared_ptr<ad::ExpressAd>, ad::HostActivity&,
                    std::shared_ptr<ad::ExpressInteractionListener> i,
                    std::shared_ptr<ad::DislikeListener> d) override {
    // Only the listeners are kept, not the ad itself; a later show replaces both.
    ++express_shows;
    express_interaction = i;
    dislike = d;
  }
  // The listeners stay set, so a test can still send a callback that arrives after the banner was
  // destroyed.
  void destroy_express(std::shared_ptr<ad::ExpressAd>) override { ++express_destroys; }
};

}  // namespace game::test
