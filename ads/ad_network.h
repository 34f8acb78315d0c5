// What the game needs of an advertising network: requests described by slots, advertisement
// objects, and listener objects through which the network reports back. The adapter `sdkkz` is
// the only code that talks to it. A network delivers every callback on the game's main thread,
// between frames' steps, never from inside a request call.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::ad {

// Orientation values of a slot.
inline constexpr int kVertical = 0;
inline constexpr int kHorizontal = 1;

// One advertisement request.
struct AdSlot {
  std::string code;        // placement code issued by the network (nine digits)
  bool deep_link = false;  // the slot accepts deep-link advertisements
  int image_width = 0;     // accepted image size in pixels
  int image_height = 0;
  int express_width = 0;  // express view size in pixels (express kinds only)
  int express_height = 0;
  int ad_count = 1;
  int orientation = kVertical;
  std::string user_id;      // rewarded only
  std::string media_extra;  // rewarded only
};

// Progress of an app download that an advertisement offers.
class DownloadListener {
 public:
  virtual ~DownloadListener() = default;
  virtual void on_idle() = 0;
  virtual void on_active() = 0;
  virtual void on_paused() = 0;
  virtual void on_failed() = 0;
  virtual void on_finished() = 0;
  virtual void on_installed() = 0;
};

// Splash ------------------------------------------------------------------------------------

// Interaction type of an advertisement that downloads an app.
inline constexpr int kInteractionDownload = 4;

class SplashInteractionListener {
 public:
  virtual ~SplashInteractionListener() = default;
  virtual void on_shown(int interaction_type) = 0;
  virtual void on_clicked(int interaction_type) = 0;
  virtual void on_skipped() = 0;
  virtual void on_timeout() = 0;
  virtual void on_closed() = 0;
};

class SplashAd {
 public:
  virtual ~SplashAd() = default;
  virtual int interaction_type() const = 0;
  virtual void set_interaction_listener(std::shared_ptr<SplashInteractionListener> l) = 0;
  virtual void set_download_listener(std::shared_ptr<DownloadListener> l) = 0;
};

class SplashLoadListener {
 public:
  virtual ~SplashLoadListener() = default;
  virtual void on_error(int code, const std::string& message) = 0;
  virtual void on_loaded(std::shared_ptr<SplashAd> ad) = 0;  // may be null
};

// Full-screen video (the interstitial) --------------------------------------------------------

class FullScreenInteractionListener {
 public:
  virtual ~FullScreenInteractionListener() = default;
  virtual void on_shown() = 0;
  virtual void on_bar_clicked() = 0;
  virtual void on_closed() = 0;
  virtual void on_completed() = 0;
  virtual void on_error() = 0;
  virtual void on_skipped() = 0;
};

class FullScreenVideoAd {
 public:
  virtual ~FullScreenVideoAd() = default;
  virtual void set_interaction_listener(std::shared_ptr<FullScreenInteractionListener> l) = 0;
  virtual void set_download_listener(std::shared_ptr<DownloadListener> l) = 0;
  virtual void show() = 0;
  virtual void dispose() = 0;  // releases the caller's hold; a video on screen plays on
};

class FullScreenLoadListener {
 public:
  virtual ~FullScreenLoadListener() = default;
  virtual void on_error(int code, const std::string& message) = 0;
  virtual void on_loaded(std::shared_ptr<FullScreenVideoAd> ad) = 0;
  virtual void on_cached() = 0;
};

// Rewarded video ------------------------------------------------------------------------------

class RewardInteractionListener {
 public:
  virtual ~RewardInteractionListener() = default;
  virtual void on_shown() = 0;
  virtual void on_bar_clicked() = 0;
  virtual void on_closed() = 0;
  virtual void on_completed() = 0;
  virtual void on_error() = 0;
  virtual void on_verified(bool verified, int amount, const std::string& name) = 0;
};

class RewardVideoAd {
 public:
  virtual ~RewardVideoAd() = default;
  virtual void set_interaction_listener(std::shared_ptr<RewardInteractionListener> l) = 0;
  virtual void set_download_listener(std::shared_ptr<DownloadListener> l) = 0;
  virtual void show() = 0;
  virtual void dispose() = 0;
};

class RewardLoadListener {
 public:
  virtual ~RewardLoadListener() = default;
  virtual void on_error(int code, const std::string& message) = 0;
  virtual void on_loaded(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void on_cached() = 0;
};

// Express (template-rendered) advertisements: the banner ------------------------------------

class ExpressAd {
 public:
  virtual ~ExpressAd() = default;
  virtual void set_slide_interval(int milliseconds) = 0;  // carousel interval
  virtual void set_download_listener(std::shared_ptr<DownloadListener> l) = 0;
};

class ExpressLoadListener {
 public:
  virtual ~ExpressLoadListener() = default;
  virtual void on_error(int code, const std::string& message) = 0;
  virtual void on_loaded(const std::vector<std::shared_ptr<ExpressAd>>& ads) = 0;
};

class ExpressInteractionListener {
 public:
  virtual ~ExpressInteractionListener() = default;
  virtual void on_clicked() = 0;
  virtual void on_shown() = 0;
  virtual void on_render_failed() = 0;
  virtual void on_rendered() = 0;
  virtual void on_closed() = 0;
  virtual void on_removed() = 0;
};

// The player's "not interested" menu on an express advertisement.
class DislikeListener {
 public:
  virtual ~DislikeListener() = default;
  virtual void on_selected(int index, const std::string& reason, bool enforce) = 0;
  virtual void on_cancel() = 0;
  virtual void on_show() = 0;
};

// The network's side -------------------------------------------------------------------------

// Issues load requests; every answer comes later through the listener.
class AdClient {
 public:
  virtual ~AdClient() = default;
  virtual void load_splash(const AdSlot& slot, std::shared_ptr<SplashLoadListener> l) = 0;
  virtual void load_full_screen_video(const AdSlot& slot, std::shared_ptr<FullScreenLoadListener> l) = 0;
  virtual void load_reward_video(const AdSlot& slot, std::shared_ptr<RewardLoadListener> l) = 0;
  virtual void load_express_banner(const AdSlot& slot, std::shared_ptr<ExpressLoadListener> l) = 0;
};

// The host that runs the game and over which advertisements are shown.
class HostActivity {
 public:
  virtual ~HostActivity() = default;
};

// Host-side splash manager: puts a loaded splash over the host and takes it away.
class SplashManager {
 public:
  virtual ~SplashManager() = default;
  virtual void show(std::shared_ptr<SplashAd> ad, HostActivity& host) = 0;
  virtual void remove(HostActivity& host) = 0;
};

// Host-side native-ad manager: shows and destroys express advertisements.
class NativeAdManager {
 public:
  virtual ~NativeAdManager() = default;
  virtual void show_express(std::shared_ptr<ExpressAd> ad, HostActivity& host,
                            std::shared_ptr<ExpressInteractionListener> interaction,
                            std::shared_ptr<DislikeListener> dislike) = 0;
  virtual void destroy_express(std::shared_ptr<ExpressAd> ad) = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // Starts the network; done(success, message) follows through the dispatcher.
  virtual void init(std::function<void(bool, const std::string&)> done) = 0;
  virtual std::shared_ptr<AdClient> create_client() = 0;
  virtual void request_permissions() = 0;
  // Null when the host offers none.
  virtual HostActivity* host_activity() = 0;
  virtual SplashManager* splash_manager() = 0;
  virtual NativeAdManager* native_ad_manager() = 0;
};

}  // namespace game::ad
