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
// the next line, it hangs at the end of this one instead.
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
      const std::size_t len = std::min(p.size() - end, sequence_length(static_cast<unsigned char>(p[end])));
      if (closes(p.substr(end, len))) end += len;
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
