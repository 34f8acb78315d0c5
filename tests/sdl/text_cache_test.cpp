// The text cache: one texture per distinct text and style, dropped after a few seconds unused,
// never more than its bound; a text too large for its box rendered at the size that fits it.
#include "engine/sdl/text_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/sdl_context.h"

namespace eng::sdl {
namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  TextCacheTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        cache_(std::make_unique<TextCache>(renderer_, find_cjk_font("", -1))) {}
  ~TextCacheTest() override {
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SdlContext context_{SdlContext::Video::Dummy};
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<TextCache> cache_;
};

TEST_F(TextCacheTest, OneTexturePerTextAndStyle) {
  TextStyle style;
  const TextCache::Block& a = cache_->get("开始游戏", style);
  ASSERT_NE(a.texture, nullptr);
  EXPECT_EQ(cache_->get("开始游戏", style).texture, a.texture);
  EXPECT_EQ(cache_->size(), 1u);
  TextStyle bigger = style;
  bigger.pixel_size = 60;
  EXPECT_GT(cache_->get("开始游戏", bigger).height, a.height);
  TextStyle rimmed = style;
  rimmed.outline = 3;
  const TextCache::Block& rim = cache_->get("开始游戏", rimmed);
  EXPECT_EQ(rim.width, a.width + 6);  // the rim block is outline pixels larger on each side
  EXPECT_EQ(rim.height, a.height + 6);
  EXPECT_EQ(cache_->size(), 3u);
  EXPECT_EQ(cache_->get("", style).texture, nullptr);
}

TEST_F(TextCacheTest, LinesStackAndWrapWithinTheWidth) {
  TextStyle style;
  const int one = cache_->get("你好", style).height;
  EXPECT_GT(cache_->get("你好\n世界", style).height, one * 3 / 2);
  style.wrap = true;
  style.box_width = 100;
  const TextCache::Block& wrapped = cache_->get("这是一段需要换行的文字", style);
  EXPECT_LE(wrapped.width, 100);
  EXPECT_GT(wrapped.height, one * 2);
}

TEST_F(TextCacheTest, ATextTooLargeForItsBoxIsRenderedSmallerOrScaledIntoIt) {
  TextStyle style;  // 40 pixels asked for
  style.min_pixel_size = 20;
  style.box_width = 200;
  style.box_height = 50;
  const TextCache::Block& fits = cache_->get("关卡", style);
  EXPECT_EQ(fits.pixel_size, 40);
  EXPECT_EQ(fits.fit_scale, 1.0f);
  const TextCache::Block& shrunk = cache_->get("2000000000", style);
  EXPECT_LT(shrunk.pixel_size, 40);
  EXPECT_GE(shrunk.pixel_size, 20);
  EXPECT_LE(shrunk.width, 200);
  EXPECT_GT(shrunk.width, 150);  // the largest size that fits, not just any
  EXPECT_EQ(shrunk.fit_scale, 1.0f);
  // Twenty digits do not fit even at 20 pixels: drawn scaled into the box.
  const TextCache::Block& squeezed = cache_->get("20000000002000000000", style);
  EXPECT_EQ(squeezed.pixel_size, 20);
  EXPECT_LT(squeezed.fit_scale, 1.0f);
  EXPECT_NEAR(squeezed.width * squeezed.fit_scale, 200, 2);
}

TEST_F(TextCacheTest, UnusedEntriesGoUsedOnesStay) {
  TextStyle style;
  cache_->get("得分", style);
  cache_->get("关卡", style);
  for (std::uint64_t f = 0; f < TextCache::kKeepFrames + 120; ++f) {
    cache_->get("得分", style);  // drawn every frame
    cache_->end_frame();
  }
  EXPECT_EQ(cache_->size(), 1u);
  EXPECT_NE(cache_->get("得分", style).texture, nullptr);
}

TEST_F(TextCacheTest, StaysWithinItsBound) {
  TextStyle style;
  style.pixel_size = 12;
  for (std::size_t i = 0; i < TextCache::kMaxEntries + 20; ++i) cache_->get(std::to_string(i), style);
  EXPECT_EQ(cache_->size(), TextCache::kMaxEntries);
}

}  // namespace
}  // namespace eng::sdl
