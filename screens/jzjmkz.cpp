/*
 * Runs the loading screen as a state machine on jzzt, which xs sets to 1 and the routine raises to
 * 3, so update closes only when the loading and the minimum time are both done.
 */
#include "screens/jzjmkz.h"

#include <algorithm>

#include "ads/ggxt.h"
#include "core/hooks.h"
#include "core/screen_panel.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/widgets.h"
#include "screens/syjmkz.h"

namespace game {

void jzjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  jzjdt = eng::Binder(*go, "jzjm").component_named<eng::Image>("jzjdt");
}

void jzjmkz::xs() {
  eng::Application::set_target_frame_rate(60);
  jzzt = 1;
  // The minimum time counts from this showing.
  jzdjs = 0;
  if (jzjdt) jzjdt->fill_amount = 0;
  show_screen(*go);
}

void jzjmkz::gb() {
  hide_screen(*go);
}

void jzjmkz::update() {
  if (!jzjdt) return;
  if (jzzt == 1) {
    // Leaving state 1 first keeps later frames from starting the routine again.
    jzzt = 2;
    start_routine(jzzy());
  }
  jzdjs += eng::Time::delta_time();
  // The fill equals the elapsed seconds, 0.4 at 0.4 s, and the clamp holds it at 1 after one
  // second.
  if (jzdjs <= kBarSeconds) jzjdt->fill_amount = std::clamp(jzdjs, 0.0f, 1.0f);
  if (jzdjs >= kMinSeconds && jzzt == 3) {
    stop_routines();
    gb();
    if (xt::gg) xt::gg->kpggcsjs();
    xt::jzjs();
  }
}

eng::Routine jzjmkz::jzzy() {
  if (xt::syjm && yxsj::jd) xt::syjm->yxkg(yxsj::jd->sykg);
  yxsj::jzzy();
  co_await eng::next_frame();
  call_hook(hooks().server_check_id);  // the player's record on the score server: create or restore
  co_await eng::next_frame();
  jzzt = 3;
}

}  // namespace game
