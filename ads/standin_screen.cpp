// The stand-in network's showing side: the full-screen overlay (splash or video) with its
// countdown and buttons, and the banner strip. Taps are answered through the pump.
#include <cmath>

#include "ads/standin_ads.h"
#include "ads/standin_network.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/widgets.h"

namespace game {
namespace {

// Accepts a null view, and a child or text component that is absent, so callers can pass on the
// result of make_view without a check when the template is missing.
void set_text(eng::GameObject* view, const char* child, const std::string& text) {
  if (!view) return;
  if (eng::GameObject* o = view->find_descendant(child))
    if (auto* t = o->get_component<eng::Text>()) t->text = text;
}

}  // namespace

// Video objects ---------------------------------------------------------------------------------

void StandinFullScreenAd::show() {
  auto n = net_.lock();
  // With the network gone or no listener set, nothing is shown and shown_ stays false, so a later
  // call still counts as the first.
  if (!n || !listener_) return;
  // The hooks hold their own copy of the listener: setting another one on the advertisement while
  // it shows does not redirect the reports.
  auto l = listener_;
  StandinNetwork::VideoHooks h;
  h.shown = [l] { l->on_shown(); };
  h.completed = [l] { l->on_completed(); };
  h.skipped = [l] { l->on_skipped(); };
  h.closed = [l] { l->on_closed(); };
  h.bar_clicked = [l] { l->on_bar_clicked(); };
  h.error = [l] { l->on_error(); };
  // shown_ is still false on the first call, so fresh is true; it is set right after and makes the
  // next call report an error.
  n->present_video("interstitial", n->settings().interstitial_length, std::move(h), !shown_);
  shown_ = true;
}

void StandinRewardAd::show() {
  auto n = net_.lock();
  if (!n || !listener_) return;
  auto l = listener_;
  // skipped stays empty here, and close_screenful tests it before calling. Closing a rewarded
  // video early therefore reports only closed.
  StandinNetwork::VideoHooks h;
  h.shown = [l] { l->on_shown(); };
  // The reward is verified when the length has run, not when the overlay is closed, so a player
  // who leaves early gets no verification.
  h.completed = [l] {
    l->on_completed();
    l->on_verified(true, 1, "house_reward");
  };
  h.closed = [l] { l->on_closed(); };
  h.bar_clicked = [l] { l->on_bar_clicked(); };
  h.error = [l] { l->on_error(); };
  n->present_video("rewarded", n->settings().video_length, std::move(h), !shown_);
  shown_ = true;
}

// Views ------------------------------------------------------------------------------------------

eng::GameObject* StandinNetwork::make_view(const std::string& name, const std::string& kind) {
  const eng::Template* t = eng::Resources::template_at("ads/" + name);
  if (!t) {
    eng::Log::error("stand-in ad network: no template ads/" + name + ": showing nothing");
    return nullptr;
  }
  eng::GameObject& view = eng::SceneLoader::instantiate(*scene_, *t, nullptr);
  view.add_component<StandinView>().kind = kind;
  return &view;
}

// Takes the pointer by reference so that the caller's own copy becomes null along with the view; a
// null view is accepted.
void StandinNetwork::drop_view(eng::GameObject*& view) {
  if (view) scene_->destroy(*view);
  view = nullptr;
}

// The button handler only queues the action, so a view is not dropped from inside its own button's
// callback. Both steps hold the network weakly, because it may be gone before the tap or before
// the next pump. A missing view or button binds nothing.
void StandinNetwork::on_tap(eng::GameObject* view, const std::string& button, void (StandinNetwork::*action)()) {
  eng::GameObject* o = view ? view->find_descendant(button) : nullptr;
  auto* b = o ? o->get_component<eng::Button>() : nullptr;
  if (!b) return;
  b->add_listener([w = weak_from_this(), action] {
    if (auto n = w.lock())
      n->later(0, [w, action] {
        if (auto m = w.lock()) ((*m).*action)();
      });
  });
}

// A newly made view becomes the last child of the root and would be drawn over a running splash or
// video, so the overlay is moved behind it in the child order.
void StandinNetwork::keep_overlay_on_top() {
  if (screen_ && screen_->view) screen_->view->transform().set_as_last_sibling();
}

void StandinNetwork::update_view() {
  if (!screen_) return;
  const bool splash = screen_->kind == "splash";
  // The rest is rounded up: 4.2 seconds left reads 5 and 0.3 reads 1, so zero is not displayed
  // while time remains.
  set_text(screen_->view, "AdCountdown",
           screen_->ended ? "" : std::to_string(static_cast<int>(std::ceil(screen_->left))) + " 秒");
  set_text(screen_->view, "AdCloseText", splash || !screen_->ended ? "跳过" : "关闭");
}

// The full-screen overlay --------------------------------------------------------------------------

void StandinNetwork::present_video(const std::string& kind, float length, VideoHooks hooks, bool fresh) {
  // A refused request leaves the current screenful untouched. The error goes through the queue
  // like the other reports, so show has returned before the listener hears of it.
  if (!fresh || screen_) {
    later(0, hooks.error);
    return;
  }
  screen_ = std::make_unique<Screenful>();
  screen_->kind = kind;
  screen_->left = length;
  // Copied rather than moved, because hooks.shown is still needed at the end.
  screen_->video = hooks;
  screen_->view = make_view("overlay", kind);
  set_text(screen_->view, "AdKindText", kind == "rewarded" ? "激励视频" : "插屏广告");
  on_tap(screen_->view, "AdClose", &StandinNetwork::tap_close);
  on_tap(screen_->view, "AdPicture", &StandinNetwork::tap_picture);
  update_view();
  // A video takes the screen as an advertisement's own screen does on a phone: the game stands
  // still (and hears it went to the background) until the video is closed. Only the overlay and
  // this network's pump keep running.
  if (screen_->view) scene_->cover({screen_->view, host_});
  later(0, hooks.shown);
}

// An advertisement of another class, or one shown while the screen is taken, is dropped without a
// report. Unlike a video, a splash does not cover the scene, so the game keeps running beneath it.
void StandinNetwork::show(std::shared_ptr<ad::SplashAd> ad, ad::HostActivity&) {
  auto* splash = dynamic_cast<StandinSplashAd*>(ad.get());
  if (!splash || screen_) return;
  screen_ = std::make_unique<Screenful>();
  screen_->kind = "splash";
  screen_->left = cfg_.splash_length;
  screen_->interaction_type = splash->interaction_type();
  screen_->splash = splash->listener;
  screen_->view = make_view("overlay", "splash");
  set_text(screen_->view, "AdKindText", "开屏广告");
  on_tap(screen_->view, "AdClose", &StandinNetwork::tap_close);
  on_tap(screen_->view, "AdPicture", &StandinNetwork::tap_picture);
  update_view();
  // Listener and type are captured by value, so the report does not depend on the splash still
  // being on screen at the next pump.
  if (auto l = screen_->splash) later(0, [l, type = screen_->interaction_type] { l->on_shown(type); });
}

// Only a splash is taken away here; a video on screen stays. There is no uncover to match, since
// showing a splash does not cover the scene.
void StandinNetwork::remove(ad::HostActivity&) {
  if (!screen_ || screen_->kind != "splash") return;
  drop_view(screen_->view);
  screen_.reset();
}

void StandinNetwork::close_screenful(bool by_player) {
  if (!screen_) return;
  if (screen_->splash) {
    // The host takes a splash away (remove) once it hears of the skip.
    if (by_player) screen_->splash->on_skipped();
    return;
  }
  // The screen is emptied and the scene uncovered before any hook runs, so a hook that asks for
  // another video finds the screen free. The local s keeps the hooks alive until they return.
  std::unique_ptr<Screenful> s = std::move(screen_);
  drop_view(s->view);
  scene_->uncover();
  // Skipped is reported only when the player closes before the end, and closed follows it. After
  // the full length, or when headless closes it, closed comes alone.
  if (by_player && !s->ended && s->video.skipped) s->video.skipped();
  if (s->video.closed) s->video.closed();
}

// A tap on the picture only reports; the overlay stays and the countdown goes on.
void StandinNetwork::tap_picture() {
  if (!screen_) return;
  if (screen_->splash)
    screen_->splash->on_clicked(screen_->interaction_type);
  else if (screen_->video.bar_clicked)
    screen_->video.bar_clicked();
}

// The banner strip -------------------------------------------------------------------------------

void StandinNetwork::show_express(std::shared_ptr<ad::ExpressAd> ad, ad::HostActivity&,
                                  std::shared_ptr<ad::ExpressInteractionListener> interaction,
                                  std::shared_ptr<ad::DislikeListener> dislike) {
  // At most one banner strip exists: a new one replaces the old view, advertisement and listeners.
  drop_view(banner_view_);
  banner_ad_ = std::move(ad);
  banner_interaction_ = std::move(interaction);
  banner_dislike_ = std::move(dislike);
  banner_view_ = make_view("banner", "banner");
  on_tap(banner_view_, "AdBannerClose", &StandinNetwork::tap_banner_close);
  keep_overlay_on_top();
  if (auto l = banner_interaction_)
    later(0, [l] {
      l->on_rendered();
      l->on_shown();
    });
}

void StandinNetwork::destroy_express(std::shared_ptr<ad::ExpressAd> ad) {
  // Only the banner now held is taken down. Destroying one that was already replaced leaves its
  // successor on screen.
  if (!ad || ad != banner_ad_) return;
  drop_view(banner_view_);
  banner_ad_.reset();
  banner_dislike_.reset();
  if (auto l = std::exchange(banner_interaction_, nullptr)) later(0, [l] { l->on_removed(); });
}

void StandinNetwork::tap_banner_close() {
  // The local copy keeps the listener alive if its answer leads to destroy_express, which clears
  // the member. The strip is not removed here; that is left to the listener.
  if (auto d = banner_dislike_) {
    d->on_show();
    d->on_selected(0, "不感兴趣", false);
  }
}

// What shows ---------------------------------------------------------------------------------------

StandinOnScreen standin_on_screen(eng::Scene& scene) {
  StandinOnScreen out;
  // Only direct children of the root are looked at, which is where make_view puts its views.
  // Destroyed ones may still be listed and are passed over, as are inactive ones.
  for (const auto& top : scene.root().children()) {
    if (top->destroyed() || !top->active_self()) continue;
    if (auto* v = top->get_component<StandinView>()) {
      if (v->kind == "banner")
        out.banner = true;
      else
        out.showing = v->kind;
    }
  }
  return out;
}

}  // namespace game
