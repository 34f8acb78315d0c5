// TutorialTest: the shipped scene over a fresh record, with the tutorial panel reached through the
// registry and helpers to press a hint's buttons and read what it shows.
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "board/yxjmkz.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/input.h"
#include "engine/widgets.h"
#include "screens/ydjmkz.h"
#include "tests/board/play_fixture.h"

namespace game::test {

class TutorialTest : public PlayTest {
 protected:
  // A game of level n started as --play-level starts one, for a player who has met only the hint
  // that a classic start raises (the first launch, step 19): play runs and every other step is
  // pending. Past the launch cooldown.
  void play(int n) {
    load_game();
    complete_step(19);
    direct_start(n);
    yd = xt::ydjm;
    ASSERT_NE(yd, nullptr);
    frames(20);
  }
  // The shown step's hint object, or "" when the panel is closed.
  std::string showing() const {
    if (!yd->go->active_self()) return "";
    for (eng::GameObject* o : yd->go->descendants())
      if (o->parent() == yd->go && o->active_self() && o->name() != "zz" && o->name() != "ywtx") return o->name();
    return "(none)";
  }
  // Presses the button of that name inside the shown hint, as a player would.
  bool press(const std::string& button) {
    eng::GameObject* hint = nullptr;
    for (const auto& c : yd->go->children())
      if (c->active_self() && c->find_descendant(button)) hint = c.get();
    eng::GameObject* b = hint ? hint->find_descendant(button) : nullptr;
    return b && eng::Input::click(*b);
  }
  bool done(int a) const { return yxsj::jd->ydlb.at(static_cast<std::size_t>(a)).wc; }
  // The save file as it is on disk (null when there is none).
  nlohmann::json saved() const;

  ydjmkz* yd = nullptr;
};

}  // namespace game::test
