// Line breaking: at "\n", and at the wrap width after the last space or between characters.
// Fitting a box: the largest size that fits, wrapping where the box has room for lines.
#include "engine/sdl/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace eng::sdl {
namespace {

// Every character (code point) is 10 px wide.
int monospace(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xc0) != 0x80) ++n;
  return n * 10;
}

struct Case {
  const char* text;
  int wrap;
  std::vector<std::string> lines;
};

class BreakLines : public ::testing::TestWithParam<Case> {};

TEST_P(BreakLines, Table) {
  const Case& c = GetParam();
  EXPECT_EQ(break_lines(c.text, c.wrap, monospace), c.lines) << c.text << " at " << c.wrap;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BreakLines,
    ::testing::Values(Case{"abc", 0, {"abc"}}, Case{"a\nb", 0, {"a", "b"}}, Case{"a\n\nb", 0, {"a", "", "b"}},
                      Case{"ab\n", 0, {"ab", ""}}, Case{"", 100, {""}},
                      Case{"no wrap needed", 1000, {"no wrap needed"}},
                      // Words stay whole; the space at the break goes.
                      Case{"hello world", 60, {"hello", "world"}}, Case{"hello   world", 60, {"hello", "world"}},
                      Case{"a bb ccc dddd", 70, {"a bb", "ccc", "dddd"}},
                      // Chinese breaks between characters, never inside one.
                      Case{"你好世界", 25, {"你好", "世界"}}, Case{"关卡\n你好世界", 30, {"关卡", "你好世", "界"}},
                      // Closing punctuation never starts a line: the character before it comes
                      // along, so the line stays within the width.
                      Case{"你好。世界", 25, {"你", "好。", "世界"}},
                      Case{"你好。」世界", 30, {"你", "好。」", "世界"}}, Case{"ab, cd", 30, {"ab,", "cd"}},
                      Case{"ab, cd", 20, {"a", "b,", "cd"}},
                      // A line too narrow for even one character and its mark keeps the mark.
                      Case{"好。", 10, {"好。"}},
                      // A word longer than the line is cut; each line keeps at least one character.
                      Case{"abcdef", 30, {"abc", "def"}}, Case{"abc", 5, {"a", "b", "c"}}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

// A font whose every character is one size wide, with lines 1.25 sizes apart.
const FontMetrics kEm{[](int size, std::string_view s) { return monospace(s) / 10 * size; },
                      [](int size) { return static_cast<int>(std::lround(size * 1.25)); }};

struct FitCase {
  const char* what;
  const char* text;
  FitRequest request;
  int size;
  std::vector<std::string> lines;
  bool fits = true;
};

class FitText : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitText, Table) {
  const FitCase& c = GetParam();
  const FittedText f = fit_text(c.text, c.request, kEm);
  EXPECT_EQ(f.size, c.size) << c.what;
  EXPECT_EQ(f.lines, c.lines) << c.what;
  EXPECT_EQ(f.fits, c.fits) << c.what;
  if (c.fits && c.request.box_width > 0) {
    EXPECT_LE(f.width, c.request.box_width) << c.what;
    EXPECT_LE(f.height, c.request.box_height) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FitText,
    ::testing::Values(
        FitCase{"fits as asked", "你好", {100, 50, 40, 24}, 40, {"你好"}},
        FitCase{"unbounded", "你好世界你好世界", {0, 0, 40, 24}, 40, {"你好世界你好世界"}},
        // One line's room: it shrinks. A box of two lines' room would not cut a number in two.
        FitCase{"number in a narrow box", "1999999925", {200, 50, 40, 10}, 20, {"1999999925"}},
        FitCase{"Chinese in a one-line box", "今天天气很好", {120, 45, 40, 10}, 20, {"今天天气很好"}},
        // Room for two lines: it wraps at the full size rather than shrinking.
        FitCase{"Chinese in a two-line box", "今天天气很好", {120, 100, 40, 10}, 40, {"今天天", "气很好"}},
        // Wrapped and still too tall: smaller, with more on each line.
        FitCase{"wrapped and too tall", "一二三四五六七八", {80, 60, 40, 10, true}, 20, {"一二三四", "五六七八"}},
        FitCase{"lines of its own too tall", "a\nb\nc", {100, 100, 40, 10}, 28, {"a", "b", "c"}},
        // Not even the smallest size fits: that layout, for the caller to scale into the box.
        FitCase{"below the minimum", "abcdefghij", {50, 50, 40, 20}, 20, {"abcdefghij"}, false},
        FitCase{"no room to shrink", "abcd", {50, 50, 30, 40}, 30, {"abcd"}, false}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

}  // namespace
}  // namespace eng::sdl
