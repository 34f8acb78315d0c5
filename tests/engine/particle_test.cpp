// ParticleSystem: emission, motion, stopping and the stop actions.
#include "engine/data_fields.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::ParticleSystem;
using eng::Vec2;

// Effects are built from JSON, so the tests cover the field parsing along with the running system.
// Expected counts and positions rest on the frame time of 0.1 s set here: step(5) is half a
// second.
class ParticleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::Time::set_delta_time(0.1f);
  }
  // fields is a whole JSON object, braces included, placed into the description as the component's
  // value.
  ParticleSystem& effect(const std::string& fields, Vec2 at = {}) {
    GameObject& o =
        eng::SceneLoader::build(scene, R"({"name": "fx", "components": {"ParticleSystem": )" + fields + "}}", nullptr);
    // The position is set before the first step, when the effect starts, so the starting burst
    // already comes from there.
    o.transform().set_position(at);
    return *o.get_component<ParticleSystem>();
  }
};

// Equal speed bounds and no spread take the chance out of the motion. In the first update gravity
// changes the velocity before the particle moves: -100 * 0.1 gives -10, and -10 * 0.1 takes y from
// 40 to 39. Moving first would leave y at 40.
TEST_F(ParticleTest, BurstAtStartFromTheWorldPositionThenFliesAndFalls) {
  auto& ps = effect(R"({"burst": 5, "lifetime": 0.5, "speed": [100, 100], "direction": 0, "spread": 0,
                        "gravity": -100})",
                    {30, 40});
  EXPECT_FALSE(ps.is_playing());
  step();  // start: plays (burst at the position), then the first update moves them
  ASSERT_EQ(ps.particles().size(), 5u);
  for (auto& p : ps.particles()) {
    EXPECT_NEAR(p.pos.x, 40, 1e-3);  // 100 units/s to the right for 0.1 s
    EXPECT_NEAR(p.pos.y, 39, 1e-3);  // gravity: -10 units/s after 0.1 s
  }
  step(4);
  EXPECT_TRUE(ps.particles().empty());  // lifetime 0.5 s
}

TEST_F(ParticleTest, RateEmitsWhileTheCycleLasts) {
  // The lifetime of 10 s outlasts the one second run, so no particle expires and the size counts
  // everything emitted.
  auto& ps = effect(R"({"burst": 0, "rate": 20, "duration": 0.5, "lifetime": 10})");
  step(10);
  EXPECT_EQ(ps.particles().size(), 10u);  // 20 per second for half a second
  EXPECT_FALSE(ps.is_emitting());
  EXPECT_TRUE(ps.is_playing());  // particles still alive
}

TEST_F(ParticleTest, StoppedCallbackComesOncePerPlay) {
  auto& ps = effect(R"({"burst": 3, "duration": 0.2, "lifetime": 0.3, "stop_action": "callback"})");
  int stopped = 0;
  ps.on_stopped = [&] { ++stopped; };
  // One second is well past the last possible end, 0.2 + 0.3 s, so a callback repeated on idle
  // frames would show up in the count.
  step(10);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(ps.is_playing());
  ps.play();
  EXPECT_TRUE(ps.is_playing());
  step(10);
  EXPECT_EQ(stopped, 2);
}

TEST_F(ParticleTest, LoopingEffectEndsOnlyWhenStopped) {
  auto& ps = effect(R"({"burst": 2, "duration": 0.3, "looping": true, "lifetime": 0.25, "stop_action": "callback"})");
  int stopped = 0;
  ps.on_stopped = [&] { ++stopped; };
  // Three seconds are ten cycles of 0.3 s, and none of their ends may count as a stop.
  step(30);
  EXPECT_EQ(stopped, 0);
  EXPECT_TRUE(ps.is_emitting());
  ps.stop();
  step();
  EXPECT_TRUE(ps.is_playing());  // live particles fade out first
  // No particle lives longer than 0.25 s, so these steps outlast the ones left at the stop.
  step(5);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(ps.is_playing());
  step(5);
  EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleTest, StopWithClearEndsAtTheNextUpdate) {
  auto& ps = effect(R"({"burst": 50, "lifetime": 5, "stop_action": "callback"})");
  int stopped = 0;
  ps.on_stopped = [&] { ++stopped; };
  step();
  // Without the clear, particles with a lifetime of 5 s would hold back the callback far beyond
  // the single step below.
  ps.stop(true);
  EXPECT_TRUE(ps.particles().empty());
  step();
  EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleTest, DestroyActionRemovesTheObject) {
  auto& ps = effect(R"({"burst": 1, "duration": 0.1, "lifetime": 0.1, "stop_action": "destroy"})");
  GameObject* fx = &ps.game_object();
  step(5);
  EXPECT_TRUE(fx->destroyed() || scene.all_objects().empty());
  EXPECT_TRUE(scene.all_objects().empty());
}

TEST_F(ParticleTest, NotPlayedOnStartWaitsForPlay) {
  auto& ps = effect(R"({"play_on_start": false, "burst": 4})");
  step(3);
  EXPECT_TRUE(ps.particles().empty());
  ps.play();
  // No step comes between play() and this check: the burst is emitted inside the call.
  EXPECT_EQ(ps.particles().size(), 4u);
}

// The same seed must give the same next number whether or not an effect ran in between. A single
// draw from the game's source by the emitter would shift the sequence.
TEST_F(ParticleTest, LeavesTheGameRandomSourceAlone) {
  eng::Random::seed(99);
  const auto expected = eng::Random::next_u64();
  eng::Random::seed(99);
  effect(R"({"burst": 30, "rate": 100})");
  step(5);
  EXPECT_EQ(eng::Random::next_u64(), expected);
}

TEST_F(ParticleTest, DataFaultsNameTheirPlace) {
  const struct {
    const char* json;
    const char* field;
  } faults[] = {{R"({"stop_action": "explode"})", "stop_action"},
                {R"({"speed": [5, 1]})", "speed"},
                {R"({"lifetime": 0})", "lifetime"},
                {R"({"burst": 1.5})", "burst"},
                {R"({"sprite": "fx/none-such"})", "sprite"}};
  for (auto& f : faults) {
    try {
      effect(f.json);
      // ADD_FAILURE does not leave the test, so the remaining rows are still tried.
      ADD_FAILURE() << "accepted " << f.json;
    } catch (const eng::DataError& e) {
      EXPECT_EQ(e.pointer(), std::string("/components/ParticleSystem/") + f.field) << e.what();
    }
  }
}

}  // namespace
}  // namespace enginetest
