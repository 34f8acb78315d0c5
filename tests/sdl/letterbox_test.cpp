// Letterbox mapping between window pixels and the 1080 × 1920 reference space.
#include "engine/sdl/letterbox.h"

#include <gtest/gtest.h>

#include <string>

namespace eng::sdl {
namespace {

struct Case {
  int win_w, win_h;
  float pixel_x, pixel_y;  // a window pixel position
  Vec2 reference;          // where it lands in the reference space
};

class LetterboxTable : public ::testing::TestWithParam<Case> {};

TEST_P(LetterboxTable, MapsPixelsToReferenceAndBack) {
  const Case& c = GetParam();
  const Letterbox box(c.win_w, c.win_h);
  const Vec2 r = box.to_reference(c.pixel_x, c.pixel_y);
  EXPECT_NEAR(r.x, c.reference.x, 1e-3);
  EXPECT_NEAR(r.y, c.reference.y, 1e-3);
  const Vec2 p = box.to_pixels(c.reference);
  EXPECT_NEAR(p.x, c.pixel_x, 1e-3);
  EXPECT_NEAR(p.y, c.pixel_y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTable,
                         ::testing::Values(
                             // The reference size itself: one pixel per unit, origin in the middle, y up.
                             Case{1080, 1920, 0, 0, {-540, 960}}, Case{1080, 1920, 540, 960, {0, 0}},
                             Case{1080, 1920, 1080, 1920, {540, -960}},
                             // The default window: half size.
                             Case{540, 960, 270, 480, {0, 0}}, Case{540, 960, 0, 960, {-540, -960}},
                             // Wider than 9:16: bars left and right (230 px each at half scale).
                             Case{1000, 960, 230, 0, {-540, 960}}, Case{1000, 960, 500, 480, {0, 0}},
                             Case{1000, 960, 0, 480, {-1000, 0}},  // inside the left bar: outside the reference space
                             // Taller: bars above and below (120 px each).
                             Case{540, 1200, 270, 120, {0, 960}}, Case{540, 1200, 270, 600, {0, 0}},
                             // Twice as wide as tall enough: height decides the scale.
                             Case{2160, 1920, 540, 0, {-540, 960}}, Case{2160, 1920, 1080, 960, {0, 0}}),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(Letterbox, ContentAndRectangles) {
  const Letterbox box(1000, 960);
  EXPECT_FLOAT_EQ(box.scale(), 0.5f);
  EXPECT_EQ(box.content(), (PixelRect{230, 0, 540, 960}));
  // The whole reference space is the content; a rectangle's top edge becomes its pixel top.
  EXPECT_EQ(box.to_pixels(Rect{-540, -960, 1080, 1920}), box.content());
  EXPECT_EQ(box.to_pixels(Rect{0, 0, 100, 200}), (PixelRect{500, 380, 50, 100}));
}

}  // namespace
}  // namespace eng::sdl
