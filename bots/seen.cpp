/*
 * Builds a Seen snapshot by reading the live board, the preview blocks and the global game state,
 * without changing them. look() walks the board's cells, drops those off screen, and turns
 * positions into lattice columns and rows. The Seen methods then work on the copied blocks alone.
 */
#include "bots/seen.h"

#include <cmath>
#include <limits>

#include "board/fk.h"
#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "board/wzgzkz.h"
#include "board/yxjmkz.h"
#include "core/jd.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace bots {
namespace {

using game::yxjmkz;

constexpr float kScreenHalfHeight = 960;  // the reference screen is 1920 units tall
constexpr float kHalfBlock = 90;          // a block shows while any of it is on screen

// Inverts x = kColumnX0 + col * kColumnPitch, rounding to the nearest column, so a block between
// two columns still gets one. The result may lie outside the lanes.
int lattice_col(float x) {
  return static_cast<int>(std::lround((x - yxjmkz::kColumnX0) / yxjmkz::kColumnPitch));
}
int lattice_row(float local_y) {
  return static_cast<int>(std::lround((local_y - yxjmkz::kRowY0) / yxjmkz::kRowPitch));
}

// A cell of another kind, or one without block data, gets number 1 and no badges.
Spot spot_of(const game::fkgzkz& c) {
  Spot s;
  const game::FK* f = c.fk ? c.fk->gzfk.get() : nullptr;
  if (c.lx != 1 || !f) {
    s.fs = 1;
    return s;
  }
  s.fs = f->fs;
  s.lock = f->sd;
  s.diamond = f->zs;
  s.coin = f->jb;
  s.freeze = f->bd;
  s.speed = f->xl;
  s.bomb = f->zd;
  s.fresh = c.xhc;
  return s;
}

bool overlay_on(const eng::Animator* a) {
  return a && a->game_object().active_in_hierarchy() && a->current_state() == "cx";
}

}  // namespace

float Seen::lowest_resting_y() const {
  float low = std::numeric_limits<float>::max();
  for (const SeenBlock& b : blocks)
    if (b.resting && b.y < low) low = b.y;
  return low;
}

Lattice Seen::lattice() const {
  Lattice l;
  // The range test comes before put because col and row are rounded from positions and can fall
  // outside the lattice.
  for (const SeenBlock& b : blocks)
    if (b.resting && b.col >= 0 && b.col < kLanes && b.row >= kLowRow && b.row <= kHighRow) l.put(b.col, b.row, b.spot);
  return l;
}

Seen look() {
  Seen s;
  yxjmkz* yx = game::xt::yxjm;
  // Without a board the caller gets the defaults: no blocks, next 0 and settled true.
  if (!yx || !yx->fkbj) return s;
  s.board_y = yx->fkbj->local_position().y;
  for (game::fkgzkz* c : yx->cells()) {
    if (!c->mtr || c->lx == 0) continue;
    const eng::Vec2 p = c->mtr->position();
    // Drops a block whose centre is more than 960 + 90 = 1050 units from the middle of the screen.
    if (std::fabs(p.y) > kScreenHalfHeight + kHalfBlock) continue;
    SeenBlock b;
    b.col = lattice_col(p.x);
    b.row = lattice_row(c->mtr->local_position().y);  // cells are children of the board
    b.y = p.y;
    b.spot = spot_of(*c);
    b.resting = c->zt == 0;
    if (b.spot.bomb) {
      // No null check is needed: spot_of sets bomb only after finding gzfk.
      b.bomb_seconds = c->fk->gzfk->zddjs;
      // Zero or less stands for no bomb yet, so the first one sets the value and later ones only
      // lower it.
      if (s.bomb_seconds <= 0 || b.bomb_seconds < s.bomb_seconds) s.bomb_seconds = b.bomb_seconds;
    }
    if (!b.resting && (c->lx == 1 || c->zt == 1)) s.settled = false;
    s.blocks.push_back(b);
  }
  if (yx->fk0 && yx->fk0->gzfk) {
    s.next = yx->fk0->gzfk->fs;
    s.shot_armed = yx->fk0->gzfk->hc;
  }
  if (yx->fk1 && yx->fk1->gzfk) s.after = yx->fk1->gzfk->fs;
  for (std::size_t i = 0; i < yx->wzgzlb.size() && i < s.blocked.size(); ++i) s.blocked[i] = yx->wzgzlb[i]->zt == 1;
  s.endless = game::xt::yxms == 1;
  s.score = game::xt::dqfs;
  s.diamonds = game::xt::dqzs;
  // In endless play both targets keep their default of 0.
  if (!s.endless) {
    s.target = static_cast<int>(game::yxsj::dqgk.fstj);
    s.diamond_target = game::yxsj::dqgk.zstj;
  }
  if (const game::JD* jd = game::yxsj::jd.get()) {
    s.pushups = jd->tl;
    s.merges = jd->hc;
  }
  s.props_ready = yx->jncd0 && yx->jncd0->fill_amount <= 0;
  s.frozen = overlay_on(yx->bdcjtx);
  s.fast = overlay_on(yx->xlcjtx);
  return s;
}

}  // namespace bots
