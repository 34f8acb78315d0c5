// The bot program as a designer runs it: a few early levels played and won by the greedy bot, the
// same seeds giving the same games, and replays that end the same when the bot plays them back and
// when the game's own driver does.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/read_file.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string out;
};

// Runs the bot with these arguments (each quoted for the shell); its standard output and exit code.
Outcome bot(const std::string& args, const fs::path& dir) {
  const std::string out = (dir / "stdout.txt").string();
  const std::string cmd = std::string("'") + QUILLABY_BOT_BINARY + "' " + args + " >'" + out + "' 2>'" +
                          (dir / "stderr.txt").string() + "'";
  const int status = std::system(cmd.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test_support::read_file(out)};
}

std::vector<std::vector<std::string>> csv_rows(const fs::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(test_support::read_file(file.string()));
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::istringstream l(line);
    std::string cell;
    while (std::getline(l, cell, ',')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

class BotProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quillaby_bot_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string q(const fs::path& p) const { return "'" + p.string() + "'"; }
  fs::path dir_;
};

TEST_F(BotProgram, TheGreedyBotWinsTheFirstLevelsAndTheSameSeedsPlayTheSameGames) {
  const std::string args = "levels --from 0 --to 5 --games 2 --strategy greedy --jobs 4 --out ";
  ASSERT_EQ(bot(args + q(dir_ / "a"), dir_).code, 0) << test_support::read_file((dir_ / "stderr.txt").string());
  const auto levels = csv_rows(dir_ / "a" / "levels-greedy.csv");
  ASSERT_EQ(levels.size(), 6u);
  for (const auto& row : levels) EXPECT_NE(row.at(3), "0") << "level " << row.at(0) << " was never won";
  ASSERT_EQ(bot(args + q(dir_ / "b"), dir_).code, 0);
  const std::string games = test_support::read_file((dir_ / "a" / "games-greedy.csv").string());
  EXPECT_EQ(csv_rows(dir_ / "a" / "games-greedy.csv").size(), 12u);
  EXPECT_EQ(games, test_support::read_file((dir_ / "b" / "games-greedy.csv").string()));
}

TEST_F(BotProgram, ReplaysEndTheSameThroughTheBotAndThroughTheDriver) {
  // A won game of the greedy bot, and games of the random one cut short at 40 s (lost or out of time).
  ASSERT_EQ(bot("levels --levels 6 --games 1 --strategy greedy --keep-replays --out " + q(dir_), dir_).code, 0);
  ASSERT_EQ(
      bot("levels --levels 60,120 --games 1 --strategy random --max-seconds 40 --keep-replays --out " + q(dir_), dir_)
          .code,
      0);
  int replays = 0;
  for (const auto& f : fs::directory_iterator(dir_ / "replays")) {
    ++replays;
    const nlohmann::json recorded = nlohmann::json::parse(test_support::read_file(f.path().string()));
    for (const std::string& through : {std::string(), std::string(" --driver '") + QUILLABY_BINARY + "'"}) {
      const Outcome r = bot("replay " + q(f.path()) + through, dir_);
      EXPECT_EQ(r.code, 0) << f.path() << through << ": " << r.out;
      const nlohmann::json end = nlohmann::json::parse(r.out, nullptr, false);
      ASSERT_FALSE(end.is_discarded()) << r.out;
      EXPECT_EQ(end["result"], recorded["result"]) << f.path() << through;
      EXPECT_EQ(end["score"], recorded["score"]) << f.path() << through;
    }
  }
  EXPECT_EQ(replays, 3);
}

TEST_F(BotProgram, BadCommandLinesAndFilesAreRefusedWithTheReason) {
  const Outcome usage = bot("levels --games 0", dir_);
  EXPECT_EQ(usage.code, 2);
  EXPECT_NE(test_support::read_file((dir_ / "stderr.txt").string()).find("--games needs a whole number"),
            std::string::npos);
  std::ofstream(dir_ / "broken.json") << "{\"level\": 3}";
  EXPECT_EQ(bot("replay " + q(dir_ / "broken.json"), dir_).code, 1);
  EXPECT_NE(test_support::read_file((dir_ / "stderr.txt").string()).find("broken.json"), std::string::npos);
}

}  // namespace
