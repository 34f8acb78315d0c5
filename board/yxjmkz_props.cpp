// Props (push-up, merge prop) and the pickups that cleared marked blocks trigger, the mark draw
// for merge results, the effect spawner, the merge shake and the endless reward fly-ins.
#include <algorithm>

#include "board/fkkz.h"
#include "board/sxjkz.h"
#include "board/yxjmkz.h"
#include "core/game_analytics.h"
#include "core/hooks.h"
#include "core/sp.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/animator.h"
#include "engine/handle.h"
#include "engine/particle_system.h"
#include "engine/random.h"

namespace game {

namespace {
constexpr float kPropCooldown = 5.0f;  // seconds both props wait after either is used
constexpr float kPushUpTime = 2.0f;    // seconds the push-up drives the board upward
constexpr float kFreezeTime = 3.0f;    // seconds a freeze stops the descent
constexpr float kShakeBump = 30.0f;    // units the board jumps up on a merge
}  // namespace

void yxjmkz::sytl() {
  JD* jd = yxsj::jd.get();
  if (!jd || jd->tl <= 0 || jndjs > 0 || !ydwc(YdStep::LaneBlocked)) return;
  play_ui_sound("Push");
  jd->tl -= 1;
  jd->count(Cz::PushUpsUsed);
  tldjs = kPushUpTime;
  jndjs = kPropCooldown;
  ydzt = 2;
  sjgx();
  if (tlsytx) tlsytx->play();
  // The report names the classic level even in endless play.
  if (GameAnalytics* ga = GameAnalytics::on_main_camera()) ga->UseItem(jd->id, "Pushup", 1, std::to_string(jd->dqgk));
}

void yxjmkz::syhc() {
  JD* jd = yxsj::jd.get();
  if (!jd || jd->hc <= 0 || jndjs > 0 || !ydwc(YdStep::NoMatch)) return;
  play_ui_sound("Blast");
  play_effect_sound("GetMagic", true);
  jd->hc -= 1;
  jd->count(Cz::MergePropsUsed);
  jndjs = kPropCooldown;
  sjgx();
  if (fkhctx) fkhctx->set_active(true);
  if (fk0) {
    fk0->game_object().set_active(false);
    if (fk0->gzfk) fk0->gzfk->hc = true;
  }
  if (GameAnalytics* ga = GameAnalytics::on_main_camera()) ga->UseItem(jd->id, "Magic", 1, std::to_string(jd->dqgk));
}

void yxjmkz::hdzs(eng::Vec2 p) {
  cjtxxs("hdzstx", p);
  play_effect_sound("Quest");
  if (xt::yxms == 1)
    hdzsjp();
  else
    xt::jpxs(p, 1, eng::guarded(this, &yxjmkz::hdzsjp), "zs");
}

void yxjmkz::hdzsjp() {
  xt::dqzs += 1;
  sjgx();
}

void yxjmkz::hdjb(eng::Vec2 p, int sl, bool xhc) {
  cjtxxs("hdjbtx", p);
  play_effect_sound("Coin");
  if (xhc && xt::yxms == 0) xt::dqjb += sl;
  xt::sjgx();
}

void yxjmkz::sybd(eng::Vec2 p) {
  cjtxxs("bdtx", p);
  play_effect_sound("Frozen");
  if (xt::xlbs == 1) {
    xt::xlbs = 0;
    bddjs = kFreezeTime;
    if (bdcjtx) bdcjtx->play("cx");
  } else if (xt::xlbs == 2) {
    xt::xlbs = 1;
    if (xlcjtx) xlcjtx->play("xs");
  }
}

void yxjmkz::syxl(eng::Vec2 p) {
  cjtxxs("xltx", p);
  play_effect_sound("Fast");
  if (xt::xlbs == 0) {
    xt::xlbs = 1;
    bddjs = 0;
    if (bdcjtx) bdcjtx->play("xs");
  } else if (xt::xlbs == 1) {
    xt::xlbs = 2;
    if (xlcjtx) xlcjtx->play("cx");
  }
}

int yxjmkz::scxdj() const {
  if (eng::Random::range_int(0, 99) < 25) return 0;
  const JD* jd = yxsj::jd.get();
  const int gk = jd ? jd->dqgk : 0;
  const int n = gk < 50 ? gk / 10 + 1 : 5;
  const int k = std::min(n, jd ? jd->SW() : 0);
  const int b = k <= 1 ? 0 : eng::Random::range_int(0, k - 1);
  return b == 0 ? 0 : b + 2;
}

void yxjmkz::cjtxxs(const std::string& mc, eng::Vec2 p) {
  place(mc, txbj, p);
}

void yxjmkz::zdtx() {
  sxjkz::kszd();
  if (fkbj) fkbj->set_position({0, fkbj->position().y + kShakeBump});
}

void yxjmkz::jbjldh(int j) {
  // Each fly-in carries its own amount: two rewards on their way at once are both paid.
  jljb += j;
  xt::jpxs({0, 0}, j, eng::guarded(this, [j](yxjmkz* self) { self->hdjbjp(j); }), "jb");
}

void yxjmkz::tljldh() {
  xt::jpxs({0, 0}, 1, eng::guarded(this, &yxjmkz::hdtljp), "tl");
}

void yxjmkz::hcjldh() {
  xt::jpxs({0, 0}, 1, eng::guarded(this, &yxjmkz::hdhcjp), "hc");
}

void yxjmkz::hdjbjp(int j) {
  xt::dqjb += j;
  jljb -= j;
  sjgx();
}

void yxjmkz::hdtljp() {
  if (JD* jd = yxsj::jd.get()) {
    SP sp(kPushUp, 1);
    jd->hdsp(sp, 1);
  }
  sjgx();
}

void yxjmkz::hdhcjp() {
  if (JD* jd = yxsj::jd.get()) {
    SP sp(kMerge, 1);
    jd->hdsp(sp, 1);
  }
  sjgx();
}

}  // namespace game
