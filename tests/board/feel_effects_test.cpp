// The effect controller: an effect plays one cycle, even when its template loops, and removes
// itself once every particle system in it has stopped; and every shipped effect template does so.
#include <gtest/gtest.h>

#include <string>

#include "board/txkz.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/particle_system.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "game/compose.h"
#include "game/reset.h"

namespace game {
namespace {

class FeelEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::register_engine_components();
    compose();
    eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
    eng::Time::reset();
    yxsj::reset();
    yxsj::jzzy();
    layer_ = &scene_.create("txbj");
  }
  void TearDown() override { yxsj::reset(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      eng::Time::tick();
      scene_.update();
    }
  }
  eng::GameObject& build(const std::string& json) {
    eng::GameObject& o = eng::SceneLoader::build(scene_, json, layer_);
    o.transform().set_position({100, 200});
    return o;
  }
  int alive() const { return layer_->transform().child_count(); }

  eng::Scene scene_;
  eng::GameObject* layer_ = nullptr;
};

TEST_F(FeelEffectsTest, AnEffectThatLoopsInItsTemplateEndsAfterOneCycleAndIsDestroyed) {
  eng::GameObject& o = build(
      R"({"name": "fx", "components": {"ParticleSystem": {"looping": true, "duration": 0.5, "burst": 8,
          "lifetime": 0.3}, "txkz": {}}})");
  eng::ParticleSystem* ps = o.get_component<eng::ParticleSystem>();
  frames(1);
  EXPECT_FALSE(ps->looping);
  EXPECT_EQ(ps->stop_action, eng::ParticleSystem::StopAction::Callback);
  EXPECT_EQ(o.get_component<txkz>()->go, &o);
  // One cycle only: a second one would start at 0.5 s with another burst of 8 and keep it alive.
  std::size_t most = 0;
  for (int i = 1; i < 30; ++i) {  // through the first cycle
    ASSERT_EQ(alive(), 1) << i;
    most = std::max(most, ps->particles().size());
    frames(1);
  }
  EXPECT_EQ(most, 8u);
  frames(2);  // the cycle is over and its particles (0.3 s) long gone
  EXPECT_EQ(alive(), 0);
}

TEST_F(FeelEffectsTest, AnEffectOfSeveralSystemsLastsUntilTheLongestHasStopped) {
  build(R"({"name": "fx", "components": {"ParticleSystem": {"duration": 0.1, "lifetime": 0.1}, "txkz": {}},
            "children": [{"name": "long", "components": {"ParticleSystem": {"duration": 0.1, "lifetime": 0.6}}}]})");
  frames(30);  // 0.5 s: the short system stopped long ago
  EXPECT_EQ(alive(), 1);
  frames(20);
  EXPECT_EQ(alive(), 0);
}

TEST_F(FeelEffectsTest, AnEffectWhoseSystemWaitsToBePlayedStillPlaysAndEnds) {
  build(R"({"name": "fx", "components": {"ParticleSystem": {"play_on_start": false, "lifetime": 0.2}, "txkz": {}}})");
  frames(1);
  ASSERT_EQ(alive(), 1);
  EXPECT_FALSE(layer_->children()[0]->get_component<eng::ParticleSystem>()->particles().empty());
  frames(80);
  EXPECT_EQ(alive(), 0);
}

// Every effect the board spawns: a template with the controller that is gone within two seconds.
class FeelShippedEffectTest : public FeelEffectsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FeelShippedEffectTest, PlaysOnceAndRemovesItself) {
  const auto t = yxsj::yzwt.find(GetParam());
  ASSERT_NE(t, yxsj::yzwt.end()) << GetParam();
  eng::GameObject& o = eng::SceneLoader::instantiate(scene_, *t->second, layer_);
  EXPECT_NE(o.get_component<txkz>(), nullptr);
  EXPECT_FALSE(o.get_components_in_children<eng::ParticleSystem>().empty());
  frames(2);
  EXPECT_EQ(alive(), 1);
  frames(120);
  EXPECT_EQ(alive(), 0);
}

INSTANTIATE_TEST_SUITE_P(Effects, FeelShippedEffectTest,
                         ::testing::Values("pstx", "sdjctx", "hcbztx", "wjtx", "zdbztx", "hdzstx", "hdjbtx", "bdtx",
                                           "xltx"));

TEST_F(FeelEffectsTest, TheMergeShotGlowKeepsGoingWithItsCell) {
  // "hctx" rides on a launched merge-prop shot and is destroyed with that cell, so it loops.
  const auto t = yxsj::yzwt.find("hctx");
  ASSERT_NE(t, yxsj::yzwt.end());
  eng::GameObject& o = eng::SceneLoader::instantiate(scene_, *t->second, layer_);
  EXPECT_EQ(o.get_component<txkz>(), nullptr);
  frames(240);
  ASSERT_EQ(alive(), 1);
  EXPECT_FALSE(o.get_component<eng::ParticleSystem>()->particles().empty());
}

}  // namespace
}  // namespace game
