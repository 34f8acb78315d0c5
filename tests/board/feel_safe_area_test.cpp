// The safe-area fitter: the element sits at y -180 when the safe area is the whole screen height
// and at -230 when it is shorter (a notch), checked at start and on a later call.
#include <gtest/gtest.h>

#include "board/qpkz.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace game {
namespace {

struct SafeCase {
  eng::Rect safe;
  float y;
};

// A phone screen of 1080 × 2340 pixels for the test; the screen as it was afterwards.
class PhoneScreen {
 public:
  PhoneScreen() { eng::Screen::set_size(1080, 2340); }
  ~PhoneScreen() {
    eng::Screen::set_size(w_, h_);
    eng::Screen::set_safe_area(safe_);
  }

 private:
  int w_ = eng::Screen::width(), h_ = eng::Screen::height();
  eng::Rect safe_ = eng::Screen::safe_area();
};

class FeelSafeAreaTest : public ::testing::TestWithParam<SafeCase> {
 protected:
  PhoneScreen phone_;
};

TEST_P(FeelSafeAreaTest, PlacesTheElementByTheSafeAreaHeight) {
  eng::Screen::set_safe_area(GetParam().safe);
  eng::Scene scene;
  eng::GameObject& top = scene.create("dingbu");
  top.transform().set_local_position({55, 400});
  qpkz& fit = top.add_component<qpkz>();
  scene.update();  // it fits itself when it starts
  EXPECT_EQ(fit.mrtr, &top.transform());
  EXPECT_EQ(fit.aqgd, GetParam().safe.h);
  EXPECT_EQ(fit.pmgd, 2340);
  EXPECT_EQ(top.transform().local_position(), (eng::Vec2{0, GetParam().y}));
}

INSTANTIATE_TEST_SUITE_P(Cases, FeelSafeAreaTest,
                         ::testing::Values(SafeCase{{0, 0, 1080, 2340}, -180},     // the whole height
                                           SafeCase{{0, 0, 1080, 2260}, -230},     // a notch at the top
                                           SafeCase{{0, 80, 1080, 2180}, -230},    // and rounded corners
                                           SafeCase{{40, 0, 1000, 2340}, -180}));  // narrower only: full height

TEST(FeelSafeArea, ALaterCallFollowsAChangedSafeArea) {
  PhoneScreen phone;
  eng::Scene scene;
  eng::GameObject& top = scene.create("dingbu");
  qpkz& fit = top.add_component<qpkz>();
  eng::Screen::set_safe_area({0, 0, 1080, 2340});
  fit.qpsp();
  EXPECT_EQ(top.transform().local_position().y, -180);
  eng::Screen::set_safe_area({0, 0, 1080, 2200});
  fit.qpsp();
  EXPECT_EQ(top.transform().local_position().y, -230);
}

}  // namespace
}  // namespace game
