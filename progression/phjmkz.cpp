/*
 * Shows the endless ranking and the player's own line. Opening the screen only starts the
 * requests; update polls each frame and rebuilds the list once rows have arrived. The rows come
 * through the shared yxsj::phb, which update empties after use, while the own line is read from
 * yxsj::wj.
 */
#include "progression/phjmkz.h"

#include <cstddef>
#include <string>

#include "core/hooks.h"
#include "core/yxsj.h"
#include "core/yzwt.h"
#include "engine/bind.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/widgets.h"
#include "progression/phgzkz.h"

namespace game {

namespace {
constexpr const char* kUnranked = "未上榜";

void set_text(eng::Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

void phjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "phjm");
  b.on_click("gb", [this] { kg(); });
  gzsk = b.component_named<eng::ScrollView>("gzsk");
  gzbj = b.component_named<eng::Transform>("gzsk/gzbj");
  wjmcwz = b.optional<eng::Text>("wjmcwz");
  wjidwz = b.optional<eng::Text>("wjidwz");
  wjfswz = b.optional<eng::Text>("wjfswz");
  wjsjwz = b.optional<eng::Text>("wjsjwz");
  kbts = b.optional<eng::GameObject>("kbts");
}

void phjmkz::xs() {
  show_screen(*go);
  if (gzsk) gzsk->scroll_to(0);
  upload_best(*this);
  // The upload's first step has raised the own best when this game beat it.
  wjxs();
  // Rows of an earlier opening stay in the list until a new download replaces them.
  eng::set_active_if_present(kbts, gzlb.empty());
  sjgx();
}

void phjmkz::sjgx() {
  if (go && go->active_in_hierarchy()) fetch_ranking(*this);
}

void phjmkz::gb() {
  hide_screen(*go);
}

void phjmkz::kg() {
  gb();
  play_click();
}

void phjmkz::gzqc() {
  for (phgzkz* g : gzlb) go->scene().destroy(g->game_object());
  gzlb.clear();
}

void phjmkz::gzsc() {
  // Drops the pointers only: gzqc has to run first, or the old row objects would stay in the
  // content.
  gzlb.clear();
  // Reset before the loop, since only a row with the player's id sets the rank; a player who fell
  // out of the ranking would otherwise keep the old one.
  yxsj::wj.mc = kUnranked;
  const int id = yxsj::jd ? yxsj::jd->id : 0;
  if (gzbj) {
    for (const WJ& w : yxsj::phb) {
      eng::GameObject* o = instantiate("phgz", gzbj->game_object());
      if (!o) break;
      o->set_name("phgz" + std::to_string(gzlb.size()));
      phgzkz& g = o->add_component<phgzkz>();
      g.csh(w);
      gzlb.push_back(&g);
      if (w.id == id) yxsj::wj.mc = w.mc;
    }
    // Rows downwards from the content's top edge, one pitch apart: the content is as high as they are.
    const float top = static_cast<float>(gzlb.size()) * kRowPitch * 0.5f;
    // Three rows give top = 120, so they sit at 80, 0 and -80 in a content 240 high.
    for (std::size_t i = 0; i < gzlb.size(); ++i)
      gzlb[i]->transform().set_local_position({0, top - (static_cast<float>(i) + 0.5f) * kRowPitch});
    gzbj->set_size({0, top * 2});
  }
  wjxs();
  eng::set_active_if_present(kbts, gzlb.empty());
}

void phjmkz::update() {
  // A finished download without rows changes nothing: the rows already built stay.
  if (!ranking_ready() || yxsj::phb.empty()) return;
  gzqc();
  gzsc();
  ranking_taken();
  yxsj::phb.clear();
}

void phjmkz::wjxs() {
  const WJ& w = yxsj::wj;
  set_text(wjmcwz, w.mc.empty() ? kUnranked : w.mc);
  set_text(wjidwz, std::to_string(yxsj::jd ? yxsj::jd->id : 0));
  set_text(wjfswz, std::to_string(w.fs));
  set_text(wjsjwz, phsjgs(w.sj));
}

}  // namespace game
