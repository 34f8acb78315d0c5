// quillaby: flags and settings, the backend (a window or headless), the scene, then either the
// frame loop or the driver.
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/frame_loop.h"
#include "app/options.h"
#include "app/resource_root.h"
#include "app/settings.h"
#include "app/snapshot.h"
#include "app/startup.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/sdl/backend.h"

namespace {

// Bad flags, settings or data: the run cannot start as asked.
constexpr int kUsageFault = 2;
// The platform cannot give us a window or a renderer.
constexpr int kPlatformFault = 1;

int fail(int code, const std::string& line) {
  std::cerr << "quillaby: " << line << std::endl;
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    app::options() = app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const app::UsageError& e) {
    return fail(kUsageFault, e.what());
  }
  const app::AppOptions& opts = app::options();
  if (opts.help) {
    std::cout << app::usage_text();
    return 0;
  }
  try {
    app::settings() = app::resolve_settings(opts);
    app::settings().resources_dir = app::find_resource_root(app::settings(), app::executable_dir());
  } catch (const std::runtime_error& e) {  // SettingsError, ResourceRootError
    return fail(kUsageFault, e.what());
  }
  const app::Settings& settings = app::settings();

  app::prepare_engine(opts, settings);
  app::register_game_sections();
  std::unique_ptr<eng::Backend> backend;  // declared first: it outlives the scene it draws
  auto scene = std::make_unique<eng::Scene>();
  try {
    eng::SceneLoader::load_scene(*scene, opts.scene);
  } catch (const std::exception& e) {
    return fail(kUsageFault, e.what());
  }

  eng::BackendOptions bo;
  bo.window_width = settings.window_width;
  bo.window_height = settings.window_height;
  bo.font_file = settings.font_file;
  bo.font_index = settings.font_face;
  bo.audio = settings.audio && !opts.headless;
  try {
    backend = opts.headless ? eng::make_headless_backend(bo) : eng::make_window_backend(bo);
  } catch (const std::exception& e) {
    return fail(kPlatformFault, e.what());
  }

#ifdef __EMSCRIPTEN__
  app::run_browser(std::move(scene), std::move(backend));
#else
  if (opts.drive) {
    // With a window each driven frame is also shown, so scripts can be watched (and the window's
    // own pictures taken) while they play.
    eng::Scene& s = *scene;
    app::Driver driver(s, *backend, [&s, &backend] {
      app::run_frame(s);
      if (!backend->headless()) {
        backend->poll_events(s);
        backend->render(s);
      }
    });
    driver.run(std::cin, std::cout);
  } else if (opts.headless) {
    app::run_headless(*scene, *backend);
  } else {
    app::run_window(*scene, *backend);
  }
#endif
  return 0;
}
