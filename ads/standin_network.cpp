// The stand-in network's loading side: requests, fill draws, the answer queue and its pump.
#include "ads/standin_network.h"

#include <algorithm>

#include "ads/standin_ads.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace game {
namespace {

// Answer codes of a refused load.
constexpr int kNoFill = 20001;
constexpr int kBadPlacement = 40006;

bool nine_digits(const std::string& code) {
  return code.size() == 9 && code.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// The pump component gets only a weak pointer, so the returned pointer is what keeps the network
// alive. A shared pointer must own the object from the start, because weak_from_this is used for
// taps and videos.
std::shared_ptr<StandinNetwork> StandinNetwork::create(eng::GameObject& host, const ad::StandinSettings& s) {
  std::shared_ptr<StandinNetwork> net(new StandinNetwork(host, s));
  host.add_component<StandinPump>().network = net;
  return net;
}

StandinNetwork::StandinNetwork(eng::GameObject& host, const ad::StandinSettings& s)
    : host_(&host), scene_(&host.scene()), cfg_(s), rng_(s.seed) {}

// The locked pointer lasts until pump returns, so an answer that makes the owner let go cannot
// destroy the network halfway through.
void StandinPump::update() {
  if (auto n = network.lock()) n->pump(eng::Time::delta_time());
}

double StandinNetwork::draw() {
  // splitmix64: small, fast and the same on every platform.
  std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits are scaled by 2^-53, so the largest result is just below 1. That makes a fill
  // rate of 1 fill each request and a rate of 0 fill none.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// A negative delay counts as 0. The running order number breaks ties, so two answers due at the
// same moment come out in the order they were queued.
void StandinNetwork::later(float delay, std::function<void()> fn) {
  queue_.push_back(Pending{now_ + std::max(0.0f, delay), next_order_++, std::move(fn)});
}

// The clock moves first, then due answers run, then the countdown. A screenful opened by one of
// those answers loses dt in this same pump.
void StandinNetwork::pump(float dt) {
  now_ += dt;
  // Answers due now, in the order they fell due; answers they queue wait for the next pump.
  std::vector<Pending> due;
  // Waiting answers go to the front and due ones to the tail, which moves into a local list. With
  // now_ at 5 and due times 6, 5 and 4, the queue keeps 6, and 4 then 5 are run. Callbacks may
  // therefore add to queue_ without disturbing the loop.
  auto split = std::stable_partition(queue_.begin(), queue_.end(), [&](const Pending& p) { return p.due > now_; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(queue_.end()));
  queue_.erase(split, queue_.end());
  std::sort(due.begin(), due.end(),
            [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  auto keep = weak_from_this();
  for (Pending& p : due) {
    p.fn();
    if (keep.expired()) return;
  }
  if (!screen_ || screen_->ended) return;
  screen_->left -= dt;
  if (screen_->left > 0) return update_view();
  // Set before any report, so the end of the length is reported once; later pumps stop at the
  // check above while the view waits to be closed.
  screen_->ended = true;
  if (screen_->splash) {
    screen_->splash->on_timeout();
    return;
  }
  if (screen_->video.completed) screen_->video.completed();
  // The completed hook runs outside code that may have emptied the screen, so it is checked again
  // before use.
  if (!screen_) return;
  if (cfg_.headless) return close_screenful(false);
  update_view();
}

void StandinNetwork::init(std::function<void(bool, const std::string&)> done) {
  later(0, [done] { done(true, "stand-in network ready"); });
}

// A refusal is queued with the same delay as a success, so the listener never hears back from
// inside its own load call. A malformed code returns before the draw and leaves the random
// sequence where it was.
bool StandinNetwork::fills(const ad::AdSlot& slot, std::function<void(int, const std::string&)>& error_out) {
  if (!nine_digits(slot.code)) {
    later(cfg_.load_delay,
          [e = error_out, code = slot.code] { e(kBadPlacement, "placement code '" + code + "' is not valid"); });
    return false;
  }
  if (draw() < cfg_.fill_rate) return true;
  later(cfg_.load_delay, [e = error_out] { e(kNoFill, "no advertisement to fill this request"); });
  return false;
}

void StandinNetwork::load_splash(const ad::AdSlot& slot, std::shared_ptr<ad::SplashLoadListener> l) {
  std::function<void(int, const std::string&)> err = [l](int c, const std::string& m) { l->on_error(c, m); };
  if (!fills(slot, err)) return;
  auto ad = std::make_shared<StandinSplashAd>();
  later(cfg_.load_delay, [l, ad] { l->on_loaded(ad); });
}

void StandinNetwork::load_full_screen_video(const ad::AdSlot& slot, std::shared_ptr<ad::FullScreenLoadListener> l) {
  std::function<void(int, const std::string&)> err = [l](int c, const std::string& m) { l->on_error(c, m); };
  if (!fills(slot, err)) return;
  // The video knows the network only weakly, so a game that keeps an old advertisement does not
  // keep the network alive.
  auto ad = std::make_shared<StandinFullScreenAd>(weak_from_this());
  later(cfg_.load_delay, [l, ad] {
    l->on_loaded(ad);
    l->on_cached();
  });
}

void StandinNetwork::load_reward_video(const ad::AdSlot& slot, std::shared_ptr<ad::RewardLoadListener> l) {
  std::function<void(int, const std::string&)> err = [l](int c, const std::string& m) { l->on_error(c, m); };
  if (!fills(slot, err)) return;
  auto ad = std::make_shared<StandinRewardAd>(weak_from_this());
  later(cfg_.load_delay, [l, ad] {
    l->on_loaded(ad);
    l->on_cached();
  });
}

void StandinNetwork::load_express_banner(const ad::AdSlot& slot, std::shared_ptr<ad::ExpressLoadListener> l) {
  std::function<void(int, const std::string&)> err = [l](int c, const std::string& m) { l->on_error(c, m); };
  if (!fills(slot, err)) return;
  std::vector<std::shared_ptr<ad::ExpressAd>> ads{std::make_shared<StandinExpressAd>()};
  later(cfg_.load_delay, [l, ads] { l->on_loaded(ads); });
}

}  // namespace game
