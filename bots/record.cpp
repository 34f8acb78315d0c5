/*
 * Converts a GameResult to JSON and back, for the pipe between processes and for replay files
 * alike. Both uses share the same fields, so a field added to the writer needs its counterpart in
 * the reader to survive the trip. A replay adds the clock and the player's save on top, which
 * reading back here ignores.
 */
#include "bots/record.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bots {

nlohmann::json to_json(const GameResult& r) {
  nlohmann::json taps = nlohmann::json::array();
  // The first element is a number, so the pair becomes a two-element array, not an object; the
  // reader takes it apart by position.
  for (const Tap& t : r.taps) taps.push_back({t.first, t.second});
  return {{"mode", r.plan.level >= 0 ? "level" : "endless"},
          {"level", r.plan.level},
          {"seed", r.plan.seed},
          {"strategy", r.plan.strategy},
          {"pushups_owned", r.plan.stock.pushups},
          {"merges_owned", r.plan.stock.merges},
          {"max_seconds", r.plan.max_seconds},
          {"result", r.result},
          {"cause", r.cause},
          {"error", r.error},
          {"score", r.score},
          {"target", r.target},
          {"diamonds", r.diamonds},
          {"diamond_target", r.diamond_target},
          {"launches", r.launches},
          {"pushups", r.pushups},
          {"merge_props", r.merge_props},
          {"start_frame", r.start_frame},
          {"frames", r.frames},
          {"taps", taps}};
}

// Fields read with at() are required and throw when absent. The "mode" text is not read, since a
// level of 0 or more already tells a level from an endless game.
GameResult result_from_json(const nlohmann::json& j) {
  try {
    GameResult r;
    r.plan.level = j.at("level").get<int>();
    r.plan.seed = j.at("seed").get<std::uint64_t>();
    r.plan.strategy = j.at("strategy").get<std::string>();
    r.plan.stock = {j.at("pushups_owned").get<int>(), j.at("merges_owned").get<int>()};
    r.plan.max_seconds = j.at("max_seconds").get<int>();
    r.result = j.at("result").get<std::string>();
    r.cause = j.at("cause").get<std::string>();
    // The one optional field: a record without it counts as free of errors.
    r.error = j.value("error", "");
    r.score = j.at("score").get<int>();
    r.target = j.at("target").get<int>();
    r.diamonds = j.at("diamonds").get<int>();
    r.diamond_target = j.at("diamond_target").get<int>();
    r.launches = j.at("launches").get<int>();
    r.pushups = j.at("pushups").get<int>();
    r.merge_props = j.at("merge_props").get<int>();
    r.start_frame = j.at("start_frame").get<std::int64_t>();
    r.frames = j.at("frames").get<std::int64_t>();
    for (const nlohmann::json& t : j.at("taps"))
      r.taps.emplace_back(t.at(0).get<std::int64_t>(), t.at(1).get<std::string>());
    return r;
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("a game record field is missing or malformed: ") + e.what());
  }
}

void write_replay(const std::string& file, const GameResult& r) {
  nlohmann::json j = to_json(r);
  j["clock"] = kBotClock;
  // Parsed first so that the save nests as JSON instead of an escaped string.
  j["save"] = nlohmann::json::parse(bot_save_text(r.plan.stock));
  std::ofstream out(file);
  out << j.dump(1) << '\n';
  // One check after writing also catches a file that could not be opened.
  if (!out) throw std::runtime_error("cannot write the replay " + file);
}

GameResult read_replay(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read the replay " + file);
  std::stringstream text;
  text << in.rdbuf();
  // Broken JSON raises parse_error here, while missing fields arrive as the runtime_error thrown
  // by result_from_json; both are rethrown with the file name in front.
  try {
    return result_from_json(nlohmann::json::parse(text.str()));
  } catch (const nlohmann::json::parse_error& e) {
    throw std::runtime_error(file + ": not a replay (JSON): " + e.what());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(file + ": " + e.what());
  }
}

std::string game_stem(const GamePlan& plan) {
  const std::string seed = "seed-" + std::to_string(plan.seed);
  return plan.level >= 0 ? "level-" + std::to_string(plan.level) + "-" + seed : "endless-" + seed;
}

}  // namespace bots
