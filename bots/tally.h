// Tally: the games of a run summed up — per level (games, wins, launches, score, props, the causes
// of the losses) and for endless games the score distribution — and the CSV files that carry them
// to the charts: games-<strategy>.csv, levels-<strategy>.csv, endless-<strategy>.csv.
#pragma once
#include <string>
#include <vector>

#include "bots/game_run.h"

namespace bots {

struct LevelRow {
  int level = 0;
  std::string strategy;
  int games = 0, wins = 0;
  double launches_median = 0, launches_p90 = 0;
  double won_launches_median = -1;  // -1: no game won
  double score_median = 0;
  double props_mean = 0;
  int lost_loss_line = 0, lost_bomb = 0, timeouts = 0;
  double win_rate() const { return games ? static_cast<double>(wins) / games : 0; }
};

// The q-quantile (0..1) of values by the nearest-rank rule; 0 for none.
double quantile(std::vector<double> values, double q);

// One row per level, in level order, of one strategy's games (games of errors left out).
std::vector<LevelRow> tally_levels(const std::vector<GameResult>& games);

// Writes the CSV text of these games / level rows; throws std::runtime_error when it cannot.
void write_games_csv(const std::string& file, const std::vector<GameResult>& games);
void write_levels_csv(const std::string& file, const std::vector<LevelRow>& rows);

// A few lines for the terminal: endless scores (games, median, p90, best, a text histogram).
std::string endless_summary(const std::vector<GameResult>& games);
// A few lines for the terminal: levels won at least once, mean win rate, the unwon levels.
std::string levels_summary(const std::vector<LevelRow>& rows);

}  // namespace bots
