// zjmkz — main menu: level and item counts, the heart countdown, hint marks, the mode buttons,
// and an idle timer that shows an interstitial advertisement after 15 seconds on the menu.
#pragma once
#include "core/screen_panel.h"

namespace eng {
class Text;
}

namespace game {

class zjmkz : public ScreenPanel {
 public:
  static constexpr float kIdleSeconds = 15.0f;  // idle time on the menu before an interstitial

  eng::GameObject* go = nullptr;      // go — the panel's own object
  eng::Transform* mtr = nullptr;      // mtr — the panel's own transform
  eng::GameObject* hphftb = nullptr;  // hphftb — heart-regeneration mark, shown below 25 hearts
  eng::GameObject* qdts = nullptr;    // qdts — sign-in hint mark
  eng::GameObject* rwts = nullptr;    // rwts — task hint mark
  eng::GameObject* wjmssd = nullptr;  // wjmssd — lock over the endless-mode button
  eng::Text* lvwz = nullptr;          // lvwz — level label "lv.N"
  eng::Text* hpwz = nullptr;          // hpwz — hearts owned
  eng::Text* tlwz = nullptr;          // tlwz — push-up props owned
  eng::Text* hcwz = nullptr;          // hcwz — merge props owned
  eng::Text* djswz = nullptr;         // djswz — countdown to the next heart (MM:SS)
  float cpggdjs = kIdleSeconds;       // cpggdjs — idle seconds left before an interstitial

  // uicsh — bind the marks, texts and buttons: background "bjt" restarts the idle time, the
  // mode buttons "jdmskg" and "wjmskg" open the level flow, the others the screens around it.
  void uicsh() override;
  // xs — show on top and refresh. gb — hide to the back.
  void xs() override;
  void gb() override;
  // sjgx — refresh while shown: counts, level label, marks.
  void sjgx() override;
  // czsj — restart the idle countdown.
  void czsj();
  // jdmszb — classic mode: open the classic preparation.
  void jdmszb();
  // wjmszb — endless mode, only once unlocked: open the endless preparation.
  void wjmszb();

  // sdxs — the shop ("sdkg" and the "+" of hearts and props), through the coin bar.
  static void sdxs();
  // fkpfxs, ztpfxs, qdxs, rwxs — block skins, theme skins, sign-in, tasks, with the coin bar.
  static void fkpfxs();
  static void ztpfxs();
  static void qdxs();
  static void rwxs();
  // szxs — settings.
  static void szxs();

  // Per frame while shown: the heart countdown text and the idle interstitial.
  void update() override;

 private:
  // The menu's place among its siblings when nothing but the coin bar lies in front of it.
  int qtwz_ = 0;  // qtwz — front place
};

}  // namespace game
