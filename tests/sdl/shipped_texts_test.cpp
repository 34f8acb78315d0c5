// The shipped layout against the shipped font: every text that the scene and the templates carry
// fits its rectangle at its own size, so none of them is drawn smaller (or wrapped) than its
// designer set it. A box made too small for its text is found here, not on a phone.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/sdl/sdl_context.h"
#include "engine/sdl/text_cache.h"
#include "engine/widgets.h"
#include "game/compose.h"
#include "game/reset.h"

namespace eng::sdl {
namespace {

class ShippedTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    game::reset_run_state();
    register_engine_components();
    game::compose();
    Resources::set_root(QUILLABY_RESOURCE_DIR);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    cache_ = std::make_unique<TextCache>(renderer_, find_cjk_font("", -1));
  }
  void TearDown() override {
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    Resources::clear();
    game::reset_run_state();
  }
  // Every text at and below o, styled as the renderer styles it in the 1080 × 1920 frame.
  void expect_fits(const GameObject& o, const std::string& path) {
    const std::string here = path + "/" + o.name();
    if (const Text* t = o.get_component<Text>(); t && !t->text.empty()) {
      TextStyle style;
      style.pixel_size = t->font_size;
      style.min_pixel_size = std::min(t->min_font_size, t->font_size);
      style.box_width = std::max(1, static_cast<int>(std::lround(t->transform().size().x)));
      style.box_height = std::max(1, static_cast<int>(std::lround(t->transform().size().y)));
      style.wrap = t->wrap;
      style.bold = t->bold;
      style.align = t->align;
      style.line_spacing = t->line_spacing;
      const TextCache::Block& b = cache_->get(t->text, style);
      EXPECT_EQ(b.pixel_size, t->font_size) << here << " (" << style.box_width << " × " << style.box_height << ")";
      EXPECT_EQ(b.fit_scale, 1.0f) << here;
      ++checked_;
    }
    for (const auto& child : o.children()) expect_fits(*child, here);
  }

  SdlContext context_{SdlContext::Video::Dummy};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextCache> cache_;
  int checked_ = 0;
};

TEST_F(ShippedTexts, FitTheirBoxesAtTheirOwnSize) {
  Scene scene;
  SceneLoader::load_scene(scene, "scene/main");
  for (const auto& top : scene.root().children()) expect_fits(*top, "");
  for (const Template* t : Resources::templates("yzwt"))
    expect_fits(SceneLoader::instantiate(scene, *t, nullptr), "yzwt");
  EXPECT_GT(checked_, 150);  // the whole layout was seen, not an empty scene
}

}  // namespace
}  // namespace eng::sdl
