// Once the textures and texts of a screen are made, drawing it again allocates nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/resource_index.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/sdl/backend.h"
#include "tests/sdl/sdl_fixture.h"

namespace {
// Both are constant-initialised, so allocations made before main() already find them valid. They
// are atomic because the operators below serve every thread of the program.
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
}  // namespace

// Counts the program's allocations while a test asks for it.
void* operator new(std::size_t n) {
  if (g_counting) ++g_allocations;
  // malloc(0) may return null, which would look like a failure here; asking for one byte instead
  // leaves null to mean only that memory ran out.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  // Goes through the single-object form, so an array counts once, as one allocation.
  return operator new(n);
}
// Not inlined: GCC would otherwise take free() after a replaced new for a mismatch.
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace eng::sdl {
namespace {

TEST(SteadyFrame, RedrawingAWarmSceneAllocatesNothing) {
  register_engine_components();
  testing::TempDir dir("quillaby-steady");
  testing::write_png(dir.path(), "tex/tile", 32, 32, {200, 100, 50});
  write_resource_index(dir.path().string());
  Resources::set_root(dir.path().string());
  {
    // The inner scope destroys the backend and then the scene before Resources::clear() runs.
    Scene scene;
    auto add = [&](const char* json) { SceneLoader::build(scene, json, nullptr); };
    add(R"({"name": "camera", "tag": "MainCamera", "components": {"Camera": {"background": "#102030"}}})");
    // The four objects differ in what they ask of the renderer: a rounded plain colour, a radial
    // fill, a sliced sprite, and wrapped, outlined text at partial alpha.
    add(R"({"name": "a", "pos": [0, 500], "size": [400, 200], "components": {"Image": {"color": "#ff0000", "radius": 30}}})");
    add(R"({"name": "b", "pos": [0, 0], "size": [200, 200],
            "components": {"Image": {"sprite": "tex/tile", "fill": "radial", "fill_amount": 0.6}}})");
    add(R"({"name": "c", "pos": [0, -300], "size": [400, 100],
            "components": {"Image": {"sprite": "tex/tile", "slice": [8, 8, 8, 8]}}})");
    add(R"({"name": "d", "pos": [0, -600], "size": [800, 200], "alpha": 0.8,
            "components": {"Text": {"text": "每日签到，领取奖励！", "outline": "#000000", "wrap": true}}})");
    auto backend = make_headless_backend({});
    // Warm-up frames, uncounted: what is made on first drawing is made here.
    for (int i = 0; i < 3; ++i) backend->render(scene);
    g_allocations = 0;
    g_counting = true;
    backend->render(scene);
    backend->render(scene);
    // Counting stops before the check, so that nothing gtest allocates is added to the two frames'
    // total.
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
  }
  Resources::clear();
}

}  // namespace
}  // namespace eng::sdl
