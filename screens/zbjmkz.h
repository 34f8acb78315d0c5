// zbjmkz — level-flow panel: one panel over the game screen that shows, one state at a time, the
// preparation before a game, the pause panel, the result panels (win, revive offers, final
// failures) and the hearts-insufficient panel. Every state is a set of child groups and buttons
// made visible after a full reset (yqcsh).
//
// Preparation, start, pause and sound live in zbjmkz_prep.cpp; win, failure, revive and the ways
// out of a result in zbjmkz_result.cpp; binding, show/hide, reset and refresh in zbjmkz.cpp.
#pragma once
#include <string>
#include <vector>

#include "core/screen_panel.h"
#include "core/sp.h"
#include "core/wtq.h"

namespace eng {
class ParticleSystem;
class Text;
}  // namespace eng

namespace game {

class zbjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;   // go — the panel's own object
  eng::Transform* mtr = nullptr;   // mtr — the panel's own transform
  eng::Transform* mbwt = nullptr;  // mbwt — level-target heading; lowered on the classic pause

  // The seven state groups.
  eng::GameObject* jdksyq = nullptr;  // jdksyq — classic preparation / classic pause
  eng::GameObject* jdslyq = nullptr;  // jdslyq — classic win
  eng::GameObject* jdsbyq = nullptr;  // jdsbyq — classic final failure
  eng::GameObject* jdjxyq = nullptr;  // jdjxyq — classic revive offer
  eng::GameObject* wjksyq = nullptr;  // wjksyq — endless preparation / endless pause
  eng::GameObject* wjsbyq = nullptr;  // wjsbyq — endless final failure
  eng::GameObject* wjjxyq = nullptr;  // wjjxyq — endless revive offer
  eng::GameObject* sjxx = nullptr;    // sjxx — result figures (score, gains, totals)
  eng::GameObject* lpxx = nullptr;    // lpxx — three-prop gift choice

  // Buttons that states show and hide.
  eng::GameObject* gbkg = nullptr;    // gbkg — close the pause panel
  eng::GameObject* fhgbkg = nullptr;  // fhgbkg — decline (or finish) a revive offer
  eng::GameObject* zjmkg = nullptr;   // zjmkg — back to the main menu (always shown)
  eng::GameObject* sygb = nullptr;    // sygb — sound is off: press to switch it on
  eng::GameObject* sykq = nullptr;    // sykq — sound is on: press to switch it off (lies over sygb)
  eng::GameObject* kskg = nullptr;    // kskg — start the game
  eng::GameObject* xygkg = nullptr;   // xygkg — next level
  eng::GameObject* cxkg = nullptr;    // cxkg — restart (pause, classic final failure)
  eng::GameObject* jxkg = nullptr;    // jxkg — continue after the pause
  eng::GameObject* sbcxkg = nullptr;  // sbcxkg — restart (endless final failure)
  eng::GameObject* ggkskg = nullptr;  // ggkskg — watch a video, take the chosen prop and start
  eng::GameObject* ggjxkg = nullptr;  // ggjxkg — watch a video to revive

  eng::GameObject* djsyq = nullptr;  // djsyq — hearts-insufficient panel with the heart countdown

  // Per gift prop: the selected mark (…xz) and the received mark (…lq).
  eng::GameObject* hplpxz = nullptr;  // hplpxz — hearts selected
  eng::GameObject* hplplq = nullptr;  // hplplq — hearts received
  eng::GameObject* tllpxz = nullptr;  // tllpxz — push-up selected
  eng::GameObject* tllplq = nullptr;  // tllplq — push-up received
  eng::GameObject* hclpxz = nullptr;  // hclpxz — merge prop selected
  eng::GameObject* hclplq = nullptr;  // hclplq — merge prop received

  // Every text of that name in the panel; all members show the same value.
  std::vector<eng::Text*> hpwz;    // hpwz — hearts owned
  std::vector<eng::Text*> tlwz;    // tlwz — push-ups owned
  std::vector<eng::Text*> hcwz;    // hcwz — merge props owned
  std::vector<eng::Text*> dqzswz;  // dqzswz — diamonds of this game
  std::vector<eng::Text*> dqjbwz;  // dqjbwz — coins of this game
  std::vector<eng::Text*> zswz;    // zswz — diamonds owned
  std::vector<eng::Text*> jbwz;    // jbwz — coins owned
  std::vector<eng::Text*> gkfswz;  // gkfswz — score target of the level
  std::vector<eng::Text*> gkzswz;  // gkzswz — diamond target of the level

  eng::Text* dqfswz = nullptr;  // dqfswz — score of this game
  eng::Text* lvwz = nullptr;    // lvwz — level label "lv.N"
  eng::Text* djswz = nullptr;   // djswz — countdown to the next heart (MM:SS)
  eng::Text* fhcswz = nullptr;  // fhcswz — revive label ("复活", "复活x" + revives left)
  eng::Text* gglpwz = nullptr;  // gglpwz — gift prompt

  eng::ParticleSystem* ywtx = nullptr;  // ywtx — effect played each time the panel opens

  std::vector<SP> splb;       // splb — the three gift entries: hearts, push-up, merge prop (one each)
  int ggcs = 0;               // ggcs — revive videos watched in the current endless offer; >0 freezes the choice
  int kslp = -1;              // kslp — prop chosen for the video-paid start: -1 none, else index into splb
  int fhlp = 0;               // fhlp — prop chosen for the endless revive (index into splb)
  bool isReturnMeun = false;  // a start was attempted: the next return to the menu shows an interstitial

  // Panel (zbjmkz.cpp).
  // uicsh — bind every named descendant once; buttons get their handlers; build splb.
  void uicsh() override;
  // xs — show: on top, "Smoke", the opening effect, refresh, reset. gb — hide, to the back.
  void xs() override;
  void gb() override;
  // yqcsh — hide every state group, button and mark; show "zjmkg" and "sygb".
  void yqcsh();
  // sjgx — refresh: load the level data of the mode, the sound button, every figure. Hidden: nothing.
  void sjgx() override;

  // Preparation and start (zbjmkz_prep.cpp).
  // jdmszb / wjmszb — open the classic / endless preparation.
  void jdmszb();
  void wjmszb();
  // xzsp0 / xzsp1 / xzsp2 — choose gift prop 0 (hearts), 1 (push-up), 2 (merge prop).
  void xzsp0();
  void xzsp1();
  void xzsp2();
  // ggks — ask for a rewarded video paying the chosen prop; syggks — it paid; ksgb — its dialog
  // was confirmed: hide and start.
  void ggks();
  void syggks();
  void ksgb();
  // yxks — start: too few hearts shows djsyq; else pay yxxh hearts, interstitial, set up and play.
  void yxks();
  // djsgb — close the hearts panel; gmdj — leave for the shop.
  void djsgb();
  void gmdj();
  // yxzt — pause (the game screen's pause button): stop play, show the pause panel of the mode.
  void yxzt();
  // jdmszt / wjmszt — the classic / endless pause panel; ztgb — close it and resume.
  void jdmszt();
  void wjmszt();
  void ztgb();
  // bjsykq / bjsygb — switch sound on / off.
  void bjsykq();
  void bjsygb();

  // Results and revive (zbjmkz_result.cpp).
  // yxsl — the game is won (classic); yxsb — the game is lost.
  void yxsl();
  void yxsb();
  // The result states: classic win, classic final failure, classic revive offer, endless final
  // failure (with the leaderboard), endless revive offer.
  void jdmssl();
  void jdmssb();
  void jdjxxs();
  void wjmssb();
  void wjjxxs();
  // ggfh — ask for the revive video; syggfh — it paid.
  void ggfh();
  void syggfh();
  // fhgb — decline a revive offer (or, after one endless video, revive).
  void fhgb();
  // cxks — restart in the same mode; xyg — next level; zjmxs — back to the main menu.
  void cxks();
  void xyg();
  void zjmxs();

  // Per frame: the heart countdown on the hearts panel.
  void update() override;

 private:
  // xzsp — one prop choice (xzsp0..2).
  void xzsp(int i);
  // fhxz — the endless revive offer is what the panel shows: a choice then picks the revive prop.
  bool fhxz() const;
  // ffsp — grant entry i of splb and open its reward dialog with confirm callback qd (may be empty).
  void ffsp(int i, wtq qd);
  // Shows the panel again as it was hidden (no reset): a refused start keeps its preparation.
  void reopen();
  // xzbj / lqbj — the selected / received mark of prop i.
  eng::GameObject* xzbj(int i) const;
  eng::GameObject* lqbj(int i) const;
};

}  // namespace game
