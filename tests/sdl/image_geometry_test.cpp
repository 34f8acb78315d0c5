// The arithmetic of fills and slices: which part of a picture shows and where it lands.
#include "engine/sdl/image_geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace eng::sdl {
namespace {

struct FillCase {
  Image::Fill method;
  float amount;
  bool reverse;
  PixelRect src, dst;
};

class LinearFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(LinearFill, ShowsThePart) {
  const FillCase& c = GetParam();
  const Patch p = linear_fill({0, 0, 100, 50}, 200, 100, c.method, c.amount, c.reverse);
  EXPECT_EQ(p.src, c.src);
  EXPECT_EQ(p.dst, c.dst);
}

INSTANTIATE_TEST_SUITE_P(Fills, LinearFill,
                         ::testing::Values(
                             // Horizontal grows from the left, reversed from the right.
                             FillCase{Image::Fill::Horizontal, 0.25f, false, {0, 0, 50, 100}, {0, 0, 25, 50}},
                             FillCase{Image::Fill::Horizontal, 0.25f, true, {150, 0, 50, 100}, {75, 0, 25, 50}},
                             // Vertical grows from the bottom (the lower part of the picture), reversed from the top.
                             FillCase{Image::Fill::Vertical, 0.5f, false, {0, 50, 200, 50}, {0, 25, 100, 25}},
                             FillCase{Image::Fill::Vertical, 0.5f, true, {0, 0, 200, 50}, {0, 0, 100, 25}},
                             // Amounts outside 0..1 are held to it.
                             FillCase{Image::Fill::Horizontal, 1.5f, false, {0, 0, 200, 100}, {0, 0, 100, 50}},
                             FillCase{Image::Fill::Vertical, -1.0f, false, {0, 100, 200, 0}, {0, 50, 100, 0}}),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(NineSlice, BordersKeepTheirSizeAndTheMiddleStretches) {
  const float slice[4] = {10, 10, 10, 10};
  Patch p[9];
  ASSERT_EQ(nine_slice({0, 0, 100, 60}, 30, 30, slice, {1, 1}, p), 9u);
  EXPECT_EQ(p[0].src, (PixelRect{0, 0, 10, 10}));
  EXPECT_EQ(p[0].dst, (PixelRect{0, 0, 10, 10}));
  EXPECT_EQ(p[4].src, (PixelRect{10, 10, 10, 10}));
  EXPECT_EQ(p[4].dst, (PixelRect{10, 10, 80, 40}));
  EXPECT_EQ(p[8].dst, (PixelRect{90, 50, 10, 10}));
  // Borders scale with the screen.
  ASSERT_EQ(nine_slice({0, 0, 100, 60}, 30, 30, slice, {2, 2}, p), 9u);
  EXPECT_EQ(p[4].dst, (PixelRect{20, 20, 60, 20}));
}

TEST(NineSlice, NarrowerThanTheBordersShrinksThemAndDropsTheMiddle) {
  const float slice[4] = {10, 0, 10, 0};  // left and right only
  Patch p[9];
  ASSERT_EQ(nine_slice({0, 0, 10, 60}, 30, 30, slice, {1, 1}, p), 2u);
  EXPECT_EQ(p[0].dst, (PixelRect{0, 0, 5, 60}));
  EXPECT_EQ(p[1].dst, (PixelRect{5, 0, 5, 60}));
}

TEST(RadialFan, ClockwiseFromTheTopAlongTheEdges) {
  Vec2 pts[8];
  const PixelRect r{0, 0, 100, 100};
  ASSERT_EQ(radial_fan(r, 0.25f, false, pts), 4u);
  const Vec2 quarter[] = {{50, 50}, {50, 0}, {100, 0}, {100, 50}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(pts[i].x, quarter[i].x, 1e-3) << i;
    EXPECT_NEAR(pts[i].y, quarter[i].y, 1e-3) << i;
  }
  ASSERT_EQ(radial_fan(r, 0.25f, true, pts), 4u);  // reversed: anticlockwise
  EXPECT_NEAR(pts[2].x, 0, 1e-3);
  EXPECT_NEAR(pts[3].y, 50, 1e-3);
  EXPECT_NEAR(pts[3].x, 0, 1e-3);
  EXPECT_EQ(radial_fan(r, 1.0f, false, pts), 7u);  // hub, top, four corners, back to the top
  EXPECT_EQ(radial_fan(r, 0.0f, false, pts), 0u);
}

}  // namespace
}  // namespace eng::sdl
