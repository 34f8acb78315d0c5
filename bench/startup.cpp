// Headless start-up to the first frame, in-process: component registration, settings, the scene
// and its resources, the headless backend, one frame updated and drawn.
// Goals: at most 150 ms per start-up, peak resident memory at most 80 MB.
#include "app/startup.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "app/frame_loop.h"
#include "core/xt.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/sdl/backend.h"
#include "game/reset.h"

namespace {

void BM_HeadlessStartupToFirstFrame(benchmark::State& state) {
  const std::string data_dir = (std::filesystem::temp_directory_path() / "quillaby_bench_startup").string();
  app::AppOptions options =
      app::parse_options({"--headless", "--data-dir", data_dir, "--seed", "1", "--resources", QUILLABY_RESOURCE_DIR});
  for (auto _ : state) {
    eng::Resources::clear();  // each start-up reads its files afresh
    game::reset_run_state();  // and starts from fresh game statics, as a new process does
    const app::Settings settings = app::resolve_settings(options);
    app::prepare_engine(options, settings);
    std::unique_ptr<eng::Backend> backend;
    eng::Scene scene;
    eng::SceneLoader::load_scene(scene, options.scene);
    eng::BackendOptions bo;
    bo.audio = false;
    backend = eng::make_headless_backend(bo);
    app::run_frame(scene);
    backend->render(scene);
    benchmark::DoNotOptimize(scene.root().children().size());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KB on Linux
}
BENCHMARK(BM_HeadlessStartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
