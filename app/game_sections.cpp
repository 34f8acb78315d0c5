// The game's own sections of the driver's state snapshot: the shared play state, the progress
// record as the save file writes it, the current level and the active flag of every screen.
#include <nlohmann/json.hpp>

#include "ads/standin_network.h"
#include "app/snapshot.h"
#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "board/yxjmkz.h"
#include "core/jd_json.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "online/analytics/sdk.h"
#include "online/php_sql.h"
#include "screens/qrjmkz.h"

namespace app {

namespace {

// A leaderboard row.
nlohmann::ordered_json row(const game::WJ& w) {
  return {{"mc", w.mc}, {"id", w.id}, {"fs", w.fs}, {"sj", w.sj}};
}

// A block record's marks by their flag names; "hc" for an armed merge-prop shot.
nlohmann::ordered_json marks(const game::FK& f) {
  nlohmann::ordered_json m = nlohmann::ordered_json::array();
  const std::pair<bool, const char*> flags[] = {{f.zs, "zs"}, {f.jb, "jb"}, {f.sd, "sd"}, {f.bd, "bd"},
                                                {f.xl, "xl"}, {f.zd, "zd"}, {f.hc, "hc"}};
  for (const auto& [on, name] : flags)
    if (on) m.push_back(name);
  return m;
}

// Every block cell of the board with its world position, kind, state and record (skin "pf" last).
void board(nlohmann::ordered_json& j) {
  j = nlohmann::ordered_json::array();
  if (!game::xt::yxjm) return;
  for (const game::fkgzkz* c : game::xt::yxjm->cells()) {
    const eng::Vec2 p = c->transform().position();
    const game::FK* f = c->fk ? c->fk->gzfk.get() : nullptr;
    nlohmann::ordered_json e = {{"x", p.x}, {"y", p.y}, {"lx", c->lx}, {"zt", c->zt}};
    e["fs"] = f ? f->fs : 0;
    e["bh"] = f ? f->bh : 0;
    e["marks"] = f ? marks(*f) : nlohmann::ordered_json::array();
    e["xhc"] = c->xhc;
    e["xfs"] = c->xfs;
    e["pf"] = f ? f->pfbh : 0;
    j.push_back(std::move(e));
  }
}

// The two next-block previews.
void previews(nlohmann::ordered_json& j) {
  j = nlohmann::ordered_json::array();
  if (!game::xt::yxjm) return;
  for (const game::fkkz* v : {game::xt::yxjm->fk0, game::xt::yxjm->fk1}) {
    const game::FK* f = v ? v->gzfk.get() : nullptr;
    j.push_back(f ? nlohmann::ordered_json{{"fs", f->fs}, {"bh", f->bh}, {"hc", f->hc}, {"pf", f->pfbh}}
                  : nlohmann::ordered_json());
  }
}

}  // namespace

void register_game_sections() {
  using game::xt;
  register_section("xt", [](nlohmann::ordered_json& j) {
    j = {{"yxms", xt::yxms}, {"yxzt", xt::yxzt},   {"dqfs", xt::dqfs}, {"dqjb", xt::dqjb},
         {"dqzs", xt::dqzs}, {"xcsl", xt::xcsl},   {"fssl", xt::fssl}, {"xlbs", xt::xlbs},
         {"sj", xt::sj},     {"qqzgf", xt::qqzgf}, {"htsj", xt::htsj}, {"qdts", xt::qdts}};
  });
  register_section("jd", [](nlohmann::ordered_json& j) {
    j = game::yxsj::jd ? nlohmann::ordered_json::parse(game::to_save_text(*game::yxsj::jd)) : nlohmann::ordered_json();
  });
  register_section("gk", [](nlohmann::ordered_json& j) {
    const game::GK& gk = game::yxsj::dqgk;
    j = {{"bh", gk.bh}, {"sjbh", gk.sjbh}, {"fstj", gk.fstj}, {"zstj", gk.zstj}};
  });
  register_section("screens", [](nlohmann::ordered_json& j) {
    // The active flag of every screen of the registry table this scene has.
    j = nlohmann::ordered_json::object();
    for (const game::ScreenRow& row : xt::screen_table())
      if (const game::ScreenPanel* p = row.is_screen() ? xt::panel(row) : nullptr)
        j[row.field] = p->game_object().active_in_hierarchy();
  });
  register_section("dialogs", [](nlohmann::ordered_json& j) {
    // The open message dialogs' texts in draw order under the UI root: bottom to top.
    j = nlohmann::ordered_json::array();
    if (!xt::uihb) return;
    for (const auto& child : xt::uihb->game_object().children())
      if (const auto* d = child->destroyed() ? nullptr : child->get_component<game::qrjmkz>())
        j.push_back(d->tswz ? d->tswz->text : std::string());
  });
  register_section("board", board);
  register_section("previews", previews);
  register_section("board_y", [](nlohmann::ordered_json& j) {
    const eng::Transform* b = xt::yxjm ? xt::yxjm->fkbj : nullptr;
    j = b ? b->local_position().y : 0.0f;
  });
  register_section("ydzt", [](nlohmann::ordered_json& j) { j = xt::yxjm ? xt::yxjm->ydzt : 0; });
  register_section("ads", [](nlohmann::ordered_json& j) {
    // What the stand-in ad network shows: the full-screen kind (or null) and the banner strip.
    eng::Scene* scene = eng::Scene::current();
    const game::StandinOnScreen on = scene ? game::standin_on_screen(*scene) : game::StandinOnScreen{};
    j = {{"showing", on.showing.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(on.showing)},
         {"banner", on.banner}};
  });
  register_section("php", [](nlohmann::ordered_json& j) {
    // The score server client's id state, the own row and the rows last downloaded (the key
    // the server issued is never shown).
    const game::php_sql* p = xt::php;
    j = {{"idzt", p ? p->idzt : 0},
         {"idky", p ? p->idky : 0},
         {"phxzjs", p && p->phxzjs},
         {"wj", row(game::yxsj::wj)},
         {"phb", nlohmann::ordered_json::array()}};
    for (const game::WJ& w : game::yxsj::phb) j["phb"].push_back(row(w));
  });
  register_section("analytics", [](nlohmann::ordered_json& j) {
    // The last usage events recorded in this run, oldest first.
    j = nlohmann::ordered_json::array();
    for (const auto& e : game::analytics::sdk().recent()) {
      nlohmann::ordered_json attrs = nlohmann::ordered_json::array();
      for (const auto& [k, v] : e.attrs) attrs.push_back({k, v});
      j.push_back({{"name", e.name}, {"attrs", attrs}});
    }
  });
}

}  // namespace app
