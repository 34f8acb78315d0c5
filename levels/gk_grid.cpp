// Grid files and building a level record from a grid and a pattern.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "levels/gk_files.h"

namespace game {

namespace {

bool is_space(char c) {
  // Line feed is absent because lines are already split at it; carriage return lets files with
  // CRLF endings parse.
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

std::string line_fault(std::size_t line, const std::string& what) {
  return "line " + std::to_string(line + 1) + ": " + what;
}

constexpr int kLargestPower = 1 << 30;  // the largest power of two an int holds

int multiplied(int value, int power) {
  if (value < 2 || power <= 0) return value;
  // From 31 on even the smallest block, 2, would pass the int range, and a shift of 64 or more
  // would be undefined.
  if (power >= 31) return kLargestPower;
  // Widened first, so that the largest int shifted by 30 still fits; 3 with power 30 gives
  // 3221225472 and becomes 2^30.
  const std::int64_t product = static_cast<std::int64_t>(value) << power;
  return product > INT_MAX ? kLargestPower : static_cast<int>(product);
}

}  // namespace

bool parse_grid_file(std::string_view text, GkGridFile& out, std::string& fault) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
  // Even empty text gives one piece, so back() is valid; such text then succeeds with no lines,
  // while an empty line further up is refused as an empty value.
  if (pieces.back().size() < 2) pieces.pop_back();  // a trailing line feed, or a stray character

  out.lines.clear();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i >= static_cast<std::size_t>(kGridMaxLines))
      return fault = line_fault(i, "more than " + std::to_string(kGridMaxLines) + " lines"), false;
    std::vector<int> values;
    std::string_view rest = pieces[i];
    for (bool more = true; more;) {
      const std::size_t comma = rest.find(',');
      more = comma != std::string_view::npos;
      const std::string_view raw = trim(more ? rest.substr(0, comma) : rest);
      if (more) rest.remove_prefix(comma + 1);
      if (values.size() == static_cast<std::size_t>(kGridMaxValues))
        return fault = line_fault(i, "more than " + std::to_string(kGridMaxValues) + " values"), false;
      int v = 0;
      const char* end = raw.data() + raw.size();
      const auto [ptr, ec] = std::from_chars(raw.data(), end, v);
      // from_chars stops at the first character it cannot use, so "12x" is caught by ptr and an
      // overflow by ec; a trailing comma leaves an empty value, refused here too.
      if (raw.empty() || ec != std::errc{} || ptr != end)
        return fault = line_fault(i, "\"" + std::string(raw) + "\" is not an integer"), false;
      values.push_back(v);
    }
    out.lines.push_back(std::move(values));
  }
  return true;
}

int playable_power(int power, const GkGridFile& grid) {
  int largest = 0;
  for (const auto& line : grid.lines)
    for (int v : line) largest = std::max(largest, v);
  if (largest < 2) return power;
  // Allows one more doubling while the result stays below 4096: a largest block of 512 with power
  // 5 reaches 1024, then 2048, and stops at power 2.
  int highest = 0;
  while (highest < power && (static_cast<std::int64_t>(largest) << (highest + 1)) < kGkExplodingBlock) ++highest;
  return highest;
}

GK build_level(int bh, const GkSource& source, const GKSJ& pattern, const GkGridFile& grid) {
  GK gk(bh, source.grid);
  const int n = static_cast<int>(grid.lines.size());
  for (int i = 0; i < n; ++i) {
    const int row = n - 1 - i;
    const auto& line = grid.lines[static_cast<std::size_t>(i)];
    // A line shorter than five values leaves its other cells grey, as the constructor set them;
    // the indices stay in bounds through the limits parse_grid_file enforces.
    for (int j = 0; j < static_cast<int>(line.size()); ++j) {
      gk.fssz[j][row] = multiplied(line[static_cast<std::size_t>(j)], source.power);
      for (const FKSJ& cell : pattern.fklb) {
        if (cell.xh != kGkColumns * i + j) continue;
        gk.tsfk[j][row] = cell.lx;
        if (cell.lx == 1) ++gk.zstj;
      }
    }
  }
  gk.loaded = true;
  return gk;
}

}  // namespace game
