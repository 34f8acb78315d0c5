// The game screen's top row follows the device's safe area: under a notch it moves down 50 units.
#include <gtest/gtest.h>

#include "board/yxjmkz.h"
#include "engine/input.h"
#include "tests/support/game_scene.h"

namespace game::test {
namespace {

class TopRowTest : public GameSceneTest {
 protected:
  // The game screen shown for one frame, as a game starts it: the fitter runs when it first shows.
  float pause_button_y() {
    xt::yxjm->xs();
    frames(1);
    for (eng::GameObject* o : scene().all_objects())
      if (o->name() == "ztkg" && o->parent() && o->parent()->name() == "dbyq") return o->transform().position().y;
    ADD_FAILURE() << "no pause button in the top row";
    return 0;
  }
};

TEST_F(TopRowTest, SitsUnderTheTopEdgeAndMovesDownUnderANotch) {
  eng::Screen::set_size(1080, 2340);
  eng::Screen::set_safe_area({0, 0, 1080, 2340});
  load();
  EXPECT_FLOAT_EQ(pause_button_y(), 865);
  scene_.reset();
  reset_run_state();  // a second start, as a new run makes it: the screen is reported anew
  eng::Screen::set_size(1080, 2340);
  eng::Screen::set_safe_area({0, 0, 1080, 2250});  // a notch takes 90 pixels off the top
  load();
  EXPECT_FLOAT_EQ(pause_button_y(), 815);
}

}  // namespace
}  // namespace game::test
