// zbjmkz — the panel itself: binding, show and hide, the reset to the base state, the refresh of
// the figures and the heart countdown of the hearts-insufficient panel.
#include "screens/zbjmkz.h"

#include <map>
#include <string>

#include "core/screen_panel.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/particle_system.h"
#include "engine/widgets.h"
#include "core/hooks.h"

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
  // Names of the scene's vocabulary, each with the field it binds.
  const std::map<std::string, std::vector<eng::Text*>*> lists{
      {"hpwz", &hpwz},     {"tlwz", &tlwz}, {"hcwz", &hcwz},     {"dqzswz", &dqzswz}, {"dqjbwz", &dqjbwz},
      {"zswz", &zswz},     {"jbwz", &jbwz}, {"gkfswz", &gkfswz}, {"gkzswz", &gkzswz},
  };
  const std::map<std::string, eng::Text**> texts{
      {"dqfswz", &dqfswz}, {"lvwz", &lvwz}, {"djswz", &djswz}, {"fhcswz", &fhcswz}, {"gglpwz", &gglpwz},
  };
  const std::map<std::string, eng::GameObject**> objects{
      {"jdksyq", &jdksyq}, {"jdslyq", &jdslyq}, {"jdsbyq", &jdsbyq}, {"jdjxyq", &jdjxyq},
      {"wjksyq", &wjksyq}, {"wjsbyq", &wjsbyq}, {"wjjxyq", &wjjxyq}, {"sjxx", &sjxx},
      {"lpxx", &lpxx},     {"djsyq", &djsyq},   {"hplpxz", &hplpxz}, {"hplplq", &hplplq},
      {"tllpxz", &tllpxz}, {"tllplq", &tllplq}, {"hclpxz", &hclpxz}, {"hclplq", &hclplq},
  };
  // Buttons: the field (null for the five that have none) and the operation of a click.
  struct Btn {
    eng::GameObject** field;
    void (zbjmkz::*op)();
  };
  const std::map<std::string, Btn> buttons{
      {"kskg", {&kskg, &zbjmkz::yxks}},       {"ggkskg", {&ggkskg, &zbjmkz::ggks}},
      {"hpkg", {nullptr, &zbjmkz::xzsp0}},    {"tlkg", {nullptr, &zbjmkz::xzsp1}},
      {"hckg", {nullptr, &zbjmkz::xzsp2}},    {"djsgb", {nullptr, &zbjmkz::djsgb}},
      {"gmdj", {nullptr, &zbjmkz::gmdj}},     {"jxkg", {&jxkg, &zbjmkz::ztgb}},
      {"gbkg", {&gbkg, &zbjmkz::ztgb}},       {"cxkg", {&cxkg, &zbjmkz::cxks}},
      {"xygkg", {&xygkg, &zbjmkz::xyg}},      {"sbcxkg", {&sbcxkg, &zbjmkz::cxks}},
      {"ggjxkg", {&ggjxkg, &zbjmkz::ggfh}},   {"fhgbkg", {&fhgbkg, &zbjmkz::fhgb}},
      {"zjmkg", {&zjmkg, &zbjmkz::zjmxs}},    {"sygb", {&sygb, &zbjmkz::bjsykq}},
      {"sykq", {&sykq, &zbjmkz::bjsygb}},
  };

  for (auto& [name, list] : lists) list->clear();
  go = &game_object();
  mtr = &transform();

  for (eng::GameObject* o : go->descendants(false, true)) {
    const std::string& n = o->name();
    if (auto it = lists.find(n); it != lists.end()) {
      if (auto* t = o->get_component<eng::Text>()) it->second->push_back(t);
    } else if (auto it2 = texts.find(n); it2 != texts.end()) {
      *it2->second = o->get_component<eng::Text>();
    } else if (auto it3 = objects.find(n); it3 != objects.end()) {
      *it3->second = o;
    } else if (auto it4 = buttons.find(n); it4 != buttons.end()) {
      if (it4->second.field) *it4->second.field = o;
      if (auto* b = o->get_component<eng::Button>()) {
        auto op = it4->second.op;
        b->add_listener([this, op] { (this->*op)(); });
      }
    } else if (n == "mbwt") {
      mbwt = &o->transform();
    } else if (n == "ywtx") {
      ywtx = o->get_component<eng::ParticleSystem>();
    }
  }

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
}

void zbjmkz::yqcsh() {
  for (eng::GameObject* o : {djsyq, jdksyq, jdslyq, jdsbyq, jdjxyq, wjksyq, wjsbyq, wjjxyq, sjxx, lpxx, gbkg,
                             kskg, xygkg, cxkg, jxkg, ggkskg, ggjxkg, fhgbkg, sbcxkg, hplpxz, hplplq, tllpxz,
                             tllplq, hclpxz, hclplq})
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
    case 0: return hplpxz;
    case 1: return tllpxz;
    case 2: return hclpxz;
    default: return nullptr;
  }
}

eng::GameObject* zbjmkz::lqbj(int i) const {
  switch (i) {
    case 0: return hplplq;
    case 1: return tllplq;
    case 2: return hclplq;
    default: return nullptr;
  }
}

}  // namespace game
