// A session across midnight: the first save of the new day runs the day start. When that save was
// asked for during a frame (a video's reward, a merge), it runs after the screens were refreshed,
// and the open screens must still show the new day.
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "tests/screens/menu_scene.h"

namespace game::test {
namespace {

// Asks for the global refresh from inside a frame, once.
class RefreshInFrame : public eng::Component {
 public:
  bool done = false;
  void update() override {
    if (done) return;
    done = true;
    xt::sjgx();
  }
};

class MidnightTest : public VeteranMenuTest {};

TEST_F(MidnightTest, AFrameSavePastMidnightShowsTheNewDayOnTheOpenShop) {
  jd->splb[0].cs = 0;  // today's video hearts are sold out
  xt::show("sdjm");
  ASSERT_EQ(text_in("sdjm", "sdgz0/ggztwz"), "今日已售完");

  eng::Clock::set(*eng::LocalTime::parse("2026-12-24T00:00:05"));
  scene().root().add_component<RefreshInFrame>();
  frames(1);
  EXPECT_EQ(jd->splb[0].cs, 10);  // the day start restored the count
  EXPECT_EQ(text_in("sdjm", "sdgz0/ggztwz"), "观看次数:10");
}

}  // namespace
}  // namespace game::test
