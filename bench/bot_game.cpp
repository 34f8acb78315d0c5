// Speed of the bot.
//   BM_ClassicGame/<level>: one whole bot game of a classic level with the greedy strategy, each in
//   its own child forked from the prepared game (as the bot plays them): wall time per game on one
//   core, reported as games_per_second (per core), with the game frames and launches per game.
//   BM_GreedyDecision: one decision of the greedy strategy on a board of 15 visible blocks (five
//   lanes played out on the model, the merge shot weighed too).
// The whole 200-level sweep on every core is timed by bench/bot_sweep.sh (goal: 20 games a level
// in under a minute).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "bots/game_host.h"
#include "bots/game_run.h"
#include "bots/greedy_strategy.h"
#include "bots/options.h"
#include "engine/log.h"

namespace {

bots::GameHost& host() {
  static bots::GameHost h = [] {
    eng::Log::set_level(eng::LogLevel::Error);
    return bots::GameHost(QUILLABY_RESOURCE_DIR);
  }();
  return h;
}

void BM_ClassicGame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::string scratch = bots::scratch_folder("quillaby_bench_bot");
  int game = 0;
  double frames = 0, launches = 0, wins = 0;
  for (auto _ : state) {
    int p[2];
    if (pipe(p) != 0) state.SkipWithError("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
      bots::GamePlan plan;
      plan.level = level;
      plan.seed = bots::game_seed(1, level, game);
      const bots::GameResult r = bots::play_game(host(), plan, scratch + "/" + std::to_string(getpid()));
      const double out[3] = {static_cast<double>(r.frames - r.start_frame), static_cast<double>(r.launches),
                             r.result == "won" ? 1.0 : 0.0};
      std::filesystem::remove_all(scratch + "/" + std::to_string(getpid()));
      if (write(p[1], out, sizeof out) != sizeof out) _exit(1);
      _exit(0);
    }
    close(p[1]);
    double in[3] = {};
    if (read(p[0], in, sizeof in) != sizeof in) state.SkipWithError("the game's process sent nothing");
    close(p[0]);
    waitpid(pid, nullptr, 0);
    frames += in[0];
    launches += in[1];
    wins += in[2];
    ++game;
  }
  state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(game), benchmark::Counter::kIsRate);
  state.counters["frames_per_game"] = frames / game;
  state.counters["launches_per_game"] = launches / game;
  state.counters["win_rate"] = wins / game;
}
BENCHMARK(BM_ClassicGame)->Arg(5)->Arg(37)->Arg(120)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

void BM_GreedyDecision(benchmark::State& state) {
  bots::Seen seen;
  const int numbers[] = {2, 4, 8, 16, 32, 64, 128, 256};
  for (int col = 0; col < bots::kLanes; ++col)
    for (int row = 0; row < 3; ++row) {
      bots::SeenBlock b;
      b.col = col;
      b.row = row;
      b.resting = true;
      b.spot.fs = row == 2 ? 1 : numbers[(col * 3 + row) % 8];
      b.y = 300.0f + 180.0f * static_cast<float>(row);
      seen.blocks.push_back(b);
    }
  seen.next = 4;
  seen.after = 8;
  seen.merges = 1;
  seen.props_ready = true;
  seen.target = 3500;
  bots::GreedyStrategy greedy;
  for (auto _ : state) benchmark::DoNotOptimize(greedy.decide(seen));
}
BENCHMARK(BM_GreedyDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
