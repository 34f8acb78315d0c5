#include "progression/sdgzkz.h"

#include <string>

#include "ads/ggxt.h"
#include "core/game_analytics.h"
#include "core/hooks.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/particle_system.h"
#include "engine/widgets.h"

namespace game {

namespace {

constexpr const char* kSoldOut = "今日已售完";
constexpr const char* kHeartsFull = "当前生命值已满";

// The good at index i of the record's shop list, or null.
SP* good(int i) {
  JD* jd = yxsj::jd.get();
  if (!jd || i < 0 || i >= static_cast<int>(jd->splb.size())) return nullptr;
  return &jd->splb[static_cast<std::size_t>(i)];
}

// The purpose label of a rewarded video bought for an item kind; null for a kind the shop does
// not sell for a video.
const char* video_label(int kind) {
  switch (kind) {
    case kHearts:
      return "激励视频_商店体力_开始";
    case kPushUp:
      return "激励视频_商店助推_开始";
    case kMerge:
      return "激励视频_商店合成_开始";
    case kCoins:
      return "激励视频_商店金币_开始";
    default:
      return nullptr;
  }
}

bool hearts_full() {
  return yxsj::jd && yxsj::jd->hp >= kMaxHearts;
}

void message(const std::string& wz) {
  xt::tsxs(wz, false, {}, "", false);
}

}  // namespace

void sdgzkz::uicsh() {
  const eng::Binder b(game_object(), game_object().name());
  slwz = b.component_named<eng::Text>("slwz");
  ggztwz = b.component_named<eng::Text>("ggztwz");
  uitx = b.component_named<eng::ParticleSystem>("uitx");
  gglqkg = b.on_click("gglqkg", [this] { gglqsp(); });
  // The coin cell sells nothing for coins: it has neither of these.
  jbztwz = b.optional<eng::Text>("jbztwz");
  if (b.find("jblqkg")) jblqkg = b.on_click("jblqkg", [this] { jblqsp(); });
}

SP* sdgzkz::ggsp() const {
  return good(2 * bh);
}

SP* sdgzkz::jbsp() const {
  return good(2 * bh + 1);
}

void sdgzkz::sjgx() {
  const SP* gg = ggsp();
  if (slwz) slwz->text = gg ? "+" + std::to_string(gg->sl) : std::string();
  const bool ggky = gg && gg->cs > 0;
  if (ggztwz) ggztwz->text = ggky ? "观看次数:" + std::to_string(gg->cs) : kSoldOut;
  if (gglqkg) gglqkg->interactable = ggky;
  if (!jbztwz && !jblqkg) return;
  const SP* jb = jbsp();
  const bool jbky = jb && jb->cs > 0;
  if (jbztwz)
    jbztwz->text = jbky ? "花费金币:" + std::to_string(jb->xhjb) + "\n次数:" + std::to_string(jb->cs) : kSoldOut;
  if (jblqkg) jblqkg->interactable = jbky;
}

void sdgzkz::djtx(const eng::Button* kg) {
  if (uitx) {
    if (kg) uitx->transform().set_position(kg->transform().position());
    uitx->play();
  }
  play_click();
}

void sdgzkz::gglqsp() {
  djtx(gglqkg);
  const SP* p = ggsp();
  if (!p || p->cs <= 0) return;
  const char* label = video_label(p->bh);
  if (!label) return;
  if (p->bh == kHearts && hearts_full()) {
    message(kHeartsFull);
    return;
  }
  // While another video is under way the request would be dropped: its label would only
  // relabel the video being watched.
  if (!xt::gg || !xt::gg->jlggjs) return;
  xt::gg->rewardType = label;
  // The good travels with the reward by its index: a day start during the video rebuilds the
  // list, and a coin purchase meanwhile must not change which good the video pays.
  const int gmsp = 2 * bh;
  xt::gg->jlgg(eng::guarded(this, [gmsp](sdgzkz* self) { self->hdsp(gmsp); }));
}

void sdgzkz::jblqsp() {
  djtx(jblqkg);
  const SP* p = jbsp();
  JD* jd = yxsj::jd.get();
  if (!p || !jd || p->cs <= 0) return;
  if (jd->jb < p->xhjb) {
    message("金币不足，无法购买");
    return;
  }
  if (p->bh == kHearts && hearts_full()) {
    message(kHeartsFull);
    return;
  }
  jd->jb -= p->xhjb;
  hdsp(2 * bh + 1);
}

void sdgzkz::hdsp(int gmsp) {
  SP* p = good(gmsp);
  JD* jd = yxsj::jd.get();
  if (!p || !jd) return;
  --p->cs;
  // A copy is granted and shown: the save below may start a new day and rebuild the list.
  SP grant = *p;
  jd->hdsp(grant, 1);
  jd->count(Cz::Videos);
  xt::sjgx();
  xt::tsxs("已获得\n" + grant.mc + ":" + std::to_string(grant.sl), false, {}, grant.wtmc, false);
  if (GameAnalytics* ga = GameAnalytics::on_main_camera()) ga->ShopInfo(GameAnalytics::user_id(), grant.mc, grant.sl);
}

}  // namespace game
