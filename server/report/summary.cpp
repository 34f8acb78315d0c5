/*
 * Builds the text of summary.md from a Tally, changing neither the tally nor the disk. Headline
 * totals are summed here from the per-level, per-prop and per-kind maps, then one list of table
 * and chart names yields the links. The tally must have been through finish(), since until then
 * its sessions and classic starts are zero.
 */
#include "server/report/summary.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace qs {
namespace {

// The 100.0 makes the division floating, so 1 of 3 gives "33%"; a whole of zero gives "0%".
std::string percent(std::int64_t part, std::int64_t whole) {
  char b[16];
  std::snprintf(b, sizeof b, "%.0f%%", whole ? 100.0 * part / whole : 0.0);
  return b;
}

}  // namespace

std::string summary_markdown(const Tally& t, bool charts, const std::string& note) {
  std::ostringstream m;
  m << "# Quillaby play report\n\n";
  // Day keys are YYYY-MM-DD, so map order is date order; the size counts days with events, not the
  // span between the ends.
  if (!t.days().empty())
    m << "Days: " << t.days().begin()->first << " to " << t.days().rbegin()->first << " (" << t.days().size()
      << ").\n\n";
  m << "- Events: " << t.events();
  if (t.skipped()) m << " (" << t.skipped() << " unreadable, left out)";
  m << "\n- Players: " << t.players() << "\n- Sessions: " << t.sessions()
    << " (a session ends after 30 minutes without an event)\n";

  std::int64_t starts = 0, wins = 0, top_level = 0;
  for (const auto& [level, r] : t.levels()) {
    starts += r.starts;
    wins += r.wins;
    if (r.wins) top_level = std::max(top_level, level);
  }
  m << "- Classic games: " << starts << " started, " << wins << " won (" << percent(wins, starts)
    << "); highest level won: " << top_level << "\n- Endless games started: " << t.endless_starts() << "\n";
  // The level where most games were lost.
  std::int64_t hard = 0, hard_lost = 0;
  // Only a strictly larger loss replaces the pick, so the lowest level wins a tie: 40 starts and
  // 25 wins make 15 lost. Counted levels begin at 1, which leaves 0 to mean none.
  for (const auto& [level, r] : t.levels())
    if (r.starts - r.wins > hard_lost) hard = level, hard_lost = r.starts - r.wins;
  if (hard) m << "- Most games lost: level " << hard << " (" << hard_lost << ")\n";

  std::int64_t props = 0, ads = 0, grants = 0;
  for (const auto& [key, r] : t.props()) props += r.items;
  for (const auto& [kind, n] : t.ads()) ads += n;
  for (const auto& [kind, r] : t.shop()) grants += r.events;
  m << "- Props used: " << props << "\n- Advertisement events: " << ads;
  if (!t.ads().empty()) {
    // Equal counts give the first kind in key order.
    auto top = std::max_element(t.ads().begin(), t.ads().end(),
                                [](const auto& x, const auto& y) { return x.second < y.second; });
    m << " (most: " << top->first << ", " << top->second << ")";
  }
  m << "\n- Shop grants: " << grants << "\n\n";

  m << "## Tables and charts\n\n";
  // The CSV names must match those in Tally::write_csvs; the links are relative, so summary.md
  // belongs in the same folder.
  const char* rows[][3] = {{"Players and sessions per day", "daily.csv", "daily.png"},
                           {"Level funnel", "level_funnel.csv", "level_funnel.png"},
                           {"Props used per level", "props_by_level.csv", "props_by_level.png"},
                           {"Advertisements by kind", "ads_by_kind.csv", "ads_by_kind.png"},
                           {"Shop purchases", "shop_purchases.csv", "shop_purchases.png"}};
  for (const auto& r : rows) {
    m << "- " << r[0] << ": [" << r[1] << "](" << r[1] << ")";
    if (charts) m << ", [chart](" << r[2] << ")";
    m << "\n";
  }
  if (charts) {
    m << "\n";
    for (const auto& r : rows) m << "![" << r[0] << "](" << r[2] << ")\n";
  } else {
    m << "\n_" << note << "._\n";
  }
  return m.str();
}

}  // namespace qs
