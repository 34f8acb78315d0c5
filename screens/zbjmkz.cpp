// zbjmkz — the panel itself: binding, show and hide, the reset to the base state, the refresh of
// the figures and the heart countdown of the hearts-insufficient panel.
#include "screens/zbjmkz.h"

#include <string>

#include "ads/ggxt.h"
#include "core/hooks.h"
#include "core/screen_panel.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/particle_system.h"
#include "engine/widgets.h"

namespace game {

namespace {

void write(eng::Text* t, const std::string& s) {
  if (t) t->text = s;
}

void write(const std::vector<eng::Text*>& ts, const std::string& s) {
  for (eng::Text* t : ts) t->text = s;
}

}  // namespace

void zbjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "zbjm");
  // Figures shown in more than one place: every copy is written.
  hpwz = b.all<eng::Text>("hpwz");
  tlwz = b.all<eng::Text>("tlwz");
  hcwz = b.all<eng::Text>("hcwz");
  dqzswz = b.all<eng::Text>("dqzswz");
  dqjbwz = b.all<eng::Text>("dqjbwz");
  zswz = b.all<eng::Text>("zswz");
  jbwz = b.all<eng::Text>("jbwz");
  gkfswz = b.all<eng::Text>("gkfswz");
  gkzswz = b.all<eng::Text>("gkzswz");
  dqfswz = b.component_named<eng::Text>("dqfswz");
  lvwz = b.component_named<eng::Text>("lvwz");
  djswz = b.component_named<eng::Text>("djswz");
  fhcswz = b.component_named<eng::Text>("fhcswz");
  gglpwz = b.component_named<eng::Text>("gglpwz");
  mbwt = b.component_named<eng::Transform>("mbwt");
  ywtx = b.component_named<eng::ParticleSystem>("ywtx");

  jdksyq = b.object("jdksyq");
  jdslyq = b.object("jdslyq");
  jdsbyq = b.object("jdsbyq");
  jdjxyq = b.object("jdjxyq");
  wjksyq = b.object("wjksyq");
  wjsbyq = b.object("wjsbyq");
  wjjxyq = b.object("wjjxyq");
  sjxx = b.object("sjxx");
  lpxx = b.object("lpxx");
  djsyq = b.object("djsyq");
  hplpxz = b.object("hplpxz");
  hplplq = b.object("hplplq");
  tllpxz = b.object("tllpxz");
  tllplq = b.object("tllplq");
  hclpxz = b.object("hclpxz");
  hclplq = b.object("hclplq");

  // Buttons: the operation of a click, and the object where the panel shows or hides it.
  auto button = [&b, this](const char* name, void (zbjmkz::*op)()) -> eng::GameObject* {
    eng::Button* k = b.on_click(name, [this, op] { (this->*op)(); });
    return k ? &k->game_object() : nullptr;
  };
  kskg = button("kskg", &zbjmkz::yxks);
  ggkskg = button("ggkskg", &zbjmkz::ggks);
  button("hpkg", &zbjmkz::xzsp0);
  button("tlkg", &zbjmkz::xzsp1);
  button("hckg", &zbjmkz::xzsp2);
  button("djsgb", &zbjmkz::djsgb);
  button("gmdj", &zbjmkz::gmdj);
  jxkg = button("jxkg", &zbjmkz::ztgb);
  gbkg = button("gbkg", &zbjmkz::ztgb);
  cxkg = button("cxkg", &zbjmkz::cxks);
  xygkg = button("xygkg", &zbjmkz::xyg);
  sbcxkg = button("sbcxkg", &zbjmkz::cxks);
  ggjxkg = button("ggjxkg", &zbjmkz::ggfh);
  fhgbkg = button("fhgbkg", &zbjmkz::fhgb);
  zjmkg = button("zjmkg", &zbjmkz::zjmxs);
  sygb = button("sygb", &zbjmkz::bjsykq);
  sykq = button("sykq", &zbjmkz::bjsygb);

  splb.clear();
  for (int kind : {kHearts, kPushUp, kMerge}) splb.emplace_back(kind, 1);
  // The analytics component on "MainCamera" arrives with the analytics service.
}

void zbjmkz::xs() {
  show_screen(*go);
  play_effect_sound("Smoke");
  if (ywtx) ywtx->play();
  sjgx();
  yqcsh();
}

void zbjmkz::gb() {
  hide_screen(*go);
  // A banner belongs to the preparation: whatever closes the panel (a start, the main menu, the
  // shop) takes it along, and one still loading is cancelled.
  if (xt::gg) xt::gg->hfggqx();
}

void zbjmkz::yqcsh() {
  for (eng::GameObject* o :
       {djsyq, jdksyq, jdslyq, jdsbyq, jdjxyq, wjksyq, wjsbyq, wjjxyq, sjxx,   lpxx,   gbkg,   kskg,  xygkg,
        cxkg,  jxkg,   ggkskg, ggjxkg, fhgbkg, sbcxkg, hplpxz, hplplq, tllpxz, tllplq, hclpxz, hclplq})
    eng::set_active_if_present(o, false);
  eng::set_active_if_present(zjmkg, true);
  eng::set_active_if_present(sygb, true);
}

void zbjmkz::sjgx() {
  if (!go || !go->active_in_hierarchy()) return;
  const JD* jd = yxsj::jd.get();
  // The level data of the mode: endless games are played on level 2's board.
  yxsj::jzgksj(xt::yxms == 1 ? 2 : (jd ? jd->dqgk : 0));
  if (!jd) return;
  eng::set_active_if_present(sykq, jd->sykg);
  write(lvwz, "lv." + std::to_string(jd->dqgk + 1));
  write(dqfswz, std::to_string(xt::dqfs));
  write(hpwz, std::to_string(jd->hp));
  write(tlwz, std::to_string(jd->tl));
  write(hcwz, std::to_string(jd->hc));
  write(dqzswz, std::to_string(xt::dqzs));
  write(dqjbwz, std::to_string(xt::dqjb));
  write(zswz, std::to_string(jd->zs));
  write(jbwz, std::to_string(jd->jb));
  write(gkfswz, std::to_string(yxsj::dqgk.fstj));
  write(gkzswz, std::to_string(yxsj::dqgk.zstj));
}

void zbjmkz::update() {
  if (yxsj::jd && djsyq && djsyq->active_self()) write(djswz, yxsj::sjgsh(yxsj::jd->hfdjs, 1));
}

eng::GameObject* zbjmkz::xzbj(int i) const {
  switch (i) {
    case 0:
      return hplpxz;
    case 1:
      return tllpxz;
    case 2:
      return hclpxz;
    default:
      return nullptr;
  }
}

eng::GameObject* zbjmkz::lqbj(int i) const {
  switch (i) {
    case 0:
      return hplplq;
    case 1:
      return tllplq;
    case 2:
      return hclplq;
    default:
      return nullptr;
  }
}

}  // namespace game
