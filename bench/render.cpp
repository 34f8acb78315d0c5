// One frame of a busy screen — 150 colour-modulated sprites and 40 texts already in the text
// cache — at the default window size of 540 × 960, through SDL's accelerated renderer on the
// offscreen video driver (software when no accelerated one can be made; the label says which).
// "Finished" also waits until the GL driver has really drawn it (glFinish), since presenting may
// return before llvmpipe is done. For comparison, the same frame on the headless software
// renderer at 1080 × 1920.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/resource_index.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sdl/backend.h"
#include "engine/widgets.h"

namespace {

// A 64 × 64 white tile with a soft border, written once into a temporary resource folder.
std::string make_resources() {
  const auto dir = std::filesystem::temp_directory_path() / "quillaby-bench-render";
  std::filesystem::create_directories(dir / "tex");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool rim = x < 4 || y < 4 || x >= 60 || y >= 60;
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = rim ? 0x80ffffffu : 0xffffffffu;
    }
  IMG_SavePNG(s, (dir / "tex" / "tile.png").string().c_str());
  SDL_FreeSurface(s);
  eng::write_resource_index(dir.string());
  return dir.string();
}

void build_scene(eng::Scene& scene) {
  auto& cam = scene.create("camera");
  cam.set_tag("MainCamera");
  cam.add_component<eng::Camera>().background = {0.1f, 0.1f, 0.15f, 1};
  const eng::Sprite* tile = eng::Resources::sprite("tex/tile");
  for (int i = 0; i < 150; ++i) {
    auto& o = scene.create("block" + std::to_string(i));
    o.transform().set_local_position(
        {-480.0f + 96.0f * static_cast<float>(i % 11), 860.0f - 120.0f * static_cast<float>(i / 11)});
    o.transform().set_size({90, 90});
    auto& img = o.add_component<eng::Image>();
    img.sprite = tile;
    img.color = {0.3f + 0.004f * static_cast<float>(i), 0.8f - 0.003f * static_cast<float>(i), 0.5f, 1};
  }
  for (int i = 0; i < 40; ++i) {
    auto& o = scene.create("label" + std::to_string(i));
    o.transform().set_local_position(
        {-270.0f + 540.0f * static_cast<float>(i % 2), 900.0f - 45.0f * static_cast<float>(i)});
    o.transform().set_size({500, 60});
    auto& t = o.add_component<eng::Text>();
    t.text = "第 " + std::to_string(i + 1) + " 关 · 得分 " + std::to_string(1024 * (i + 1));
    t.font_size = 36;
    t.color = {1, 0.9f, 0.6f, 1};
  }
}

enum class Kind { Window, WindowFinished, Headless };

void run(benchmark::State& state, Kind kind) {
  const bool window = kind != Kind::Headless;
  eng::Resources::set_root(make_resources());
  setenv("SDL_VIDEODRIVER", "offscreen", 0);  // a caller's choice wins
  eng::BackendOptions options;
  options.audio = false;
  options.vsync = false;
  std::unique_ptr<eng::Backend> backend;
  try {
    backend = window ? eng::make_window_backend(options) : eng::make_headless_backend(options);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  {
    eng::Scene scene;
    build_scene(scene);
    backend->render(scene);  // warm: sprite texture loaded, texts in the cache
    using Finish = void (*)();
    Finish finish = nullptr;
    if (kind == Kind::WindowFinished && SDL_GL_GetCurrentContext())
      finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    for (auto _ : state) {
      backend->render(scene);
      if (finish) finish();
    }
    state.SetLabel(backend->renderer_name() + (kind == Kind::WindowFinished && !finish ? " (no GL to finish)" : ""));
  }
  backend.reset();
  eng::Resources::clear();
}

void BM_WindowFrame(benchmark::State& state) {
  run(state, Kind::Window);
}
void BM_WindowFrameFinished(benchmark::State& state) {
  run(state, Kind::WindowFinished);
}
void BM_HeadlessFrame(benchmark::State& state) {
  run(state, Kind::Headless);
}

}  // namespace

BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameFinished)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);
