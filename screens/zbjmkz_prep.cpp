// zbjmkz — everything up to the start of play: the classic and endless preparations, the free
// prop paid by a rewarded video, the heart cost of a start with its hearts-insufficient panel,
// the pause panel and the sound switch.
#include <string>

#include "ads/ggxt.h"
#include "board/yxjmkz.h"
#include "core/hooks.h"
#include "core/screen_panel.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "screens/jbxxkz.h"
#include "screens/syjmkz.h"
#include "screens/zbjmkz.h"
#include "screens/zjmkz.h"

namespace game {

namespace {

// Ends the banner of a preparation, if one is showing.
void end_banner() {
  if (xt::gg && xt::gg->dbggjz) xt::gg->hfggbfjs();
}

}  // namespace

void zbjmkz::jdmszb() {
  xs();
  for (eng::GameObject* o : {jdksyq, lpxx, kskg}) eng::set_active_if_present(o, true);
  if (xt::gg) {
    xt::gg->bannerType = "横幅_经典模式";
    xt::gg->hfgg();
  }
  if (gglpwz) gglpwz->text = "选择一个道具，观看广告后即可领取";
}

void zbjmkz::wjmszb() {
  xs();
  for (eng::GameObject* o : {wjksyq, lpxx, kskg}) eng::set_active_if_present(o, true);
  if (xt::gg) {
    xt::gg->bannerType = "横幅_无尽模式";
    xt::gg->hfgg();
  }
}

void zbjmkz::xzsp0() {
  xzsp(0);
}
void zbjmkz::xzsp1() {
  xzsp(1);
}
void zbjmkz::xzsp2() {
  xzsp(2);
}

bool zbjmkz::fhxz() const {
  return wjjxyq && wjjxyq->active_self();
}

void zbjmkz::xzsp(int i) {
  if (ggcs > 0) return;
  for (int j = 0; j < 3; ++j) eng::set_active_if_present(xzbj(j), j == i);
  // The panel's state decides the branch, not the play state: a preparation opened by a restart
  // after a failure still finds yxzt at 2, yet it is a preparation and offers the video start.
  if (fhxz()) {
    fhlp = i;
    return;
  }
  if (kslp == i) {
    kslp = -1;
    eng::set_active_if_present(ggkskg, false);
    eng::set_active_if_present(xzbj(i), false);
  } else {
    kslp = i;
    eng::set_active_if_present(ggkskg, true);
  }
}

void zbjmkz::ggks() {
  play_click();
  if (!xt::gg) return;
  xt::gg->rewardType = "激励视频_经典模式复活_开始";
  xt::gg->jlgg(eng::guarded(this, &zbjmkz::syggks));
}

void zbjmkz::syggks() {
  if (kslp < 0 || kslp >= static_cast<int>(splb.size())) return;
  ffsp(kslp, eng::guarded(this, &zbjmkz::ksgb));
}

void zbjmkz::ffsp(int i, wtq qd) {
  const SP& entry = splb[static_cast<std::size_t>(i)];
  SP grant(entry.bh, entry.sl);
  if (yxsj::jd) yxsj::jd->hdsp(grant, 1);
  xt::tsxs("恭喜获得!\n" + entry.mc + ":" + std::to_string(entry.sl), false, std::move(qd), entry.wtmc, false);
  xt::sjgx();
}

void zbjmkz::ksgb() {
  ggcs = 0;
  gb();
  yxks();
}

void zbjmkz::yxks() {
  isReturnMeun = true;
  end_banner();
  play_click();
  JD* jd = yxsj::jd.get();
  if (!jd) return;
  if (jd->hp < xt::yxxh) {
    // After a video-paid start the panel is already hidden: bring the preparation back under
    // the hearts panel, or the refusal would leave the player with nothing on screen.
    reopen();
    eng::set_active_if_present(djsyq, true);
    return;
  }
  // A level whose files were rejected has no board to build: refuse before taking any heart.
  if (!yxsj::dqgk.loaded) {
    eng::Log::error("level " + std::to_string(yxsj::dqgk.bh) + " could not be loaded; the game does not start");
    reopen();
    return;
  }
  isReturnMeun = true;
  end_banner();
  if (xt::gg) {
    xt::gg->intersititialType = "插屏_进入游戏";
    xt::gg->cpgg();
  }
  jd->hp -= xt::yxxh;
  yxsj::bcjd();
  gb();
  if (xt::yxjm) {
    xt::yxjm->yxzb();
    xt::yxjm->yxks();
  }
}

void zbjmkz::reopen() {
  if (go->active_self()) return;
  show_screen(*go);
}

void zbjmkz::djsgb() {
  play_click();
  eng::set_active_if_present(djsyq, false);
}

void zbjmkz::gmdj() {
  // The whole panel goes, not only the hearts panel: the shop opens over the main menu.
  eng::set_active_if_present(djsyq, false);
  gb();
  xt::csh();
  if (xt::yxjm) xt::yxjm->gb();
  if (xt::zjm) xt::zjm->xs();
  if (xt::jbxx) xt::jbxx->sdxs();
}

void zbjmkz::yxzt() {
  xt::yxzt = 0;
  if (xt::yxms == 1)
    wjmszt();
  else
    jdmszt();
}

void zbjmkz::jdmszt() {
  xs();
  for (eng::GameObject* o : {jdksyq, jxkg, cxkg, gbkg}) eng::set_active_if_present(o, true);
  if (mbwt) mbwt->set_local_position({0, -100});
}

void zbjmkz::wjmszt() {
  xs();
  for (eng::GameObject* o : {wjksyq, jxkg, cxkg, gbkg}) eng::set_active_if_present(o, true);
}

void zbjmkz::ztgb() {
  gb();
  play_click();
  if (xt::yxzt != 2) xt::yxzt = 1;
}

void zbjmkz::bjsykq() {
  play_click();
  eng::set_active_if_present(sykq, true);
  if (xt::syjm) xt::syjm->yxkg(true);
}

void zbjmkz::bjsygb() {
  play_click();
  eng::set_active_if_present(sykq, false);
  if (xt::syjm) xt::syjm->yxkg(false);
}

}  // namespace game
