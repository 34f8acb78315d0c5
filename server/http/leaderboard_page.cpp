/*
 * Builds the page as one string: a fixed head with inline styles, then either a notice for an
 * empty board or a table with one row per entry. Rows are shown in the order given, so the caller
 * must pass them already ranked.
 */
#include "server/http/leaderboard_page.h"

#include <cstdio>

namespace qs {

std::string play_time(std::int32_t seconds) {
  // A negative time is shown as "00:00" rather than with minus signs in its parts.
  if (seconds < 0) seconds = 0;
  char buf[32];
  // 3725 seconds give h = 1, m = 62 % 60 = 2 and s = 5, shown as "1:02:05".
  int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (h > 0)
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", h, m, s);
  else
    std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
  return buf;
}

std::string html_escape(const std::string& text) {
  std::string out;
  // One pass over the input, so the '&' of an entity just written is not escaped again: "<b"
  // becomes "&lt;b".
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string leaderboard_page(const std::vector<Ranked>& rows) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>无尽模式排行榜</title>\n<style>\n"
      "body{margin:0;font-family:sans-serif;background:#2b2340;color:#fff}\n"
      "h1{margin:0;padding:18px 12px;text-align:center;font-size:1.5em;background:#e8873a;"
      "text-shadow:0 2px 0 #a5521a}\n"
      "table{width:100%;max-width:640px;margin:12px auto;border-collapse:collapse;font-size:1.05em}\n"
      "th,td{padding:10px 8px;text-align:center}\n"
      "th{color:#ffd479;border-bottom:2px solid #ffd479}\n"
      "tbody tr:nth-child(odd){background:#3a3057}\n"
      "td.fs{font-weight:bold;color:#9fe870}\n"
      "p.empty{text-align:center;padding:24px;color:#ccc}\n"
      "</style>\n</head>\n<body>\n<h1>无尽模式排行榜</h1>\n";
  if (rows.empty()) return page + "<p class=\"empty\">暂无上榜玩家</p>\n</body>\n</html>\n";
  page +=
      "<table>\n<thead><tr><th>排名</th><th>玩家</th><th>分数</th><th>时间</th></tr></thead>\n"
      "<tbody>\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Ranked& r = rows[i];
    // The rank is the position in the list, so players with equal scores still get different
    // ranks.
    page += "<tr><td class=\"mc\">" + std::to_string(i + 1) + "</td><td class=\"id\">" +
            html_escape(std::to_string(r.id)) + "</td><td class=\"fs\">" + html_escape(std::to_string(r.fs)) +
            "</td><td class=\"sj\">" + html_escape(play_time(r.sj)) + "</td></tr>\n";
  }
  return page + "</tbody>\n</table>\n</body>\n</html>\n";
}

}  // namespace qs
