// TextLayout: breaking a text into lines — at every "\n", and when a wrap width is given also
// wherever the next character would overflow it: after the last space if the line has one
// (words stay whole), else between characters (Chinese has no spaces) — never just before a
// closing punctuation mark such as "，" or "。", which stays with the line it ends.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::sdl {

// width measures a piece of text in pixels. wrap_width <= 0 breaks only at "\n". Every line
// holds at least one character, however narrow the wrap width.
std::vector<std::string> break_lines(std::string_view text, int wrap_width,
                                     const std::function<int(std::string_view)>& width);

}  // namespace eng::sdl
