// Line breaking: at "\n", and at the wrap width after the last space or between characters.
#include "engine/sdl/text_layout.h"

#include <gtest/gtest.h>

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
                      // Closing punctuation hangs at the end of the line rather than start the next.
                      Case{"你好。世界", 25, {"你好。", "世界"}}, Case{"ab, cd", 20, {"ab,", "cd"}},
                      // A word longer than the line is cut; each line keeps at least one character.
                      Case{"abcdef", 30, {"abc", "def"}}, Case{"abc", 5, {"a", "b", "c"}}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

}  // namespace
}  // namespace eng::sdl
