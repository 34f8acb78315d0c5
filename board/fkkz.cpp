#include "board/fkkz.h"

#include <string>
#include <string_view>
#include <typeinfo>

#include "board/fkgzkz.h"
#include "board/yxjmkz.h"
#include "core/hooks.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace game {

using namespace std::string_view_literals;

namespace {

// The binder's error for a child of the view that the walk did not find (named by the view's path,
// which tells a cell's view from a preview).
template <class T>
void require(const T* field, const eng::GameObject& view, const char* name) {
  if (!field) eng::report_unbound(view.path(), name, typeid(T));
}

}  // namespace

void fkkz::csh(FKp f) {
  // Bound once: a view keeps its children, however often it is given a record (a preview at every
  // launch, a reused cell at every life).
  if (mtr != &transform()) bind();
  gzfk = std::move(f);
  csh();
  sjgx();
}

void fkkz::bind() {
  mtr = &transform();
  // A walk of its own rather than eng::Binder: one pass over its dozen children beats a search
  // per name. As with the binder, the first object of a name counts and a missing one is an error.
  fktp = zztp = pftp = nullptr;
  zdwz = fswz = nullptr;
  sd = zs = jb = bd = zd = xl = nullptr;
  game_object().for_each_descendant([this](eng::GameObject& o) {
    // Views compare lengths first, so most names are turned down without reading them.
    const std::string_view n = o.name();
    if (n == "fktp"sv)
      eng::keep_first(fktp, o.get_component<eng::Image>());
    else if (n == "zztp"sv)
      eng::keep_first(zztp, o.get_component<eng::Image>());
    else if (n == "pftp"sv)
      eng::keep_first(pftp, o.get_component<eng::Image>());
    else if (n == "zdwz"sv)
      eng::keep_first(zdwz, o.get_component<eng::Text>());
    else if (n == "fswz"sv)
      eng::keep_first(fswz, o.get_component<eng::Text>());
    else if (n == "sd"sv)
      eng::keep_first(sd, &o);
    else if (n == "zs"sv)
      eng::keep_first(zs, &o);
    else if (n == "jb"sv)
      eng::keep_first(jb, &o);
    else if (n == "bd"sv)
      eng::keep_first(bd, &o);
    else if (n == "zd"sv)
      eng::keep_first(zd, &o);
    else if (n == "xl"sv)
      eng::keep_first(xl, &o);
  });
  const eng::GameObject& view = game_object();
  require(fktp, view, "fktp");
  require(zztp, view, "zztp");
  require(pftp, view, "pftp");
  require(zdwz, view, "zdwz");
  require(fswz, view, "fswz");
  require(sd, view, "sd");
  require(zs, view, "zs");
  require(jb, view, "jb");
  require(bd, view, "bd");
  require(zd, view, "zd");
  require(xl, view, "xl");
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
    if (zdwz) zdwz->text = yxsj::sjgsh(f.zddjs, 0);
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
  for (eng::GameObject* p = game_object().parent(); p; p = p->parent())
    if (fkgzkz* cell = p->get_component<fkgzkz>()) {
      cell->recycle();
      return;
    }
  game_object().scene().destroy(game_object());
}

}  // namespace game
