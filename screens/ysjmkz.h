// ysjmkz — text screen: shows the privacy policy ("yszc") or the user agreement ("yhxy"), each
// on its own page with a close button, above the agreement screen.
#pragma once
#include "core/screen_panel.h"

namespace game {

class ysjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;    // go — the panel's own object
  eng::Transform* mtr = nullptr;    // mtr — the panel's own transform
  eng::GameObject* yszc = nullptr;  // yszc — privacy-policy page
  eng::GameObject* yhxy = nullptr;  // yhxy — user-agreement page

  // uicsh — bind both pages and their close buttons "yszcgb" and "yhxygb" (both close the screen).
  void uicsh() override;
  // yszcxs / yhxyxs — show the screen with the privacy policy / the user agreement on top.
  void yszcxs();
  void yhxyxs();
  // xs / gb — show on top / hide to the back.
  void xs() override;
  void gb() override;

 private:
  // Shows the screen with page `on` shown and brought to the top, page `off` hidden.
  void ymxs(eng::GameObject* on, eng::GameObject* off);
};

}  // namespace game
