// Routines: first run at once, one resume per frame after update, waits in frames, stopping.
#include <stdexcept>

#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::Routine;

using RoutineTest = EngineTest;

// The routine holds a reference to the log across its suspensions, so the caller's vector must
// outlive it.
Routine count_frames(std::vector<std::string>& log) {
  log.push_back("r0");
  co_await eng::next_frame();
  log.push_back("r1");
  co_await eng::next_frame();
  log.push_back("r2");
}

TEST_F(RoutineTest, RunsAtOnceThenResumesOncePerFrameAfterUpdate) {
  std::vector<std::string> log;
  auto& h = make("a").add_component<Hook>();
  h.on_update = [&] { log.push_back("u"); };
  h.start_routine(count_frames(log));
  EXPECT_EQ(log, (std::vector<std::string>{"r0"}));
  step(3);
  // The first two frames resume the routine after the update; the second resume runs it to its
  // end, so the third frame adds only "u".
  EXPECT_EQ(log, (std::vector<std::string>{"r0", "u", "r1", "u", "r2", "u"}));
  EXPECT_FALSE(h.has_routines());
}

Routine wait_then(float seconds, std::uint64_t& resumed_at) {
  co_await eng::wait_seconds(seconds);
  resumed_at = eng::Time::frame();
}

// Waits are counted in frames of 1/60 s and rounded up: 0.01 s is 0.6 of a frame and takes one. A
// wait of exactly 1/60 s must not slip to two through float error.
TEST_F(RoutineTest, WaitSecondsLastsWholeFrames) {
  const struct {
    float seconds;
    std::uint64_t frames;
  } cases[] = {{1.0f, 60}, {0.5f, 30}, {1.0f / 60, 1}, {0.01f, 1}, {2.5f, 150}};
  for (auto& k : cases) {
    // Restarting the frame count makes the recorded frame number equal to the length of the wait.
    eng::Time::reset();
    auto& h = make("w").add_component<Hook>();
    std::uint64_t at = 0;
    h.start_routine(wait_then(k.seconds, at));
    // Two spare frames let a late resume still record its number, so a failure shows how late it
    // was.
    step(static_cast<int>(k.frames) + 2);
    EXPECT_EQ(at, k.frames) << k.seconds << " s";
  }
}

Routine forever(int& steps) {
  for (;;) {
    ++steps;
    co_await eng::next_frame();
  }
}

TEST_F(RoutineTest, DeactivatingStopsAndReactivatingDoesNotRestart) {
  GameObject& p = make("p");
  auto& h = make("c", &p).add_component<Hook>();
  int steps = 0;
  h.start_routine(forever(steps));
  step(2);
  // One step ran at the start and one in each of the two frames.
  EXPECT_EQ(steps, 3);
  // Switching off the parent is enough: the child's routine is dropped, not paused, so nothing is
  // left to resume later.
  p.set_active(false);
  EXPECT_FALSE(h.has_routines());
  p.set_active(true);
  step(2);
  EXPECT_EQ(steps, 3);
}

Routine hide_own_object(GameObject& self, int& after) {
  co_await eng::next_frame();
  self.set_active(false);
  ++after;  // the rest of this step still runs; the routine ends at its next suspension
  co_await eng::next_frame();
  ++after;
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsCleanly) {
  GameObject& a = make("a");
  auto& h = a.add_component<Hook>();
  int after = 0;
  h.start_routine(hide_own_object(a, after));
  step();
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(h.has_routines());
  a.set_active(true);
  step(3);
  EXPECT_EQ(after, 1);
}

// The routine is in mid-step when its owner is destroyed, so its own frame has to last until the
// next suspension.
Routine destroy_own_object(eng::Scene& scene, GameObject& self) {
  co_await eng::next_frame();
  scene.destroy(self);
  co_await eng::next_frame();
  ADD_FAILURE() << "resumed after its object was destroyed";
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnObjectEndsCleanly) {
  GameObject& a = make("a");
  a.add_component<Hook>().start_routine(destroy_own_object(scene, a));
  step(3);
  EXPECT_TRUE(scene.all_objects().empty());
}

// The throw comes after a suspension, so it surfaces in a later frame and not inside
// start_routine.
Routine fail_later() {
  co_await eng::next_frame();
  throw std::runtime_error("routine broke");
}

Routine child(int& n) {
  ++n;
  co_await eng::next_frame();
  ++n;
  co_await eng::next_frame();
  ++n;
}

Routine parent_of(Routine inner, int& n, bool& caught) {
  co_await std::move(inner);
  n *= 10;
  try {
    co_await fail_later();
  } catch (const std::runtime_error&) {
    caught = true;
  }
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndAndPassesFailuresUp) {
  auto& h = make("a").add_component<Hook>();
  int n = 0;
  bool caught = false;
  h.start_routine(parent_of(child(n), n, caught));
  EXPECT_EQ(n, 1);
  step(2);
  // The child counts to 2 and then 3. The parent continues in the same frame as the child's end,
  // giving 3 * 10 = 30; a lost frame would leave 3 here.
  EXPECT_EQ(n, 30);
  step(2);
  EXPECT_TRUE(caught);
  EXPECT_FALSE(h.has_routines());
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndOthersGoOn) {
  auto& h = make("a").add_component<Hook>();
  int steps = 0;
  h.start_routine(fail_later());
  h.start_routine(forever(steps));
  step(3);
  EXPECT_TRUE(logged(eng::LogLevel::Error, "routine of a: routine broke"));
  // One step at the start plus three frames. The failing routine belongs to the same component and
  // was started first, so its end must not disturb its neighbour.
  EXPECT_EQ(steps, 4);
  EXPECT_TRUE(h.has_routines());
}

TEST_F(RoutineTest, DisabledComponentKeepsItsRoutinesGoing) {
  auto& h = make("a").add_component<Hook>();
  int steps = 0;
  h.start_routine(forever(steps));
  // Unlike deactivating the object, disabling the component leaves its routines alone.
  h.set_enabled(false);
  step(2);
  EXPECT_EQ(steps, 3);
}

}  // namespace
}  // namespace enginetest
