// Tallies: games summed up per level with the causes of the losses, the quantiles, the CSV rows.
#include "bots/tally.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bots {
namespace {

// Builds a finished game with just the fields the tallies read. props goes into pushups alone, and
// the plan's seed keeps its default, which the CSV rows below show as 1.
GameResult game(int level, const char* result, const char* cause, int launches, int score, int props = 0) {
  GameResult g;
  g.plan.level = level;
  g.plan.strategy = "greedy";
  g.result = result;
  g.cause = cause;
  g.launches = launches;
  g.score = score;
  g.pushups = props;
  g.frames = 600;
  // The tables report the frames played since the start: 600 - 100 = 500.
  g.start_frame = 100;
  return g;
}

TEST(Tally, QuantilesByNearestRank) {
  EXPECT_EQ(quantile({}, 0.5), 0);
  EXPECT_EQ(quantile({7}, 0.9), 7);
  // The values need not come sorted, and the answer is one of them, not a mean of two. For four
  // values the median is the one at rank 0.5 * 4 = 2, so 2 and not 2.5. An empty list gives 0.
  EXPECT_EQ(quantile({4, 1, 3, 2}, 0.5), 2);
  EXPECT_EQ(quantile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.9), 9);
  EXPECT_EQ(quantile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1.0), 10);
}

TEST(Tally, LevelsCountWinsLaunchesAndEachCauseOfLoss) {
  std::vector<GameResult> games = {game(3, "won", "", 10, 400, 1),       game(3, "won", "", 20, 500),
                                   game(3, "lost", "bomb", 30, 100),     game(3, "lost", "loss_line", 40, 50),
                                   game(3, "timeout", "timeout", 50, 0), game(1, "lost", "loss_line", 5, 8)};
  GameResult broken = game(3, "", "", 0, 0);
  broken.error = "the game did not start";
  games.push_back(broken);
  const std::vector<LevelRow> rows = tally_levels(games);
  ASSERT_EQ(rows.size(), 2u);
  // Rows come in order of level, although the level 1 game stands after those of level 3 in the
  // input.
  EXPECT_EQ(rows[0].level, 1);
  // -1 marks a level without a win, since 0 could be taken for a real number of launches.
  EXPECT_EQ(rows[0].won_launches_median, -1);
  const LevelRow& r = rows[1];
  EXPECT_EQ(r.games, 5);  // the game that could not be played is left out
  EXPECT_EQ(r.wins, 2);
  EXPECT_DOUBLE_EQ(r.win_rate(), 0.4);
  // Five games with 10 to 50 launches: the median is rank 3, so 30. For p90 the rank 0.9 * 5 = 4.5
  // is rounded up to 5, so 50. The two wins, 10 and 20, give rank 1, so 10.
  EXPECT_EQ(r.launches_median, 30);
  EXPECT_EQ(r.launches_p90, 50);
  EXPECT_EQ(r.won_launches_median, 10);
  EXPECT_EQ(r.lost_bomb, 1);
  EXPECT_EQ(r.lost_loss_line, 1);
  // A timeout counts among the games and lowers the win rate, but belongs to neither cause of
  // loss.
  EXPECT_EQ(r.timeouts, 1);
  EXPECT_DOUBLE_EQ(r.props_mean, 0.2);
}

// A file that cannot be opened reads as empty text, so it shows up as a failed comparison.
std::string read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Tally, CsvFilesCarryTheChartsColumns) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("quillaby_tally_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::vector<GameResult> games = {game(0, "won", "", 4, 130), game(0, "lost", "loss_line", 9, 64)};
  write_games_csv((dir / "games.csv").string(), games);
  write_levels_csv((dir / "levels.csv").string(), tally_levels(games));
  EXPECT_EQ(read(dir / "games.csv"),
            "mode,level,seed,strategy,result,cause,score,target,diamonds,diamond_target,launches,pushups,"
            "merge_props,frames\n"
            "level,0,1,greedy,won,,130,0,0,0,4,0,0,500\n"
            "level,0,1,greedy,lost,loss_line,64,0,0,0,9,0,0,500\n");
  // Two games, 4 and 9 launches: the median is rank 1, so 4.0, and p90 is rank 2, so 9.0. The
  // scores sort to 64 and 130, which makes the median 64.0.
  EXPECT_EQ(read(dir / "levels.csv"),
            "level,strategy,games,wins,win_rate,launches_median,launches_p90,won_launches_median,score_median,"
            "props_mean,lost_loss_line,lost_bomb,timeouts\n"
            "0,greedy,2,1,0.500,4.0,9.0,4.0,64.0,0.00,1,0,0\n");
  // The writer does not create a missing folder; it throws.
  EXPECT_THROW(write_games_csv((dir / "no-such-folder" / "g.csv").string(), games), std::runtime_error);
  std::filesystem::remove_all(dir);
}

TEST(Tally, EndlessSummaryGivesTheDistribution) {
  std::vector<GameResult> games;
  // Endless games carry level -1. With five scores p90 falls on rank 5, so it equals the best one.
  for (int s : {100, 200, 300, 400, 1000}) games.push_back(game(-1, "lost", "loss_line", 10, s));
  const std::string text = endless_summary(games);
  EXPECT_NE(text.find("5 games, median score 300, p90 1000, best 1000"), std::string::npos) << text;
  EXPECT_EQ(endless_summary({}), "no endless game was played\n");
}

}  // namespace
}  // namespace bots
