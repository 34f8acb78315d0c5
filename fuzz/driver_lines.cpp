// The driver's command lines over a small scene (buttons, a toggle, a text, a hidden branch):
// any line is answered with exactly one JSON object line carrying "ok", or with nothing for a
// blank line. Each input is a fresh run of the scene; its game stops after a few frames (the
// driver steps no further once the game quits), so a long "step" costs no more than a short one.
#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "app/frame_loop.h"
#include "app/snapshot.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/sdl/backend.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr int kFramesPerRun = 48;

// Draws nothing and writes no file: a screenshot only succeeds.
class NoBackend : public eng::Backend {
 public:
  bool poll_events(eng::Scene&) override { return true; }
  void render(eng::Scene&) override {}
  bool screenshot(eng::Scene&, const std::string&) override { return true; }
  bool headless() const override { return true; }
};

void set_up_once() {
  static const bool once = [] {
    fuzz::quiet_log();
    eng::register_engine_components();
    eng::Resources::set_root(QUILLABY_E2E_FIXTURES);
    return true;
  }();
  (void)once;
}

void require_answer(const std::string& answer) {
  fuzz::require(answer.find('\n') == std::string::npos, "an answer is one line");
  const auto j = nlohmann::json::parse(answer, nullptr, /*allow_exceptions=*/false);
  fuzz::require(j.is_object() && j.contains("ok") && j["ok"].is_boolean(), "an answer is an object with \"ok\"");
  if (j["ok"] == false) fuzz::require(j.contains("error") && j["error"].is_string(), "a refusal says why");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  set_up_once();
  eng::reset_platform_state();
  eng::Time::reset();
  eng::Clock::set(*eng::LocalTime::parse("2026-12-23T10:00:00"));
  app::clear_sections();
  eng::Scene scene;
  eng::SceneLoader::load_scene(scene, "scene/driver");
  NoBackend backend;
  int frames = 0;
  app::Driver driver(scene, backend, [&] {
    app::run_frame(scene);
    if (++frames >= kFramesPerRun) eng::Application::quit();
  });

  std::string_view input = fuzz::text_of(data, size);
  while (!input.empty()) {
    const std::size_t lf = input.find('\n');
    const std::string_view line = input.substr(0, lf);
    input.remove_prefix(lf == std::string_view::npos ? input.size() : lf + 1);
    if (const auto answer = driver.handle(line)) require_answer(*answer);
  }
  return 0;
}
