// Animator: states from data, tracks applied over time, looping, unknown states, data faults.
#include "engine/animator.h"

#include "engine/data_fields.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::Vec2;

// Builds a small panel from JSON around each test's Animator data, so states run through the real
// scene loader and frame loop.
class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Has to follow the base SetUp, whose Time::reset() puts the frame length back to 1/60 s.
    eng::Time::set_delta_time(0.1f);  // round numbers
  }
  // Wraps the Animator JSON in a root object "panel" with the children "bg" and "badge", the
  // latter inactive. Faulty data makes this throw eng::DataError, with pointers that start at the
  // panel.
  GameObject& build(const std::string& animator_json) {
    return eng::SceneLoader::build(scene,
                                   R"({"name": "panel", "components": {"Animator": )" + animator_json +
                                       R"(}, "children": [{"name": "bg"}, {"name": "badge", "active": false}]})",
                                   nullptr);
  }
};

// "show" gives no length, so it ends with its last track, at 0.4 s. Tracks without a target move
// the panel itself, and the "active" track needs no "from".
constexpr const char* kShow = R"({"default": "show", "states": {
  "show": {"tracks": [
    {"prop": "alpha", "target": "bg", "from": 0, "to": 1, "start": 0, "duration": 0.4},
    {"prop": "scale", "from": 0.5, "to": 1, "start": 0.2, "duration": 0.2, "ease": "in"},
    {"prop": "x", "from": -100, "to": 0, "duration": 0.2},
    {"prop": "active", "target": "badge", "to": true, "start": 0.3}]},
  "pulse": {"length": 0.4, "loop": true, "tracks": [
    {"prop": "y", "from": 0, "to": 40, "duration": 0.4}]}}})";

// The first frame shows state time 0, so frame n shows (n - 1) * 0.1 s. At frame 4, 0.3 s in,
// alpha is 0.3 / 0.4 = 0.75. Scale is halfway through its own 0.2 s, eased to 0.25, which gives
// 0.5 + 0.5 * 0.25 = 0.625.
TEST_F(AnimatorTest, TracksFollowTheStateTime) {
  GameObject& panel = build(kShow);
  GameObject& bg = *panel.find_child("bg");
  GameObject& badge = *panel.find_child("badge");
  auto& anim = *panel.get_component<eng::Animator>();
  const struct {
    int frames;  // after this many frames of 0.1 s
    float alpha, scale, x;
    bool badge;
  } table[] = {
      {1, 0.0f, 0.5f, -100, false},                               // start plays the default: first moment applied
      {2, 0.25f, 0.5f, -50, false},                               // scale waits for its start and holds "from"
      {3, 0.5f, 0.5f, 0, false},    {4, 0.75f, 0.625f, 0, true},  // ease "in": (0.5)^2 of the way
      {5, 1.0f, 1.0f, 0, true},     {8, 1.0f, 1.0f, 0, true},     // ended: holds the last values
  };
  int done = 0;
  for (auto& row : table) {
    // Rows count frames from the start, so only the difference to the previous row is stepped.
    step(row.frames - done);
    done = row.frames;
    SCOPED_TRACE("after " + std::to_string(row.frames) + " frames");
    EXPECT_NEAR(bg.alpha(), row.alpha, 1e-4);
    EXPECT_NEAR(panel.transform().local_scale().x, row.scale, 1e-4);
    EXPECT_NEAR(panel.transform().local_position().x, row.x, 1e-4);
    EXPECT_EQ(badge.active_self(), row.badge);
  }
  EXPECT_TRUE(anim.finished());
  EXPECT_EQ(anim.current_state(), "show");
}

TEST_F(AnimatorTest, EndedStateLeavesTheObjectToTheGame) {
  GameObject& panel = build(kShow);
  // Six frames bring the state to 0.5 s, past its end at 0.4 s.
  step(6);
  panel.set_alpha(0.3f);
  panel.find_child("bg")->set_alpha(0.2f);
  step(2);
  // A track still being applied would have put this back to 1. The panel's 0.3 does not show here
  // either, as alpha() gives the object's own value.
  EXPECT_FLOAT_EQ(panel.find_child("bg")->alpha(), 0.2f);
}

TEST_F(AnimatorTest, LoopingStateWrapsAndPlayRestarts) {
  GameObject& panel = build(kShow);
  auto& anim = *panel.get_component<eng::Animator>();
  step();
  // Unlike the default state, which spends its first frame at time 0, a state played between
  // frames advances on the very next one: three frames give 0.3 s and y = 30.
  anim.play("pulse");
  EXPECT_FLOAT_EQ(panel.transform().local_position().y, 0);
  step(3);
  EXPECT_NEAR(panel.transform().local_position().y, 30, 1e-3);
  step(2);  // 0.5 s into a 0.4 s loop
  EXPECT_NEAR(anim.state_time(), 0.1f, 1e-4);
  EXPECT_NEAR(panel.transform().local_position().y, 10, 1e-3);
  EXPECT_FALSE(anim.finished());
  // Playing the state that is already running starts it over instead of being ignored.
  anim.play("pulse");
  EXPECT_FLOAT_EQ(anim.state_time(), 0);
}

TEST_F(AnimatorTest, UnknownStateWarnsAndChangesNothing) {
  GameObject& panel = build(kShow);
  auto& anim = *panel.get_component<eng::Animator>();
  step(2);
  anim.play("nope");
  EXPECT_TRUE(logged(eng::LogLevel::Warn, "no state 'nope'"));
  EXPECT_EQ(anim.current_state(), "show");
  // Two frames put "show" at 0.1 s, and the refused play neither restarts nor stops it.
  EXPECT_NEAR(anim.state_time(), 0.1f, 1e-4);
}

// The state keeps running over five frames with its target missing, so a warning per frame would
// be counted five times.
TEST_F(AnimatorTest, MissingTargetWarnsOncePerPlay) {
  GameObject& panel = build(R"({"states": {"s": {"loop": true, "length": 1, "tracks": [
      {"prop": "alpha", "target": "ghost", "from": 0, "to": 1, "duration": 1}]}}})");
  // There is no default here, so the state has to be played by hand, which works even before the
  // first frame.
  panel.get_component<eng::Animator>()->play("s");
  step(5);
  int warnings = 0;
  for (auto& [level, msg] : lines) warnings += msg.find("no object 'ghost'") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

// A bad value or an unknown key is reported at that key. A missing "from" has no key to point at,
// so the pointer stops at the track.
TEST_F(AnimatorTest, DataFaultsNameTheirPlace) {
  const struct {
    const char* json;
    const char* pointer;
  } faults[] = {
      {R"({"states": {"s": {"tracks": [{"prop": "spin", "from": 0, "to": 1}]}}})",
       "/components/Animator/states/s/tracks/0/prop"},
      {R"({"states": {"s": {"tracks": [{"prop": "x", "to": 1}]}}})", "/components/Animator/states/s/tracks/0"},
      {R"({"states": {"s": {"tracks": [{"prop": "x", "from": 0, "to": 1, "speed": 2}]}}})",
       "/components/Animator/states/s/tracks/0/speed"},
      {R"({"states": {"s": {"loop": 1}}})", "/components/Animator/states/s/loop"},
      {R"({"states": {"s": {"tracks": {}}}})", "/components/Animator/states/s/tracks"},
      {R"({"default": "t", "states": {"s": {}}})", "/components/Animator/default"},
      {R"({"states": {"s": {"tracks": [{"prop": "active", "to": 1}]}}})", "/components/Animator/states/s/tracks/0/to"},
  };
  for (auto& f : faults) {
    try {
      build(f.json);
      // Reached only when build() did not throw. The failure is not fatal, so the remaining faults
      // are still tried.
      ADD_FAILURE() << "accepted " << f.json;
    } catch (const eng::DataError& e) {
      EXPECT_EQ(e.pointer(), f.pointer) << f.json << "\n" << e.what();
    }
  }
}

}  // namespace
}  // namespace enginetest
