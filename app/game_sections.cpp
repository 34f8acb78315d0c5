// The game's own sections of the driver's state snapshot: the shared play state, the progress
// record as the save file writes it, the current level and the active flag of every screen.
#include <nlohmann/json.hpp>

#include "app/snapshot.h"
#include "core/jd_json.h"
#include "core/xt.h"
#include "core/yxsj.h"

namespace app {

void register_game_sections() {
  using game::xt;
  register_section("xt", [](nlohmann::ordered_json& j) {
    j = {{"yxms", xt::yxms}, {"yxzt", xt::yxzt},   {"dqfs", xt::dqfs}, {"dqjb", xt::dqjb},
         {"dqzs", xt::dqzs}, {"xcsl", xt::xcsl},   {"fssl", xt::fssl}, {"xlbs", xt::xlbs},
         {"sj", xt::sj},     {"qqzgf", xt::qqzgf}, {"htsj", xt::htsj}, {"qdts", xt::qdts}};
  });
  register_section("jd", [](nlohmann::ordered_json& j) {
    j = game::yxsj::jd ? nlohmann::ordered_json::parse(game::to_save_text(*game::yxsj::jd))
                       : nlohmann::ordered_json();
  });
  register_section("gk", [](nlohmann::ordered_json& j) {
    const game::GK& gk = game::yxsj::dqgk;
    j = {{"bh", gk.bh}, {"sjbh", gk.sjbh}, {"fstj", gk.fstj}, {"zstj", gk.zstj}};
  });
  register_section("screens", [](nlohmann::ordered_json& j) {
    // One entry per registered screen controller; none of the screens exists in this build yet
    // (the sound controller is not a screen).
    j = nlohmann::ordered_json::object();
  });
}

}  // namespace app
