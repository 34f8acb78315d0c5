// Window pacing: fixed updates whatever the display rate, a capped backlog, nothing owed after a pause.
#include "app/fixed_step.h"

#include <gtest/gtest.h>

namespace {

using ms = std::chrono::milliseconds;

TEST(FixedStep, UpdatesFollowRealTimeAtAnyDisplayRate) {
  struct Case {
    int frame_ms;  // time between drawings
    int frames;
    int updates;  // fixed 10 ms updates owed in all
  };
  const Case cases[] = {
      {10, 100, 100},  // display as fast as the game
      {4, 250, 100},   // faster display: some drawings run no update
      {30, 33, 99},    // slower display: three updates per drawing
      {50, 20, 100},   // five per drawing: still within the cap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame_ms);
    app::FixedStep pacing(ms(10), 5);
    int total = 0;
    for (int i = 0; i < c.frames; ++i) total += pacing.due(ms(c.frame_ms));
    EXPECT_EQ(total, c.updates);
  }
}

TEST(FixedStep, ALongStallRunsAtMostTheCapThenDropsTheRest) {
  app::FixedStep pacing(ms(10), 5);
  EXPECT_EQ(pacing.due(ms(4)), 0);
  EXPECT_EQ(pacing.until_next(), ms(6));
  EXPECT_EQ(pacing.due(ms(2000)), 5);  // a 2 s hitch
  EXPECT_EQ(pacing.due(ms(10)), 1);    // back to normal at once, no catching up
  pacing.due(ms(7));
  pacing.reset();  // the app comes back from the background
  EXPECT_EQ(pacing.due(ms(7)), 0);
}

}  // namespace
