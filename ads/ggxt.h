// ggxt — ad scheduler: decides when advertisements are loaded, shown and counted, and pays the
// rewards of rewarded videos. Serves the splash at start-up (开屏), interstitials (插屏), rewarded
// videos (激励视频) and the banner (横幅). It talks to the network only through the adapter
// `sdkkz`, whose flags it polls once per frame. Attached to "ggxt" by the system controller.
#pragma once
#include <string>

#include "core/screen_panel.h"
#include "core/wtq.h"

namespace game {

class sdkkz;

class ggxt : public ScreenPanel {
 public:
  wtq sj;                         // sj — one-shot slot used while paying a reward
  wtq testEvent;                  // testEvent — pending reward callback of the current rewarded request
  sdkkz* sdk = nullptr;           // sdk — the adapter
  float kpggdjs = 0;              // kpggdjs — splash load timer (seconds)
  bool kpggjz = true;             // kpggjz — splash loaded (no more load attempts)
  bool kpggjs = true;             // kpggjs — no splash is showing (idle or ended)
  float cpjzdjs = 0;              // cpjzdjs — interstitial reload trigger (seconds)
  float cpggdjs = 0;              // cpggdjs — interstitial load timer
  bool cpggjz = false;            // cpggjz — an interstitial is loaded
  bool cpggjs = true;             // cpggjs — no interstitial is in progress
  float jljzdjs = 0;              // jljzdjs — rewarded reload trigger
  float jlggdjs = 0;              // jlggdjs — rewarded load timer
  bool jlggjz = false;            // jlggjz — a rewarded video is loaded
  bool jlggjs = true;             // jlggjs — no rewarded request is in progress
  bool dbggjz = false;            // dbggjz — the banner has been loaded and shown
  std::string bannerType;         // bannerType — label of the banner's placement, set before hfgg
  std::string rewardType;         // rewardType — label of the rewarded request (start label, then end label)
  std::string intersititialType;  // intersititialType — label of the interstitial's purpose (stored only)

  // How long start-up waits for a splash that does not load before the loading screen comes.
  static constexpr float kSplashWait = 3.0f;
  // How long a rewarded request waits for a video to show when none is loaded at the request.
  static constexpr float kRewardWait = 6.0f;

  // uicsh — bind: find the adapter below, start the network, arm the two reload triggers.
  void uicsh() override;
  // kpgg — start the splash sequence (game sound off meanwhile).
  void kpgg();
  // kpggbfjs — the splash has ended (or start-up stopped waiting): sound on, the loading screen.
  void kpggbfjs();
  // kpggcsjs — count the splash; the loading screen calls it when it closes.
  void kpggcsjs();
  // cpgg — show an interstitial; the caller does not wait for it.
  void cpgg();
  // cpggbfjs — the interstitial has ended: count it.
  void cpggbfjs();
  // jlgg — request a rewarded video whose reward is ff; dropped while another request runs.
  void jlgg(wtq ff);
  // jlggbfjs — pay the reward of the current request once and count it.
  void jlggbfjs();
  // hfgg — request the banner; the per-frame step shows it once loaded.
  void hfgg();
  // hfggbfjs — end the banner: count and close it (dbggjz stays as it is).
  void hfggbfjs();
  // hfggqx — the panel that asked for the banner has closed: a request still loading is
  // cancelled (a banner that arrives later never shows) and a banner still up is taken away,
  // uncounted (the callers' own ends count it).
  void hfggqx();
  // IsShowedBanner — the adapter's banner loaded flag.
  bool IsShowedBanner() const;

  // The end label of a rewarded request's start label; "未找到视频点击节点" for any other text.
  static std::string end_label(const std::string& start);

  void update() override;

 private:
  void splash_step(float dt);
  void interstitial_step(float dt);
  void rewarded_step(float dt);

  float kpddjs_ = 0;    // kpddjs — seconds start-up still waits for the splash to load
  float jlddjs_ = 0;    // jlddjs — seconds the rewarded request still waits for a video to show
  bool jlyzs_ = false;  // jlyzs — the current rewarded request has shown its video
  bool hfdd_ = false;   // hfdd — a banner was asked for and waits for its load to be shown
};

}  // namespace game
