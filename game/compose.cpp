#include "game/compose.h"

#include "ads/ggxt.h"
#include "ads/sdkkz.h"
#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "board/qpkz.h"
#include "board/sxjkz.h"
#include "board/txkz.h"
#include "board/yxjmkz.h"
#include "core/game_analytics.h"
#include "core/hooks.h"
#include "core/xt.h"
#include "core/yzwt.h"
#include "engine/data_fields.h"
#include "engine/scene.h"
#include "game/screen_table.h"
#include "online/php_sql.h"
#include "progression/lbgzkz.h"
#include "progression/qdgzkz.h"
#include "progression/rwgzkz.h"
#include "progression/sdgzkz.h"
#include "screens/jljmkz.h"
#include "screens/jzjmkz.h"
#include "screens/qrjmkz.h"
#include "screens/syjmkz.h"
#include "screens/ydjmkz.h"
#include "screens/zbjmkz.h"
#include "screens/zjmkz.h"

namespace game {

namespace {

void register_components() {
  eng::ComponentRegistry::add<xt>("xt", {});              // xt — system controller, on the UI root
  eng::ComponentRegistry::add<syjmkz>("syjmkz", {});      // syjmkz — sound controller
  eng::ComponentRegistry::add<sdkkz>("sdkkz", {});        // sdkkz — ad network adapter, on the object tagged "sdk"
  eng::ComponentRegistry::add<fkkz>("fkkz", {});          // fkkz — block view
  eng::ComponentRegistry::add<fkgzkz>("fkgzkz", {});      // fkgzkz — block cell
  eng::ComponentRegistry::add<sxjkz>("sxjkz", {});        // sxjkz — camera shake, on the main camera
  eng::ComponentRegistry::add<txkz>("txkz", {});          // txkz — effect controller, on every effect template
  eng::ComponentRegistry::add<qpkz>("qpkz", {});          // qpkz — safe-area fitter, on one top-anchored element
  eng::ComponentRegistry::add<sdgzkz>("sdgzkz", {"bh"});  // sdgzkz — shop cell
  eng::ComponentRegistry::add<qdgzkz>("qdgzkz", {"bh"});  // qdgzkz — sign-in day cell
  eng::ComponentRegistry::add<rwgzkz>("rwgzkz", {"bh"});  // rwgzkz — task row
  eng::ComponentRegistry::add<lbgzkz>("lbgzkz", {"bh"});  // lbgzkz — activity box cell

  // GameAnalytics — usage reports, on the main camera
  eng::ComponentRegistry::add<GameAnalytics>("GameAnalytics", {});
}

// A new dialog or fly-in under the UI root: the template, its controller, bound at once.
template <class T>
T* under_ui_root(const char* name) {
  if (!xt::uihb) return nullptr;
  eng::GameObject* o = instantiate(name, xt::uihb->game_object());
  if (!o) return nullptr;
  T& kz = o->add_component<T>();
  kz.uicsh();
  return &kz;
}

void fill_hooks() {
  GameHooks& h = hooks();
  // The ad network adapter sits on the object tagged "sdk" (the scene data places it there).
  h.find_ad_adapter = [](eng::Scene& scene) {
    if (eng::GameObject* o = scene.find_with_tag("sdk")) xt::sdk = o->get_component<sdkkz>();
  };
  h.start_splash = [] {
    if (xt::gg) xt::gg->kpgg();
  };
  h.ui_sound = [](const std::string& mc) {
    if (xt::syjm) xt::syjm->uiyxbf(mc);
  };
  h.effect_sound = [](const std::string& mc, bool xh) {
    if (xt::syjm) xt::syjm->txsybf(mc, xh);
  };
  h.sound_active = [](bool on) {
    if (xt::syjm) xt::syjm->sy(on);
  };
  h.show_hint = [](YdStep a) {
    if (xt::ydjm) xt::ydjm->ydxs(a);
  };
  h.raise_hint = [](YdStep a) { return xt::ydjm && xt::ydjm->raise(a); };
  h.game_won = [] {
    if (xt::zbjm) xt::zbjm->yxsl();
  };
  h.game_lost = [] {
    if (xt::zbjm) xt::zbjm->yxsb();
  };
  h.game_paused = [] {
    if (xt::zbjm) xt::zbjm->yxzt();
  };
  h.level_panel_closed = [] {
    if (xt::zbjm) xt::zbjm->gb();
  };
  h.main_menu_closed = [] {
    if (xt::zjm) xt::zjm->gb();
  };
  h.splash_ended = [] {
    if (xt::jzjm) xt::jzjm->xs();
  };
  h.start_game = [] {
    if (!xt::yxjm) return;
    xt::yxjm->yxzb();
    xt::yxjm->yxks();
  };
  h.dialog = [](const std::string& wz, bool pb, wtq ss, const std::string& p, bool fz) {
    if (qrjmkz* d = under_ui_root<qrjmkz>("qrjm")) d->sy(wz, pb, std::move(ss), p, fz);
  };
  h.fly_in = [](eng::Vec2 wz, int sl, wtq ss, const std::string& p) {
    if (jljmkz* f = under_ui_root<jljmkz>("jljm")) f->jpxs(wz, sl, std::move(ss), p);
  };
  h.attach_server_client = [](eng::GameObject& root) {
    xt::php = root.get_component<php_sql>();
    if (!xt::php) xt::php = &root.add_component<php_sql>();
  };
  h.server_new_id = [] {
    if (xt::php) xt::php->idsc();
  };
  h.server_check_id = [] {
    if (xt::php) xt::php->xzsj();
  };
  h.server_upload_counters = [] {
    if (xt::php) xt::php->scggcs();
  };
  h.server_fetch_top = [] {
    if (xt::php) xt::php->xzzgf();
  };
  h.upload_best = [](eng::Component& owner) {
    if (xt::php) owner.start_routine(xt::php->phpscsj());
  };
  h.fetch_ranking = [](eng::Component& owner) {
    if (xt::php) owner.start_routine(xt::php->phpxzphb());
  };
  h.ranking_ready = [] { return xt::php && xt::php->phxzjs; };
  h.ranking_taken = [] {
    if (xt::php) xt::php->phxzjs = false;
  };
}

}  // namespace

void compose() {
  register_components();
  xt::set_screen_table(screen_table());
  fill_hooks();
}

}  // namespace game
