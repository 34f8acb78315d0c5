#include "engine/sdl/text_layout.h"

#include <algorithm>

namespace eng::sdl {
namespace {
// Bytes of the UTF-8 sequence starting with c (a stray continuation byte counts as one).
std::size_t sequence_length(unsigned char c) {
  if (c >= 0xf0) return 4;
  if (c >= 0xe0) return 3;
  if (c >= 0xc0) return 2;
  return 1;
}

// Punctuation that never starts a line: when a break between characters would put it first on
// the next line, the character before it goes down with it (the line stays within the width).
bool closes(std::string_view ch) {
  static constexpr std::string_view kClosing[] = {"，", "。", "、", "；", "：", "？", "！", "）",
                                                  "」", "』", "》", "〉", "】", "”",  "’",  "…",
                                                  ",",  ".",  ";",  ":",  "?",  "!",  ")"};
  for (std::string_view c : kClosing)
    if (ch == c) return true;
  return false;
}

std::string_view trim_right_spaces(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

void wrap_paragraph(std::string_view p, int wrap_width, const std::function<int(std::string_view)>& width,
                    std::vector<std::string>& out) {
  std::size_t start = 0;
  while (start < p.size()) {
    std::size_t pos = start, fit_end = start, space = std::string_view::npos;
    while (pos < p.size()) {
      const std::size_t next = std::min(p.size(), pos + sequence_length(static_cast<unsigned char>(p[pos])));
      if (p[pos] == ' ') space = pos;
      if (fit_end > start && width(p.substr(start, next - start)) > wrap_width) break;
      fit_end = next;
      pos = next;
    }
    if (pos >= p.size()) {
      out.emplace_back(trim_right_spaces(p.substr(start)));
      return;
    }
    std::size_t end = space != std::string_view::npos && space > start ? space : fit_end;
    if (end == fit_end) {
      auto mark_at = [&](std::size_t at) {
        return closes(p.substr(at, std::min(p.size() - at, sequence_length(static_cast<unsigned char>(p[at])))));
      };
      std::size_t back = end;
      while (back > start && mark_at(back)) {
        do --back;  // to the start of the character before
        while (back > start && (static_cast<unsigned char>(p[back]) & 0xc0) == 0x80);
      }
      // A line of nothing but marks keeps the first one that would have started the next line.
      end = back > start ? back : end + sequence_length(static_cast<unsigned char>(p[end]));
    }
    out.emplace_back(trim_right_spaces(p.substr(start, end - start)));
    start = end;
    while (start < p.size() && p[start] == ' ') ++start;
  }
}
}  // namespace

std::vector<std::string> break_lines(std::string_view text, int wrap_width,
                                     const std::function<int(std::string_view)>& width) {
  std::vector<std::string> out;
  std::size_t begin = 0;
  while (true) {
    const std::size_t nl = text.find('\n', begin);
    const std::string_view p = text.substr(begin, nl == std::string_view::npos ? std::string_view::npos : nl - begin);
    if (wrap_width <= 0 || p.empty())
      out.emplace_back(p);
    else
      wrap_paragraph(p, wrap_width, width, out);
    if (nl == std::string_view::npos) break;
    begin = nl + 1;
  }
  return out;
}

}  // namespace eng::sdl

namespace eng::sdl {
namespace {
// A text that wraps only because its box has room: one that breaks somewhere other than inside a
// word, at a space or next to a character outside ASCII (Chinese).
bool breakable(std::string_view text) {
  for (unsigned char c : text)
    if (c == ' ' || c >= 0x80) return true;
  return false;
}

FittedText lay_out(std::string_view text, const FitRequest& r, const FontMetrics& font, int size) {
  FittedText out;
  out.size = size;
  const int step = font.line_step(size);
  const bool room = r.box_height > 0 && r.box_height >= step + size;
  const bool wraps = r.box_width > 0 && (r.wrap || (room && breakable(text)));
  out.lines =
      break_lines(text, wraps ? r.box_width : 0, [&](std::string_view piece) { return font.width(size, piece); });
  for (const std::string& l : out.lines) out.width = std::max(out.width, font.width(size, l));
  out.height = step * static_cast<int>(out.lines.size() - 1) + size;
  out.fits = (r.box_width <= 0 || out.width <= r.box_width) && (r.box_height <= 0 || out.height <= r.box_height);
  return out;
}
}  // namespace

FittedText fit_text(std::string_view text, const FitRequest& request, const FontMetrics& font) {
  const int top = std::max(1, request.size);
  FittedText best = lay_out(text, request, font, top);
  if (best.fits) return best;
  const int bottom = std::clamp(request.min_size, 1, top);
  FittedText smallest = lay_out(text, request, font, bottom);
  if (!smallest.fits || bottom == top) return smallest;
  // The largest fitting size between: smaller sizes fit more easily (they also wrap sooner).
  int lo = bottom, hi = top;  // lo fits, hi does not
  best = std::move(smallest);
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    FittedText at = lay_out(text, request, font, mid);
    if (at.fits) {
      lo = mid;
      best = std::move(at);
    } else {
      hi = mid;
    }
  }
  return best;
}

}  // namespace eng::sdl
