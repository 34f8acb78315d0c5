/*
 * Calls one reset function per owner of static state; a newly added static must be cleared through
 * one of them.
 */
#include "game/reset.h"

#include "ads/sdkkz.h"
#include "board/sxjkz.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/input.h"

namespace game {

void reset_run_state() {
  eng::Time::reset();
  eng::reset_platform_state();
  xt::reset();
  yxsj::reset();
  sxjkz::reset();
  sdkkz::reset_settings();
}

}  // namespace game
