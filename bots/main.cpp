// bot: plays the game's classic levels and endless games headless through the game's own logic,
// many at once, and writes what happened as CSV files for the balance charts; replays a game
// through itself or through the game's driver.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/resource_root.h"
#include "app/settings.h"
#include "bots/driver_replay.h"
#include "bots/game_host.h"
#include "bots/options.h"
#include "bots/pool.h"
#include "bots/progress.h"
#include "bots/record.h"
#include "bots/tally.h"
#include "engine/log.h"

namespace {

using namespace bots;

// Exit status for a command line that could not be parsed, kept apart from 1, which means a run
// failed or a replay ended differently.
constexpr int kUsageFault = 2;

// Later sources overwrite earlier ones: the default settings, then the environment variable, then
// --resources. A variable that is set but empty counts as not set.
std::string resources_dir(const BotOptions& o) {
  app::Settings s = app::default_settings();
  if (const char* env = std::getenv(app::kResourcesVariable); env && *env) s.resources_dir = env;
  if (o.resources) s.resources_dir = *o.resources;
  return app::find_resource_root(s, app::executable_dir());
}

// The process number keeps bots running at the same time out of each other's folders. The name
// stays the same within one process, which replay() relies on when it asks for it again to delete
// the folder.
std::string scratch_dir() {
  return scratch_folder("quillaby-bot-" + std::to_string(::getpid()));
}

// A seed depends only on the base, the level and the game number, so every strategy meets the same
// games and their results can be compared.
std::vector<GamePlan> plans_of(const BotOptions& o, const std::string& strategy) {
  std::vector<GamePlan> plans;
  const bool endless = o.command == "endless";
  // 0 means that no limit was given; the parser accepts nothing below 1.
  const int max_seconds = o.max_seconds ? o.max_seconds : endless ? 1800 : 300;
  auto add = [&](int level, int g) {
    GamePlan s;
    s.level = level;
    s.seed = game_seed(o.seed, level, g);
    s.strategy = strategy;
    s.stock = o.stock;
    s.max_seconds = max_seconds;
    plans.push_back(s);
  };
  if (endless) {
    // Level -1 marks an endless game; game_seed() gives negative levels a place of their own.
    for (int g = 0; g < o.games; ++g) add(-1, g);
  } else if (!o.levels.empty()) {
    // Named levels win over the range: from, to and every are not looked at here.
    for (int level : o.levels)
      for (int g = 0; g < o.games; ++g) add(level, g);
  } else {
    // From 1 to 10 with every 4 plays levels 1, 5 and 9; the upper end is played only when a step
    // lands on it.
    for (int level = o.from; level <= o.to; level += o.every)
      for (int g = 0; g < o.games; ++g) add(level, g);
  }
  return plans;
}

// Plays every game of one strategy and writes its files; the games played.
std::vector<GameResult> play_all(GameHost& host, const BotOptions& o, const std::string& strategy) {
  const std::vector<GamePlan> plans = plans_of(o, strategy);
  PoolOptions po;
  // hardware_concurrency() may return 0 when the count is unknown, so at least one job is forced.
  po.jobs = o.jobs ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  po.scratch = scratch_dir();
  if (o.keep_replays) po.replay_dir = o.out + "/replays";
  ProgressLine progress(o.command + " " + strategy, plans.size());
  std::vector<GameResult> games = run_pool(host, plans, po, [&](std::size_t done) { progress.update(done); });
  // With an error code remove_all does not throw on a file system error, so a failed clean-up
  // cannot cost the results that are still to be written.
  std::error_code ec;
  std::filesystem::remove_all(po.scratch, ec);
  int errors = 0;
  // The count goes up for each failed game, but only the first three are printed: ten failures
  // give three lines and then the total.
  for (const GameResult& g : games)
    if (!g.error.empty() && ++errors <= 3) std::cerr << "bot: " << game_stem(g.plan) << ": " << g.error << '\n';
  if (errors) std::cerr << "bot: " << errors << " games could not be played\n";
  const nlohmann::json run = {{"command", o.command},
                              {"strategy", strategy},
                              {"games", plans.size()},
                              {"jobs", po.jobs},
                              {"seconds", progress.elapsed_seconds()},
                              {"games_per_second", progress.rate()},
                              {"from", o.from},
                              {"to", o.to},
                              {"levels", o.levels},
                              {"every", o.every},
                              {"games_per_level", o.games},
                              {"seed", o.seed},
                              {"props", o.stock.pushups},
                              {"errors", errors}};
  // The name holds only command and strategy, so a second run of the same pair into the same
  // folder replaces this file.
  std::ofstream(o.out + "/run-" + o.command + "-" + strategy + ".json") << run.dump(2) << '\n';
  if (o.command == "endless") {
    write_games_csv(o.out + "/endless-" + strategy + ".csv", games);
    std::cout << strategy << ' ' << endless_summary(games);
  } else {
    write_games_csv(o.out + "/games-" + strategy + ".csv", games);
    const std::vector<LevelRow> rows = tally_levels(games);
    write_levels_csv(o.out + "/levels-" + strategy + ".csv", rows);
    std::cout << levels_summary(rows);
  }
  return games;
}

// Returns the exit status: 0 when result and score both equal the recorded ones, 1 when either
// differs or the replay fails.
int replay(GameHost& host, const BotOptions& o) {
  const GameResult recorded = read_replay(o.replay_file);
  std::string result;
  int score = 0;
  if (!o.driver.empty()) {
    const DriverEnd end = replay_through_driver(o.driver, recorded, scratch_dir());
    if (!end.error.empty()) {
      std::cerr << "bot: replay through the driver: " << end.error << '\n';
      return 1;
    }
    result = end.result;
    score = end.score;
  } else {
    const GameResult again =
        replay_game(host, recorded.plan, scratch_dir() + "/replay", recorded.taps, recorded.frames);
    // Cleared before the error is looked at, so the early return below does not leave the folder
    // behind.
    std::error_code ec;
    std::filesystem::remove_all(scratch_dir(), ec);
    if (!again.error.empty()) {
      std::cerr << "bot: replay: " << again.error << '\n';
      return 1;
    }
    result = again.result;
    score = again.score;
  }
  const bool same = result == recorded.result && score == recorded.score;
  std::cout << nlohmann::json{{"result", result},
                              {"score", score},
                              {"recorded_result", recorded.result},
                              {"recorded_score", recorded.score},
                              {"same", same}}
                   .dump()
            << '\n';
  return same ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  BotOptions o;
  try {
    o = parse_bot_options(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const BotUsageError& e) {
    std::cerr << "bot: " << e.what() << '\n' << bot_usage();
    return kUsageFault;
  }
  if (o.command == "help") {
    std::cout << bot_usage();
    return 0;
  }
  eng::Log::set_level(eng::LogLevel::Error);  // the games' own notes would drown the progress line
  try {
    GameHost host(resources_dir(o));
    if (o.command == "replay") return replay(host, o);
    // Has to come before play_all(), because opening an output file does not create its folder.
    std::filesystem::create_directories(o.out);
    // Each strategy writes its files before the next one starts, so an exception in a later one
    // leaves the earlier files in place.
    for (const std::string& s : o.strategies) play_all(host, o, s);
  } catch (const std::exception& e) {
    std::cerr << "bot: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
