// GameSceneTest: the real scene loaded headless in-process, driven frame by frame — the fixture of
// every scene test. Each test starts from fresh statics, a fresh data folder, a fixed clock and seed.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/xt.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/storage.h"
#include "game/compose.h"
#include "game/reset.h"

namespace game::test {

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_state();
    eng::register_engine_components();
    compose();
    eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("quillaby_scene_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir_);
    eng::Storage::set_root(dir_.string());
    eng::Clock::set(*eng::LocalTime::parse("2026-12-23T10:00:00"));
    eng::Random::seed(1);
  }
  void TearDown() override {
    scene_.reset();
    reset_run_state();
    std::filesystem::remove_all(dir_);
  }
  // Loads the shipped scene (or another scene resource) and runs its first frame.
  void load(const std::string& path = "scene/main") {
    scene_ = std::make_unique<eng::Scene>();
    eng::SceneLoader::load_scene(*scene_, path);
    frames(1);
  }
  // Runs n frames exactly as the app does: 1/60 s of game time and clock each.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      eng::Time::tick();
      eng::Clock::advance(eng::Time::delta_time());
      scene_->update();
    }
  }
  eng::Scene& scene() { return *scene_; }

  std::unique_ptr<eng::Scene> scene_;
  std::filesystem::path dir_;
};

}  // namespace game::test
