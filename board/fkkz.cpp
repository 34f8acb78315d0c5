#include "board/fkkz.h"

#include <string>
#include <string_view>

#include "board/fkgzkz.h"
#include "board/yxjmkz.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "core/hooks.h"

namespace game {

using namespace std::string_view_literals;

void fkkz::csh(FKp f) {
  mtr = &transform();
  // A later child of the same name replaces an earlier one.
  game_object().for_each_descendant([this](eng::GameObject& o) {
    // Views compare lengths first, so most names are turned down without reading them.
    const std::string_view n = o.name();
    if (n == "fktp"sv) fktp = o.get_component<eng::Image>();
    else if (n == "zztp"sv) zztp = o.get_component<eng::Image>();
    else if (n == "pftp"sv) pftp = o.get_component<eng::Image>();
    else if (n == "zdwz"sv) zdwz = o.get_component<eng::Text>();
    else if (n == "fswz"sv) fswz = o.get_component<eng::Text>();
    else if (n == "sd"sv) sd = &o;
    else if (n == "zs"sv) zs = &o;
    else if (n == "jb"sv) jb = &o;
    else if (n == "bd"sv) bd = &o;
    else if (n == "zd"sv) zd = &o;
    else if (n == "xl"sv) xl = &o;
  });
  gzfk = std::move(f);
  csh();
  sjgx();
}

void fkkz::csh() {
  for (eng::GameObject* o : {sd, zs, jb, bd, zd, xl}) eng::set_active_if_present(o, false);
}

void fkkz::sjgx() {
  if (!gzfk) return;
  const FK& f = *gzfk;
  eng::set_active_if_present(pftp, true);
  eng::set_active_if_present(fswz, true);
  if (pftp) {
    // A skin number outside the loaded pictures shows no skin rather than a blank tile.
    const bool known = f.pfbh >= 0 && f.pfbh < static_cast<int>(yxsj::fkpf.size());
    pftp->sprite = known ? yxsj::fkpf[static_cast<std::size_t>(f.pfbh)] : nullptr;
    if (!known) eng::set_active_if_present(pftp, false);
  }
  if (fswz) fswz->text = std::to_string(f.fs);
  if (fktp) fktp->color = f.fkys;
  if (zztp) zztp->color = f.zzys;
  eng::set_active_if_present(sd, f.sd);
  eng::set_active_if_present(zs, f.zs);
  eng::set_active_if_present(jb, f.jb);
  eng::set_active_if_present(bd, f.bd);
  eng::set_active_if_present(zd, f.zd);
  eng::set_active_if_present(xl, f.xl);
  // A badge replaces the skin picture; a bomb shows neither skin nor number, only its countdown.
  if (f.sd || f.zs || f.jb || f.bd || f.xl) eng::set_active_if_present(pftp, false);
  if (f.zd) {
    eng::set_active_if_present(pftp, false);
    eng::set_active_if_present(fswz, false);
  }
}

void fkkz::update() {
  if (!gzfk || !gzfk->zd || !zd || !zd->active_self() || xt::yxzt != 1) return;
  if (gzfk->zddjs > 0) {
    gzfk->zddjs -= eng::Time::delta_time();
  } else {
    zdbz();
    return;
  }
  if (zdwz) zdwz->text = yxsj::sjgsh(gzfk->zddjs, 0);
}

void fkkz::zdbz() {
  play_effect_sound("Bomb");
  if (xt::yxjm) {
    xt::yxjm->cjtxxs("zdbztx", transform().position());
    xt::yxjm->sbdjs = 0.5f;
  }
  // The view sits on the cell's "fk" child: the whole cell goes. A view outside a cell (a
  // preview, a shop cell) takes only its own object with it.
  eng::GameObject* cell = &game_object();
  for (eng::GameObject* p = game_object().parent(); p; p = p->parent())
    if (p->get_component<fkgzkz>()) {
      cell = p;
      break;
    }
  game_object().scene().destroy(*cell);
}

}  // namespace game
