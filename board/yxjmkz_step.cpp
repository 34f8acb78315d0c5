// Play: launching, dealing, new grey rows, the line checks, the win check and the per-frame step.
#include <algorithm>
#include <memory>

#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "board/wzgzkz.h"
#include "board/yxjmkz.h"
#include "core/hooks.h"
#include "core/screen_panel.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/animator.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace game {

namespace {
constexpr int kMaxLaunches = 1000;       // fssl counts up to here
constexpr float kLaunchCooldown = 0.3f;  // seconds between two launches
constexpr float kApproachSpeed = 8.0f;   // approach: 8 speed units (200 per second)
constexpr float kPushUpSpeed = 10.0f;    // push-up: 10 speed units upward (250 per second)
constexpr float kDelay = 0.5f;           // win delay after the targets are met
constexpr int kWinCoins = 25;            // coins a won level adds
constexpr int kBigWin = 8192;            // a fresh merge result this large wins at once
constexpr int kApproachLevel = 2;        // on this level the approach waits for the push-up step
const char* const kKeys[5] = {"1", "2", "3", "4", "5"};
}  // namespace

// Refuses while the cooldown runs or fk0 holds no record. Otherwise it sends fk0's record up lane
// x, moves fk1's record into fk0 and deals a new one into fk1.
void yxjmkz::fsfk(float x) {
  if (fsdjs > 0) return;
  if (!fk0 || !fk0->gzfk) return;  // nothing dealt yet
  if (xt::fssl < kMaxLaunches) ++xt::fssl;
  JD* jd = yxsj::jd.get();
  if (CZ* absorbed = jd ? jd->cz(Cz::BlocksAbsorbed) : nullptr) absorbed->cs = 0;
  fsdjs = kLaunchCooldown;
  xt::xcsl = 0;
  play_effect_sound("Shoot");
  if (fkhctx) fkhctx->set_active(false);
  fk0->game_object().set_active(true);
  // Starts the pulse that update() plays: the scale falls by 2 per second from 1.1 until it drops
  // below 0.9, about 0.1 seconds.
  fk0bl = 1.1f;

  // Taken before fk0 is refilled below, because the launched cell needs the old record.
  const FKp f = fk0->gzfk;
  if (fkgzkz* c = fkbj ? fkgzkz::make(fkbj->game_object(), {x, kLaunchY}) : nullptr) {
    c->csh(f);
    if (f->hc)
      c->syhcq();
    else
      c->fkfs();
  }
  // fk0 must take fk1's record before the next line overwrites it.
  fk0->csh(fk1 ? fk1->gzfk : nullptr);
  if (fk1) fk1->csh(std::make_shared<FK>(scxfsfk(), jd ? jd->fkpfbh : 0, 0, 0));
  fszk();
  sjgx();
}

// The upper bound handed to the random source is 3 beyond level 9 or in endless mode, otherwise 2.
// Without a JD the level counts as 0.
int yxjmkz::scxfsfk() const {
  const int gk = yxsj::jd ? yxsj::jd->dqgk : 0;
  return eng::Random::range_int(0, gk > 9 || xt::yxms == 1 ? 3 : 2);
}

// Adds a full row of grey cells above the board, but only in the slow descent (ydzt 1) and only
// when no resting cell crosses the line at kTopY.
void yxjmkz::fszk() {
  if (ydzt != 1) return;
  if (fkjc({-kLineHalf, kTopY}, {kLineHalf, kTopY})) return;
  for (int j = 0; j < kGkColumns; ++j) {
    fkgzkz* c = fkbj ? fkgzkz::make(fkbj->game_object(), {kColumnX0 + kColumnPitch * static_cast<float>(j), kNewRowY})
                     : nullptr;
    if (!c) continue;
    c->csh(nullptr);
    c->zkxl();
  }
}

// True when a cell with zt 0 crosses the segment a–b. Other colliders, and cells in another state,
// do not count.
bool yxjmkz::fkjc(eng::Vec2 a, eng::Vec2 b) const {
  return game_object().scene().physics().linecast_any(a, b, ~0u, [](const eng::Collider2D& h) {
    const fkgzkz* c = h.game_object().get_component<fkgzkz>();
    return c && c->zt == 0;
  });
}

// Largest number among the cells whose xhc flag equals the argument, or 0 when there is none. It
// also refreshes the task panel, so it is more than a query.
int yxjmkz::fsjc(bool xhc) const {
  int best = 0;
  for (const fkgzkz* c : cells())
    if (c->fk && c->fk->gzfk && c->xhc == xhc) best = std::max(best, c->fk->gzfk->fs);
  // The daily task screen follows the board (it returns at once while hidden).
  if (ScreenPanel* p = xt::panel("rwjm")) p->sjgx();
  return best;
}

void yxjmkz::sljc() {
  if (xt::yxms != 0) return;
  if (yxsj::dqgk.sljc(xt::dqfs, xt::dqzs) || fsjc(true) >= kBigWin) {
    sldjs = kDelay;
    xt::dqjb += kWinCoins;
  }
}

// The timers, coins and keys run in every game state; only the board movement needs xt::yxzt to be
// 1. That lets the win and loss delays run out regardless of it.
void yxjmkz::update() {
  const float dt = eng::Time::delta_time();
  if (fk0bl >= 0.9f) {
    fk0bl -= 2 * dt;
    if (fk0) fk0->transform().set_local_scale(fk0bl);
  }
  if (fsdjs > 0) fsdjs -= dt;
  if (jndjs > 0) jndjs -= dt;
  if (bddjs > 0) {
    bddjs -= dt;
    if (bddjs < 0) {
      bddjs = 0;
      xt::xlbs = 1;
      if (bdcjtx) bdcjtx->play("xs");
    }
  }
  if (sldjs > 0) {
    sldjs -= dt;
    if (sldjs < 0) {
      sldjs = 0;
      call_hook(hooks().game_won);
    }
  }
  if (sbdjs > 0) {
    sbdjs -= dt;
    if (sbdjs < 0) {
      sbdjs = 0;
      call_hook(hooks().game_lost);
    }
  }
  cooldown_fills();
  count_coins();
  launch_keys();  // the lanes themselves refuse while not playing
  if (xt::yxzt != 1) return;
  move_board();
}

void yxjmkz::cooldown_fills() {
  // Both props share jndjs: 5 seconds left fills the image fully, 2.5 fills half. Until the
  // tutorial step is done the image stays full.
  if (jncd0) jncd0->fill_amount = ydwc(YdStep::LaneBlocked) ? jndjs * 0.2f : 1.0f;
  if (!ydwc(YdStep::LaneBlocked) && tlgq) tlgq->set_active(false);
  if (jncd1) jncd1->fill_amount = ydwc(YdStep::NoMatch) ? jndjs * 0.2f : 1.0f;
  if (!ydwc(YdStep::NoMatch) && hcgq) hcgq->set_active(false);
}

void yxjmkz::count_coins() {
  JD* jd = yxsj::jd.get();
  if (xt::yxms != 1 || !jd || !jbwz || !jbwz->game_object().active_in_hierarchy() || xt::dqjb <= 0) return;
  jbwz->transform().set_local_scale(1.2f);
  // Coins move in tens while more than 10 remain, then singly: 25 goes 10, 10, then five ones,
  // over seven frames.
  const std::int64_t n = xt::dqjb > 10 ? 10 : 1;
  xt::dqjb -= n;
  jd->jb += n;
  if (xt::dqjb == 0) jbwz->transform().set_local_scale(1.0f);
  jbwz->text = std::to_string(jd->jb);
}

// ydzt selects the motion: 0 is the fast approach, 1 the slow descent, 2 the push-up. Only state 1
// tests the loss line and applies the xlbs factor.
void yxjmkz::move_board() {
  const float dt = eng::Time::delta_time();
  const float y = fkbj ? fkbj->local_position().y : 0;
  const eng::Vec2 ddl{-kLineHalf, kArrivalY}, ddr{kLineHalf, kArrivalY};
  if (ydzt == 0) {
    dy = y - kApproachSpeed * xt::xlsd * dt;
    // While this holds, state 0 cannot pass to 1, so the board keeps its approach speed.
    const bool gate = yxsj::jd && yxsj::jd->dqgk == kApproachLevel && !ydwc(YdStep::LaneBlocked);
    if (!gate && fkjc(ddl, ddr)) ydzt = 1;
  } else if (ydzt == 1) {
    dy = y - xt::xlsd * dt * xt::xlbs;
    if (!fkjc(ddl, ddr)) ydzt = 0;
    if (fkjc({-kLineHalf, kLossY}, {kLineHalf, kLossY})) call_hook(hooks().game_lost);
  } else if (ydzt == 2) {
    dy = y + kPushUpSpeed * xt::xlsd * dt;
    tldjs -= dt;
    if (tldjs < 0) {
      tldjs = 0;
      // Always back to the slow descent; if the push-up cleared the arrival line, the next frame's
      // check there returns to the approach.
      ydzt = 1;
    }
  }
  if (fkbj) fkbj->set_local_position({0, dy});
  if (xt::yxms == 1) {
    jsq -= dt;
    if (jsq <= 0) {
      jsq = 1;
      ++xt::sj;
    }
  }
}

void yxjmkz::launch_keys() {
  for (std::size_t i = 0; i < wzgzlb.size() && i < 5; ++i) {
    const bool held = eng::Input::key_held(kKeys[i]);
    if (held && !keys_[i] && wzgzlb[i]) wzgzlb[i]->fsfk();
    // Stored even when no launch followed, so a held key fires once per press.
    keys_[i] = held;
  }
}

}  // namespace game
