#include "screens/ydjmkz.h"

#include <string>

#include "board/yxjmkz.h"
#include "core/hooks.h"
#include "core/screen_panel.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/widgets.h"
#include "screens/zbjmkz.h"

namespace game {

namespace {

// The game screen's launch positions the chain's hints point at.
constexpr float kMiddleLane = 0.0f;     // step 2
constexpr float kFirstLane = -368.0f;   // step 19
constexpr float kSecondLane = -184.0f;  // step 20

// The hint object of each step by number; step 1 has none.
constexpr eng::GameObject* ydjmkz::*kHints[kYdSteps] = {
    &ydjmkz::zbyd,  nullptr,         &ydjmkz::sjyd,   &ydjmkz::fkyd, &ydjmkz::zsyd,  &ydjmkz::fsyd,  &ydjmkz::jbyd,
    &ydjmkz::sdyd,  &ydjmkz::bdyd,   &ydjmkz::xlyd,   &ydjmkz::zdyd, &ydjmkz::tlyd1, &ydjmkz::tlyd2, &ydjmkz::hcyd1,
    &ydjmkz::hcyd2, &ydjmkz::wjmsyd, &ydjmkz::wjwfyd, &ydjmkz::rwyd, &ydjmkz::bjyd,  &ydjmkz::sjyd1, &ydjmkz::sjyd2};

void set_all(const std::vector<eng::Text*>& wz, int n) {
  for (eng::Text* t : wz) t->text = std::to_string(n);
}
void show(eng::GameObject* o) {
  if (o) o->set_active(true);
}
// The launch a hint asks for. The hint halted play and its tap is the player's one launch of the
// moment, so the game screen's launch cooldown, which spaces quick taps on the lanes, must not
// swallow it: a quick tap would close the hint with no block launched and nothing left to tap.
void hint_launch(float x) {
  yxjmkz* yx = xt::yxjm;
  if (!yx) return;
  yx->fsdjs = 0;
  yx->fsfk(x);
}

}  // namespace

bool ydjmkz::ydjc(YdStep a) {
  return !yxsj::jd || yxsj::jd->ydjc(a);
}

bool ydjmkz::raise(YdStep a) {
  if (ydjc(a)) return false;
  ydxs(a);
  return true;
}

eng::GameObject* ydjmkz::hint(YdStep a) const {
  const auto m = kHints[static_cast<int>(a)];
  return m ? this->*m : nullptr;
}

void ydjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  struct Handler {
    const char* name;
    void (ydjmkz::*fn)();
  };
  static constexpr Handler kButtons[] = {
      {"gb", &ydjmkz::gb},         {"zbkg", &ydjmkz::zbydjs},   {"sjkg", &ydjmkz::sjydjs},
      {"sjkg1", &ydjmkz::sjyd1js}, {"sjkg2", &ydjmkz::sjyd2js}, {"fkkg", &ydjmkz::fkydjs},
      {"zskg", &ydjmkz::zsydjs},   {"fskg", &ydjmkz::fsydjs},   {"wjmskg", &ydjmkz::wjmsydjs},
      {"tlkg1", &ydjmkz::tlyd1js}, {"tlkg2", &ydjmkz::tlyd2js}, {"hckg1", &ydjmkz::hcyd1js},
      {"hckg2", &ydjmkz::hcyd2js}};
  static constexpr const char* kHintNames[kYdSteps] = {"zbyd",  nullptr,  "sjyd",   "fkyd", "zsyd",  "fsyd",  "jbyd",
                                                       "sdyd",  "bdyd",   "xlyd",   "zdyd", "tlyd1", "tlyd2", "hcyd1",
                                                       "hcyd2", "wjmsyd", "wjwfyd", "rwyd", "bjyd",  "sjyd1", "sjyd2"};
  const eng::Binder b(*go, "ydjm");
  for (int a = 0; a < kYdSteps; ++a)
    if (kHintNames[a]) this->*kHints[a] = b.object(kHintNames[a]);
  ywtx = b.component_named<eng::ParticleSystem>("ywtx");
  zstb = b.component_named<eng::Transform>("zstb");
  yxfs = b.component_named<eng::Transform>("yxfs");
  tlslwz = b.all<eng::Text>("tlslwz");
  hcslwz = b.all<eng::Text>("hcslwz");
  dqfswz = b.component_named<eng::Text>("dqfswz");
  gkfswz = b.component_named<eng::Text>("gkfswz");
  dqzswz = b.component_named<eng::Text>("dqzswz");
  wjfssm = b.component_named<eng::Text>("wjfssm");
  // Several hints share a button name ("gb" closes every one of them): each copy answers.
  for (const Handler& h : kButtons)
    for (eng::Button* k : b.all<eng::Button>(h.name)) k->add_listener([this, fn = h.fn] { (this->*fn)(); });
  // Hidden once bound: no step is open, so the closing pass of start-up finds nothing to close.
  go->set_active(false);
}

void ydjmkz::ydxs(YdStep a) {
  JD* jd = yxsj::jd.get();
  const int n = static_cast<int>(a);
  if (!go || !jd || n < 0 || n >= kYdSteps || n >= static_cast<int>(jd->ydlb.size())) {
    eng::Log::warn("ydjmkz: tutorial step " + std::to_string(n) + " cannot be shown");
    return;
  }
  dqyd = a;
  for (int i = 0; i < kYdSteps; ++i)
    if (eng::GameObject* o = hint(YdStep{i})) o->set_active(false);
  yxjmkz* yx = xt::yxjm;
  switch (a) {
    case YdStep::Welcome:
      // The welcome lies over the board of the current level, set up and waiting for step 5.
      yxsj::jzgksj(jd->dqgk);
      if (yx && yxsj::dqgk.loaded) yx->yxzb();
      show(zbyd);
      break;
    case YdStep::Diamonds:
      show(zsyd);
      if (zstb && yx) zstb->set_position(yx->zstbwz());
      if (dqzswz) dqzswz->text = std::to_string(xt::dqzs) + "/" + std::to_string(yxsj::dqgk.zstj);
      break;
    case YdStep::Score:
      show(fsyd);
      if (yxfs && yx) yxfs->set_position(yx->yxfswz());
      if (dqfswz) dqfswz->text = std::to_string(xt::dqfs);
      if (gkfswz) gkfswz->text = std::to_string(yxsj::dqgk.fstj);
      break;
    case YdStep::LaneBlocked:
    case YdStep::UsePushUp:
      show(hint(a));
      set_all(tlslwz, jd->tl);
      break;
    case YdStep::NoMatch:
    case YdStep::UseMerge:
      show(hint(a));
      set_all(hcslwz, jd->hc);
      break;
    case YdStep::EndlessUnlocked:
      // The introduction replaces the sign-in that the way to the menu may have opened.
      if (ScreenPanel* qd = xt::panel("qdjm")) qd->gb();
      show(wjmsyd);
      break;
    case YdStep::EndlessRules:
      call_hook(hooks().server_fetch_top);  // for next time: the text shows the value already held
      show(wjwfyd);
      if (wjfssm)
        wjfssm->text = "当前最高分是" + std::to_string(xt::qqzgf) +
                       "\n看看你能得多少分吧！\n无尽模式中达到一定分数会获得金币、道具等奖励！";
      break;
    default:
      show(hint(a));  // step 1 has no hint object
      break;
  }
  // Set after the board preparation of step 0, whose reset of the play state would clear it.
  xt::yxzt = 4;
  show_screen(*go);
  play_effect_sound("Smoke");
  if (ywtx) ywtx->play();
  yxsj::bcjd();
}

void ydjmkz::gb() {
  const bool open = go && go->active_self();
  if (go) hide_screen(*go);
  if (!open) return;
  play_click();
  xt::yxzt = 1;
  const auto k = static_cast<std::size_t>(dqyd);  // -1 (nothing shown yet) is out of range
  if (JD* jd = yxsj::jd.get(); jd && k < jd->ydlb.size()) jd->ydlb[k].wc = true;
  if (xt::yxjm) xt::yxjm->sjgx();
}

void ydjmkz::zbydjs() {
  gb();
  ydxs(YdStep::NextBlocks);
}

void ydjmkz::fkydjs() {
  gb();
  ydxs(YdStep::Diamonds);
}

void ydjmkz::zsydjs() {
  gb();
  ydxs(YdStep::Score);
}

void ydjmkz::fsydjs() {
  gb();
  // A level whose files did not load built no board: the menu instead of an empty game.
  if (xt::yxjm && yxsj::dqgk.loaded)
    xt::yxjm->yxks();
  else
    xt::zjmxs();
}

void ydjmkz::sjyd1js() {
  gb();
  hint_launch(kFirstLane);
}

void ydjmkz::sjyd2js() {
  gb();
  hint_launch(kSecondLane);
}

void ydjmkz::sjydjs() {
  gb();
  hint_launch(kMiddleLane);
}

void ydjmkz::tlyd1js() {
  gb();
  ydxs(YdStep::UsePushUp);
}

void ydjmkz::tlyd2js() {
  gb();
  if (xt::yxjm) xt::yxjm->sytl();
}

void ydjmkz::hcyd1js() {
  gb();
  ydxs(YdStep::UseMerge);
}

void ydjmkz::hcyd2js() {
  gb();
  if (xt::yxjm) xt::yxjm->syhc();
  ydxs(YdStep::MergeShot);
}

void ydjmkz::wjmsydjs() {
  gb();
  xt::yxms = 1;
  if (xt::zbjm) xt::zbjm->wjmszb();
}

}  // namespace game
