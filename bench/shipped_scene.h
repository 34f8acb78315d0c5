// ShippedScene: the shipped scene loaded headless over a scratch data folder, past its first frame
// with the resources loaded — the fixture of the benchmarks that run the real game.
// MenuScene: the same with a player past the agreement and the tutorial standing on the main menu
// (the sign-in no longer pops up by itself), for the screens around the menu.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/storage.h"
#include "game/compose.h"
#include "game/reset.h"
#include "screens/xyjmkz.h"

namespace bench {

struct ShippedScene {
  std::filesystem::path dir;
  std::unique_ptr<eng::Scene> scene;

  // name: the scratch data folder's, unique to the benchmark program.
  explicit ShippedScene(const std::string& name)
      : dir(std::filesystem::temp_directory_path() / ("quillaby_bench_" + name)) {
    eng::Log::set_level(eng::LogLevel::Error);
    std::filesystem::remove_all(dir);
    eng::Storage::set_root(dir.string());
    eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
    eng::register_engine_components();
    game::compose();
    game::reset_run_state();
    eng::Clock::set(*eng::LocalTime::parse("2026-12-23T10:00:00"));
    eng::Random::seed(1);
    scene = std::make_unique<eng::Scene>();
    eng::SceneLoader::load_scene(*scene, "scene/main");
    frame();
    game::yxsj::jzzy();
  }
  ~ShippedScene() {
    scene.reset();
    game::reset_run_state();
    std::filesystem::remove_all(dir);
  }
  ShippedScene(const ShippedScene&) = delete;
  ShippedScene& operator=(const ShippedScene&) = delete;

  // One frame of logic as the app runs it (no drawing).
  void frame() {
    eng::Time::tick();
    scene->update();
  }
};

struct MenuScene : ShippedScene {
  explicit MenuScene(const std::string& name) : ShippedScene(name) {
    for (game::YD& y : game::yxsj::jd->ydlb) y.wc = true;
    game::xt::xyjm->gb();
    game::xt::qdts = false;
    game::xt::zjmxs();
    frame();
  }
};

}  // namespace bench
