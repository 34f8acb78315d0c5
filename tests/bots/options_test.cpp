// The bot's command line: what each command takes, and the refusals that name the flag at fault.
#include "bots/options.h"

#include <gtest/gtest.h>

namespace bots {
namespace {

// Sets each option to a value of its own, so that a flag stored in the wrong field would be
// noticed.
TEST(BotOptions, LevelsTakeTheirRangeStrategiesAndFlags) {
  const BotOptions o = parse_bot_options({"levels",         "--from",  "10",      "--to",   "5000",
                                          "--every",        "50",      "--games", "7",      "--strategy",
                                          "greedy,random",  "--out",   "d",       "--jobs", "3",
                                          "--keep-replays", "--props", "0",       "--seed", "9"});
  EXPECT_EQ(o.command, "levels");
  EXPECT_EQ(o.from, 10);
  EXPECT_EQ(o.to, 5000);
  EXPECT_EQ(o.every, 50);
  EXPECT_EQ(o.games, 7);
  EXPECT_EQ(o.strategies, (std::vector<std::string>{"greedy", "random"}));
  EXPECT_EQ(o.out, "d");
  EXPECT_EQ(o.jobs, 3);
  // This flag stands alone. If it took a value, it would swallow the --props that follows it in
  // the list.
  EXPECT_TRUE(o.keep_replays);
  // The single --props value sets the stock of both props.
  EXPECT_EQ(o.stock.pushups, 0);
  EXPECT_EQ(o.stock.merges, 0);
  EXPECT_EQ(o.seed, 9u);
}

TEST(BotOptions, LevelsMayBeListed) {
  EXPECT_EQ(parse_bot_options({"levels", "--levels", "13,43,4000"}).levels, (std::vector<int>{13, 43, 4000}));
  // An empty item between two commas is refused, not skipped.
  EXPECT_THROW(parse_bot_options({"levels", "--levels", "13,,43"}), BotUsageError);
}

TEST(BotOptions, EndlessPlaysAHundredGamesUnlessTold) {
  EXPECT_EQ(parse_bot_options({"endless"}).games, 100);
  EXPECT_EQ(parse_bot_options({"endless", "--games", "5"}).games, 5);
  // The replay file is given by its place, without a flag of its own.
  const BotOptions r = parse_bot_options({"replay", "f.json", "--driver", "/bin/game"});
  EXPECT_EQ(r.replay_file, "f.json");
  EXPECT_EQ(r.driver, "/bin/game");
}

TEST(BotOptions, RefusalsNameTheFault) {
  const struct {
    std::vector<std::string> args;
    // Only a part of the message has to match, so the wording around it may change freely.
    const char* says;
  } cases[] = {
      {{}, "a command is needed"},
      {{"play"}, "unknown command 'play'"},
      {{"levels", "--games"}, "--games needs a value"},
      {{"levels", "--games", "0"}, "--games needs a whole number from 1"},
      {{"levels", "--from", "x"}, "--from needs a whole number"},
      {{"levels", "--to", "1000000"}, "--to needs a whole number from 0 to 999999"},
      {{"levels", "--from", "9", "--to", "3"}, "--from must not be above --to"},
      {{"levels", "--strategy", "greedy,smart"}, "unknown strategy 'smart'"},
      {{"levels", "--fast", "1"}, "unknown flag '--fast'"},
      {{"replay"}, "replay needs a replay file"},
      {{"replay", "a.json", "b.json"}, "one replay file at a time"},
  };
  for (const auto& c : cases) {
    try {
      parse_bot_options(c.args);
      // Reached only when the parser accepted the arguments. It records the failure and lets the
      // remaining cases run. An exception of another type is not caught here and fails the test.
      ADD_FAILURE() << "accepted: " << testing::PrintToString(c.args);
    } catch (const BotUsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(BotOptions, EveryGameHasItsOwnReadableSeed) {
  // The parts can be read off the decimal digits: 1 * 10^12 + 37 * 10^5 + 3 = 1000003700003, which
  // is seed 1, then level 000037 in six digits, then game 00003 in five.
  EXPECT_EQ(game_seed(1, 37, 3), 1000003700003u);
  EXPECT_NE(game_seed(1, 0, 1), game_seed(1, 1, 0));
  EXPECT_NE(game_seed(1, -1, 0), game_seed(1, 0, 0));  // endless games apart from level 0's
  // The highest level and game that fit their digits must not run into the seeds of the endless
  // games.
  EXPECT_NE(game_seed(1, 999999, 99999), game_seed(1, -1, 0));
}

}  // namespace
}  // namespace bots
