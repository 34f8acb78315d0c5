// TextLayout: breaking a text into lines — at every "\n", and when a wrap width is given also
// wherever the next character would overflow it: after the last space if the line has one
// (words stay whole), else between characters (Chinese has no spaces) — never just before a
// closing punctuation mark such as "，" or "。": the character before the mark goes down to the
// next line with it.
// And fitting a text into its box: a text too large for its box is laid out again smaller, and
// wrapped at the box's width wherever the box has room for more than one line.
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

// What a text must fit: its box and the sizes it may take, all in pixels.
struct FitRequest {
  int box_width = 0;   // 0: as wide as it likes
  int box_height = 0;  // 0: as tall as it likes
  int size = 40;       // the size the text asks for
  int min_size = 0;    // the smallest size it may shrink to (at most size)
  bool wrap = false;   // wrap at the box's width even where the box holds a single line
};

// The font, asked at a pixel size: the width of a piece of text, and the distance from one line
// to the next.
struct FontMetrics {
  std::function<int(int size, std::string_view piece)> width;
  std::function<int(int size)> line_step;
};

// A text laid out at one size.
struct FittedText {
  int size = 0;
  std::vector<std::string> lines;
  int width = 0;   // the widest line
  int height = 0;  // the lines' extent: the steps between them plus one size for the last
  bool fits = false;
};

// The largest size from request.size down to request.min_size at which the text fits its box,
// wrapped where the box has room for two lines or more (and the text has places to break: a word
// or a number is never cut in two to wrap). When even the smallest size does not fit, that
// layout, with fits false: the caller scales it into the box.
FittedText fit_text(std::string_view text, const FitRequest& request, const FontMetrics& font);

}  // namespace eng::sdl
