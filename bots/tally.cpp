/*
 * Reduces finished games to per-level rows, CSV files and short terminal summaries. Rows come from
 * tally_levels, which groups the games and feeds their numbers to quantile; the level writers and
 * summaries work on those rows, not on the games. Games that carry an error are left out at each
 * place where games are read. CSV text is built in memory first and then written in one go.
 */
#include "bots/tally.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace bots {
namespace {

std::string number(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

void write_file(const std::string& file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace

// Takes a copy, so sorting leaves the caller's order alone. The result is one of the values, never
// an average: of 4 values the median is the 2nd, as ceil(0.5 * 4) = 2. The clamp keeps the rank
// within the list, so q = 0 gives the smallest value.
double quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

std::vector<LevelRow> tally_levels(const std::vector<GameResult>& games) {
  // The map yields levels in ascending order. It holds pointers into games, which must stay
  // unchanged until the rows are built.
  std::map<int, std::vector<const GameResult*>> by_level;
  for (const GameResult& g : games)
    if (g.error.empty() && g.plan.level >= 0) by_level[g.plan.level].push_back(&g);
  std::vector<LevelRow> rows;
  for (const auto& [level, list] : by_level) {
    LevelRow row;
    row.level = level;
    // The name comes from the level's first game, so a mix of strategies would be counted under
    // one name.
    row.strategy = list.front()->plan.strategy;
    std::vector<double> launches, won_launches, scores;
    double props = 0;
    for (const GameResult* g : list) {
      ++row.games;
      launches.push_back(g->launches);
      scores.push_back(g->score);
      props += g->pushups + g->merge_props;
      if (g->result == "won") {
        ++row.wins;
        won_launches.push_back(g->launches);
      } else if (g->cause == "bomb") {
        ++row.lost_bomb;
      } else if (g->cause == "loss_line") {
        ++row.lost_loss_line;
      } else {
        // Whatever is neither won nor lost to a known cause lands here, so wins, both losses and
        // timeouts add up to games.
        ++row.timeouts;
      }
    }
    row.launches_median = quantile(launches, 0.5);
    row.launches_p90 = quantile(launches, 0.9);
    // Without a win the median stays at -1, which write_levels_csv turns into an empty cell.
    if (!won_launches.empty()) row.won_launches_median = quantile(won_launches, 0.5);
    row.score_median = quantile(scores, 0.5);
    // A level enters the map only along with a game, so row.games is at least 1 here.
    row.props_mean = props / row.games;
    rows.push_back(row);
  }
  return rows;
}

void write_games_csv(const std::string& file, const std::vector<GameResult>& games) {
  std::ostringstream s;
  // The column names and the values streamed below must keep the same order.
  s << "mode,level,seed,strategy,result,cause,score,target,diamonds,diamond_target,launches,pushups,merge_props,"
       "frames\n";
  for (const GameResult& g : games) {
    if (!g.error.empty()) continue;
    s << (g.plan.level >= 0 ? "level" : "endless") << ',' << g.plan.level << ',' << g.plan.seed << ','
      << g.plan.strategy << ',' << g.result << ',' << g.cause << ',' << g.score << ',' << g.target << ',' << g.diamonds
      << ',' << g.diamond_target << ',' << g.launches << ',' << g.pushups << ',' << g.merge_props << ','
      << (g.frames - g.start_frame) << '\n';
  }
  write_file(file, s.str());
}

void write_levels_csv(const std::string& file, const std::vector<LevelRow>& rows) {
  std::ostringstream s;
  s << "level,strategy,games,wins,win_rate,launches_median,launches_p90,won_launches_median,score_median,"
       "props_mean,lost_loss_line,lost_bomb,timeouts\n";
  for (const LevelRow& r : rows)
    s << r.level << ',' << r.strategy << ',' << r.games << ',' << r.wins << ',' << number(r.win_rate(), 3) << ','
      << number(r.launches_median, 1) << ',' << number(r.launches_p90, 1) << ','
      << (r.won_launches_median < 0 ? "" : number(r.won_launches_median, 1)) << ',' << number(r.score_median, 1) << ','
      << number(r.props_mean, 2) << ',' << r.lost_loss_line << ',' << r.lost_bomb << ',' << r.timeouts << '\n';
  write_file(file, s.str());
}

// The level is not checked, so the caller must pass endless games only.
std::string endless_summary(const std::vector<GameResult>& games) {
  std::vector<double> scores;
  for (const GameResult& g : games)
    if (g.error.empty()) scores.push_back(g.score);
  std::ostringstream s;
  // Must come before max_element, whose result cannot be dereferenced for an empty list.
  if (scores.empty()) return "no endless game was played\n";
  const double best = *std::max_element(scores.begin(), scores.end());
  s << "endless: " << scores.size() << " games, median score " << quantile(scores, 0.5) << ", p90 "
    << quantile(scores, 0.9) << ", best " << best << '\n';
  // Ten bins from 0 to the best score, one '#' per game (scaled down past 50).
  constexpr int kBins = 10;
  int counts[kBins] = {};
  // Dividing by best + 1 keeps the best score inside the last bin: with best 99, a score of 99
  // gives 9.9 and bin 9, and 50 gives bin 5.
  for (double v : scores) ++counts[std::min(kBins - 1, static_cast<int>(v / (best + 1) * kBins))];
  const int most = *std::max_element(counts, counts + kBins);
  for (int i = 0; i < kBins; ++i) {
    const int from = static_cast<int>(best / kBins * i);
    // Scaling sets the fullest bin to 50 marks: with 120 games there, a bin of 30 gets 30 * 50 /
    // 120 = 12. A small bin may round down to no mark, but its count is still printed.
    const int bar = most > 50 ? counts[i] * 50 / most : counts[i];
    s << "  " << number(from, 0) << "+\t" << std::string(static_cast<std::size_t>(bar), '#') << ' ' << counts[i]
      << '\n';
  }
  return s.str();
}

std::string levels_summary(const std::vector<LevelRow>& rows) {
  std::ostringstream s;
  int won = 0;
  double rate = 0;
  std::string unwon;
  for (const LevelRow& r : rows) {
    // Each level weighs the same however many games it had: 20 wins of 20 and 0 of 5 give a mean
    // of 0.500, not 0.800.
    rate += r.win_rate();
    if (r.wins > 0)
      ++won;
    else
      unwon += (unwon.empty() ? "" : " ") + std::to_string(r.level);
  }
  if (rows.empty()) return "no level was played\n";
  s << rows.front().strategy << ": " << won << " of " << rows.size() << " levels won at least once, mean win rate "
    << number(rate / static_cast<double>(rows.size()), 3) << '\n';
  if (!unwon.empty()) s << "  never won: " << unwon << '\n';
  return s.str();
}

}  // namespace bots
