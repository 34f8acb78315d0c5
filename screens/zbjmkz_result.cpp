// zbjmkz — after a game: the win with its gains, the failure turned into a revive offer or the
// final failure, the endless two-video revive with its props, and the ways out of a result
// (restart, next level, main menu).
#include <string>

#include "ads/ggxt.h"
#include "board/yxjmkz.h"
#include "core/game_analytics.h"
#include "core/hooks.h"
#include "core/jd_json.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "screens/zbjmkz.h"

namespace game {

namespace {

// Endless mode unlocks once this many classic levels are cleared.
constexpr int kEndlessUnlockLevel = 5;

}  // namespace

void zbjmkz::yxsl() {
  eng::Log::info("通关");
  xt::yxzt = 3;
  play_ui_sound("Win");
  JD* jd = yxsj::jd.get();
  if (!jd) return;
  // The game's coins already hold the 25-coin win bonus of the game screen.
  jd->sjgx(xt::dqjb, xt::dqzs);
  jd->SW(jd->SW() + 1);
  if (xt::yxms != 1) {
    jd->HP(jd->HP() + 3);
    if (jd->dqgk < kMaxLevel) jd->dqgk += 1;  // the last level is played again and again
    jd->count(Cz::LevelsWon);
  }
  // A classic win reports the level it advanced to.
  if (GameAnalytics* ga = GameAnalytics::on_main_camera()) ga->level_report(LevelState::Finish);
  // Saved at once (below): the way back to the main menu refreshes nothing, and a player who
  // quits from there must keep the win.
  if (xt::yxms == 1) {
    yxsj::bcjd();
    return;
  }
  // The refresh of the win panel loads the new level: its number and targets are the next game's.
  jdmssl();
  if (jd->dqgk >= kEndlessUnlockLevel && !jd->wjms) {
    jd->wjms = true;
    xt::tsxs("无尽模式已开启\n快去挑战吧～", false, eng::guarded(this, &zbjmkz::zjmxs), "", false);
  }
  yxsj::bcjd();
}

void zbjmkz::yxsb() {
  xt::yxzt = 2;
  const JD* jd = yxsj::jd.get();
  if (xt::yxms == 1) {
    eng::Log::info("无尽-失败");
    const int fhcs = jd ? jd->fhcs : 0;
    if (fhcswz) fhcswz->text = "复活x" + std::to_string(fhcs);
    if (fhcs <= 0)
      wjmssb();
    else
      wjjxxs();
    return;
  }
  eng::Log::info("经典-失败");
  if (fhcswz) fhcswz->text = "复活";
  jdjxxs();
}

void zbjmkz::jdmssl() {
  xs();
  for (eng::GameObject* o : {jdslyq, sjxx, xygkg}) eng::set_active_if_present(o, true);
}

void zbjmkz::jdmssb() {
  xs();
  for (eng::GameObject* o : {jdsbyq, sjxx, cxkg}) eng::set_active_if_present(o, true);
}

void zbjmkz::jdjxxs() {
  xs();
  for (eng::GameObject* o : {jdjxyq, sjxx, ggjxkg, fhgbkg}) eng::set_active_if_present(o, true);
}

void zbjmkz::wjmssb() {
  xs();
  for (eng::GameObject* o : {wjsbyq, sjxx, sbcxkg}) eng::set_active_if_present(o, true);
  xt::show("phjm");  // the leaderboard, above the result
}

void zbjmkz::wjjxxs() {
  xs();
  upload_best(*this);
  for (eng::GameObject* o : {wjjxyq, ggjxkg, fhgbkg, lpxx}) eng::set_active_if_present(o, true);
  if (gglpwz) gglpwz->text = "观看广告可以复活\n并领取选择的道具";
  // The hearts come preselected; another prop may be chosen until the first video is watched.
  xzsp0();
}

void zbjmkz::ggfh() {
  play_click();
  if (!xt::gg) return;
  if (xt::yxms == 1)
    xt::gg->rewardType = "激励视频_无尽模式复活_开始";
  else if (xt::yxms == 0)
    xt::gg->rewardType = "激励视频_经典模式复活_开始";
  else
    return;
  xt::gg->jlgg(eng::guarded(this, &zbjmkz::syggfh));
}

void zbjmkz::syggfh() {
  if (xt::yxms == 0) {
    gb();
    if (xt::yxjm) xt::yxjm->fhyx();
    return;
  }
  if (xt::yxms != 1) return;
  if (ggcs == 0) {
    ggcs = 1;
    ffsp(fhlp, {});
    if (gglpwz) gglpwz->text = "再观看一次广告\n可领取剩余道具";
    eng::set_active_if_present(lqbj(fhlp), true);
  } else if (ggcs == 1) {
    // The second video grants both other props; confirming the first of their dialogs revives.
    bool first = true;
    for (int i = 0; i < 3; ++i) {
      if (i == fhlp) continue;
      ffsp(i, first ? wtq(eng::guarded(this, &zbjmkz::fhgb)) : wtq());
      first = false;
    }
  }
}

void zbjmkz::fhgb() {
  gb();
  if (xt::yxms == 0) {
    jdmssb();
  } else if (xt::yxms == 1) {
    if (ggcs == 1) {
      if (xt::yxjm) xt::yxjm->fhyx();
      ggcs = 0;
    } else if (ggcs == 0) {
      wjmssb();
    }
  }
}

void zbjmkz::cxks() {
  gb();
  play_click();
  if (GameAnalytics* ga = GameAnalytics::on_main_camera()) ga->level_report(LevelState::Start);
  if (xt::yxms == 1)
    wjmszb();
  else
    jdmszb();
}

void zbjmkz::xyg() {
  play_click();
  gb();
  xt::sjgx();
  if (GameAnalytics* ga = GameAnalytics::on_main_camera())
    ga->LevelInfo(GameAnalytics::user_id(), "普通关卡", LevelState::Start, yxsj::jd ? yxsj::jd->dqgk : 0);
  jdmszb();
}

void zbjmkz::zjmxs() {
  play_click();
  if (xt::yxms == 1) upload_best(*this);  // sent even though the panel closes at once
  // An offer left after one video would otherwise keep the prop choice frozen for the whole run.
  ggcs = 0;
  xt::csh();
  xt::uigb();
  if (xt::gg && xt::gg->dbggjz) xt::gg->hfggbfjs();
  if (isReturnMeun) {
    isReturnMeun = false;
    if (xt::gg) {
      xt::gg->intersititialType = "插屏_返回主界面";
      xt::gg->cpgg();
    }
  }
  xt::zjmxs();
}

}  // namespace game
