#include "bots/game_run.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "app/frame_loop.h"
#include "app/object_path.h"
#include "board/yxjmkz.h"
#include "bots/seen.h"
#include "bots/strategy.h"
#include "core/jd.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace bots {
namespace {

constexpr int kStartFrames = 1200;  // loading and the splash: play must begin within 20 s
constexpr int kLaunchFrames = 19;   // the launch cooldown (0.3 s) and one frame more
constexpr int kSettleFrames = 45;   // a board that keeps moving longer is decided on anyway
constexpr int kFramesPerSecond = 60;
constexpr const char* kEndlessIntroClose = "ydjm/wjwfyd/gb";

// Decides the next tap, if any, from the frame's view; `seen` is filled only when it is needed.
using Chooser = std::function<std::optional<std::string>(std::int64_t frame)>;

// Frames run since the program started, as the driver counts them.
std::int64_t frame_now() {
  return static_cast<std::int64_t>(eng::Time::frame());
}

// Taps what a player taps at path; false when it is not there to be tapped.
bool tap(eng::Scene& scene, const std::string& path) {
  eng::GameObject* o = app::find_by_path(scene, path).object;
  if (!o || !o->active_in_hierarchy()) return false;
  auto* b = o->get_component<eng::Button>();
  if (!b || !b->interactable || !b->enabled()) return false;
  eng::Input::click(*o);
  return true;
}

bool playing() {
  return game::xt::yxzt == 1 && game::xt::yxjm && game::xt::yxjm->go && game::xt::yxjm->go->active_in_hierarchy();
}

// The game's end as the result screen is called: won (3) or lost (2).
bool ended() {
  return game::xt::yxzt == 2 || game::xt::yxzt == 3;
}

GameResult run(GameHost& host, const GamePlan& plan, const std::string& data_dir, const Chooser& choose,
               std::int64_t end_frame) {
  GameResult r;
  r.plan = plan;
  host.begin(data_dir, bot_save_text(plan.stock), plan.seed, plan.level);
  eng::Scene& scene = host.scene();
  // Loading, then the game: an endless start shows its introduction, closed as a player closes it.
  for (int i = 0; i < kStartFrames && !playing(); ++i) {
    app::run_frame(scene);
    if (game::xt::yxzt == 4 && tap(scene, kEndlessIntroClose)) r.taps.emplace_back(frame_now(), kEndlessIntroClose);
  }
  if (!playing()) {
    r.error = "the game did not start";
    return r;
  }
  r.start_frame = frame_now();
  if (plan.level >= 0) {  // read now: a won level moves the record on to the next level
    r.target = static_cast<int>(game::yxsj::dqgk.fstj);
    r.diamond_target = game::yxsj::dqgk.zstj;
  }
  const std::int64_t last = r.start_frame + static_cast<std::int64_t>(plan.max_seconds) * kFramesPerSecond;
  bool bomb = false;
  const game::JD& jd = *game::yxsj::jd;
  while (!ended() && frame_now() < last && frame_now() < end_frame) {
    if (playing()) {
      if (std::optional<std::string> path = choose(frame_now())) {
        const int tl = jd.tl, hc = jd.hc;
        if (tap(scene, *path)) {
          r.taps.emplace_back(frame_now(), *path);
          r.pushups += tl - jd.tl;
          r.merge_props += hc - jd.hc;
        }
      }
    }
    app::run_frame(scene);
    if (game::xt::yxjm->sbdjs > 0) bomb = true;  // a bomb went off: the loss follows in half a second
  }
  r.frames = frame_now();
  r.score = game::xt::dqfs;
  r.diamonds = game::xt::dqzs;
  r.launches = game::xt::fssl;
  if (game::xt::yxzt == 3) {
    r.result = "won";
  } else if (game::xt::yxzt == 2) {
    r.result = "lost";
    r.cause = bomb ? "bomb" : "loss_line";
  } else {
    r.result = r.cause = "timeout";
  }
  return r;
}

}  // namespace

std::string lane_path(int lane) {
  return "wzbj/jg[" + std::to_string(lane) + "]";
}

GameResult play_game(GameHost& host, const GamePlan& plan, const std::string& data_dir) {
  std::unique_ptr<Strategy> strategy = make_strategy(plan.strategy, plan.seed);
  if (!strategy) {
    GameResult r;
    r.plan = plan;
    r.error = "unknown strategy '" + plan.strategy + "'";
    return r;
  }
  std::int64_t last_launch = -kLaunchFrames;
  std::int64_t unsettled_since = -1;
  const Chooser choose = [&](std::int64_t frame) -> std::optional<std::string> {
    if (frame - last_launch < kLaunchFrames) return std::nullopt;
    const Seen seen = look();
    if (!seen.settled) {
      if (unsettled_since < 0) unsettled_since = frame;
      if (frame - unsettled_since < kSettleFrames) return std::nullopt;
    }
    unsettled_since = -1;
    const Action a = strategy->decide(seen);
    switch (a.move) {
      case Move::wait:
        return std::nullopt;
      case Move::pushup:
        return kPushupPath;
      case Move::merge_prop:
        return kMergePropPath;
      case Move::launch:
        last_launch = frame;
        return lane_path(a.lane);
    }
    return std::nullopt;
  };
  return run(host, plan, data_dir, choose, std::numeric_limits<std::int64_t>::max());
}

GameResult replay_game(GameHost& host, const GamePlan& plan, const std::string& data_dir, const std::vector<Tap>& taps,
                       std::int64_t end_frame) {
  std::size_t next = 0;
  const Chooser choose = [&](std::int64_t frame) -> std::optional<std::string> {
    while (next < taps.size() && taps[next].first < frame) ++next;  // a tap whose frame has passed is lost
    if (next < taps.size() && taps[next].first == frame) return taps[next++].second;
    return std::nullopt;
  };
  return run(host, plan, data_dir, choose, end_frame);
}

}  // namespace bots
