// jzjmkz — loading screen: shown after the splash advertisement; applies the sound setting,
// loads the resources, fills the bar "jzjdt" and after at least 1.2 seconds hands over to the
// main menu (xt::jzjs).
#pragma once
#include "core/screen_panel.h"
#include "engine/routine.h"

namespace eng {
class Image;
}

namespace game {

class jzjmkz : public ScreenPanel {
 public:
  static constexpr float kMinSeconds = 1.2f;  // the screen stays at least this long
  static constexpr float kBarSeconds = 1.1f;  // the bar follows the time until then

  eng::GameObject* go = nullptr;  // go — the panel's own object
  eng::Transform* mtr = nullptr;  // mtr — the panel's own transform
  float jzdjs = 0;                // jzdjs — seconds since loading began
  eng::Image* jzjdt = nullptr;    // jzjdt — progress bar, filled from 0 to 1
  int jzzt = 0;                   // jzzt — loading state: 0 idle, 1 requested, 2 loading, 3 loaded

  // uicsh — bind the bar "jzjdt".
  void uicsh() override;
  // xs — 60 frames per second, loading requested, show on top. gb — hide to the back.
  void xs() override;
  void gb() override;

  // Per frame while shown: start the loading, fill the bar, close when loaded and 1.2 s are up.
  void update() override;

 private:
  // The loading work, one step per frame.
  eng::Routine jzzy();
};

}  // namespace game
