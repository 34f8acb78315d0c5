#include "ads/ggxt.h"

#include <array>
#include <utility>

#include "ads/sdkkz.h"
#include "core/game_analytics.h"
#include "core/hooks.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/clock.h"
#include "engine/log.h"

namespace game {
namespace {

// Start and end labels of the rewarded requests.
const std::array<std::pair<const char*, const char*>, 7> kRewardLabels{{
    {"激励视频_经典模式复活_开始", "激励视频_经典模式复活_结束"},
    {"激励视频_无尽模式复活_开始", "激励视频_无尽模式复活_结束"},
    {"激励视频_商店体力_开始", "激励视频_商店体力_结束"},
    {"激励视频_商店助推_开始", "激励视频_商店助推_结束"},
    {"激励视频_商店合成_开始", "激励视频_商店合成_结束"},
    {"激励视频_商店金币_开始", "激励视频_商店金币_结束"},
    {"激励视频_签到_开始", "激励视频_签到_结束"},
}};

// Reload triggers are armed above this and fire once they run down to it.
constexpr float kTriggerFloor = 0.1f;
// Seconds between load attempts while nothing is loaded.
constexpr float kRetry = 2.0f;
// A show arms the reload trigger with this.
constexpr float kAfterShow = 0.5f;

// The "ShowAD" report, sent only when the scene's main camera carries the analytics component.
void report_ad(const std::string& label) {
  if (GameAnalytics* ga = GameAnalytics::on_main_camera()) ga->ShowAD(GameAnalytics::user_id(), label);
}

}  // namespace

std::string ggxt::end_label(const std::string& start) {
  for (const auto& [s, e] : kRewardLabels)
    if (start == s) return e;
  return "未找到视频点击节点";
}

void ggxt::uicsh() {
  // Without the adapter no advertisement is ever shown; the binder's error says why.
  sdk = eng::Binder(game_object(), "ggxt").component_named<sdkkz>("sdk");
  if (sdk) sdk->csh();
  cpjzdjs = 3;
  jljzdjs = 3;
}

void ggxt::kpgg() {
  call_hook(hooks().sound_active, false);
  kpggjz = false;
  kpggjs = true;
  kpggdjs = 0;
  kpddjs_ = kSplashWait;
}

void ggxt::kpggbfjs() {
  kpggjz = true;
  kpggjs = true;
  call_hook(hooks().sound_active, true);
  call_hook(hooks().splash_ended);
}

void ggxt::kpggcsjs() {
  ++yxsj::kpggcs;
  call_hook(hooks().server_upload_counters);
  report_ad("开屏");
}

void ggxt::cpgg() {
  cpjzdjs = kAfterShow;
  cpggjs = false;
  // With nothing loaded (no fill yet, or the reload after the last video still on its way) no
  // video shows and the request ends at once, uncounted: a normal turn, not the adapter's error.
  if (!sdk || !sdk->fullScreenVideoAd) {
    eng::Log::info("no interstitial loaded: none shown");
    cpggjs = true;
    return;
  }
  if (!sdk->ShowFullScreenVideoAd()) cpggjs = true;
}

void ggxt::cpggbfjs() {
  cpggdjs = 0;
  cpggjs = true;
  ++yxsj::cpggcs;
  call_hook(hooks().server_upload_counters);
  report_ad("插屏");
}

void ggxt::jlgg(wtq ff) {
  if (!jlggjs) return;
  testEvent = std::move(ff);
  if (yxsj::jd && yxsj::jd->xaz) {
    yxsj::jd->xaz = false;
    jlggbfjs();
    return;
  }
  jljzdjs = kAfterShow;
  jlggjs = false;
  jlddjs_ = kRewardWait;
  jlyzs_ = sdk && sdk->rewardAd && sdk->ShowRewardAd();
  report_ad(rewardType);
}

void ggxt::jlggbfjs() {
  sj = testEvent;
  if (sj) {
    const wtq once = std::exchange(sj, wtq{});
    once();
  }
  jlggjs = true;
  jlyzs_ = false;
  ++yxsj::jlggcs;
  call_hook(hooks().server_upload_counters);
  jlggdjs = 0;
  report_ad(rewardType);
}

void ggxt::hfgg() {
  dbggjz = false;
  hfdd_ = true;
  if (sdk) sdk->LoadExpressBannerAd();
}

void ggxt::hfggbfjs() {
  ++yxsj::dbggcs;
  call_hook(hooks().server_upload_counters);
  if (sdk) sdk->CloseBannerAd();
  report_ad(bannerType);
}

void ggxt::hfggqx() {
  hfdd_ = false;
  if (sdk) sdk->CancelBannerAd();
}

bool ggxt::IsShowedBanner() const {
  return sdk && sdk->dbggjz;
}

void ggxt::update() {
  if (!sdk) return;
  const float dt = eng::Time::delta_time();
  splash_step(dt);
  interstitial_step(dt);
  rewarded_step(dt);
  if (hfdd_ && !dbggjz && sdk->dbggjz) {
    hfdd_ = false;
    dbggjz = true;
    sdk->ShowExpressBannerAd();
  }
}

void ggxt::splash_step(float dt) {
  if (!kpggjz) {
    if (sdk->kpggjz && kpggjs) {
      kpggjz = true;  // showing: no more load attempts
      kpggjs = false;
    } else {
      if (kpggdjs <= 0) {
        kpggdjs = kRetry;
        sdk->LoadSplashAd();
      }
      kpggdjs -= dt;
      kpddjs_ -= dt;
      if (kpddjs_ <= 0) {
        eng::Log::info("no splash advertisement loaded in time: going on without one");
        sdk->CancelSplashAd();
        kpggbfjs();
      }
    }
  }
  if (sdk->kpggjs && !kpggjs) kpggbfjs();
}

void ggxt::interstitial_step(float dt) {
  if (cpjzdjs > kTriggerFloor) {
    cpjzdjs -= dt;
    if (cpjzdjs <= kTriggerFloor) {
      cpggjz = false;
      cpggdjs = 0;
    }
  }
  if (!cpggjz) {
    cpggdjs -= dt;
    if (cpggdjs <= 0) {
      cpggdjs = kRetry;
      sdk->LoadFullScreenVideoAd();
    }
    if (sdk->cpggjz) cpggjz = true;
  }
  if (sdk->cpggjs && !cpggjs) cpggbfjs();
}

void ggxt::rewarded_step(float dt) {
  if (jljzdjs > kTriggerFloor) {
    jljzdjs -= dt;
    if (jljzdjs <= kTriggerFloor) {
      jlggjz = false;
      jlggdjs = 0;
    }
  }
  if (!jlggjz) {
    jlggdjs -= dt;
    if (jlggdjs <= 0) {
      jlggdjs = kRetry;
      sdk->LoadRewardAd();
    }
    if (sdk->jlggjz) jlggjz = true;
  }
  if (jlggjs) return;
  if (!jlyzs_) {
    // Nothing was loaded at the request: show the first video that loads, or give up in time.
    if (sdk->rewardAd) {
      jlyzs_ = sdk->ShowRewardAd();
    } else if ((jlddjs_ -= dt) <= 0) {
      eng::Log::info("no rewarded video could be shown: the request ends without its reward");
      jlggjs = true;
    }
    return;
  }
  if (sdk->jlggjs) {
    rewardType = end_label(rewardType);
    jlggbfjs();
  }
}

}  // namespace game
