// rwjmkz — daily tasks and activity boxes: the task rows, the box cells and the activity bar.
#pragma once
#include <string>
#include <vector>

#include "core/screen_panel.h"
#include "engine/math.h"

namespace eng {
class Image;
}

namespace game {

class rwgzkz;
class lbgzkz;

class rwjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;    // go — the panel's own object
  eng::Transform* mtr = nullptr;    // mtr — the panel's own transform
  eng::GameObject* wfjs = nullptr;  // wfjs — shown over the speed-up button when none is possible
  eng::Image* hydjd = nullptr;      // hydjd — the activity bar, filled from 0 to 1 over 100 points
  std::vector<rwgzkz*> rwgzlb;      // rwgzlb — the task rows under the panel
  std::vector<lbgzkz*> lbgzlb;      // lbgzlb — the box cells under the panel
  // rwwz — the row places: the rows' positions as the scene lays them out, by sibling order, so
  // a row moved in the list takes the position of its new place.
  std::vector<eng::Vec2> rwwz;

  // Speed-up: its price in diamonds and the activity points it buys.
  static constexpr int kSpeedUpPrice = 2;
  static constexpr int kSpeedUpPoints = 20;

  // uicsh — bind "wfjs", "hydjd", "gb" → kg, "jskg" → zsjs; collect the rows and boxes (each
  // binds its own parts) and the row places.
  void uicsh() override;
  // xs — show on top and refresh; then, with the first box ready, the hint to open it.
  void xs() override;
  // gb — hide to the back.
  void gb() override;
  // sjgx — refresh while shown: "wfjs", every row (open tasks listed first), every box, the bar.
  void sjgx() override;
  // kg — the close button: hide, the coin bar, the click.
  void kg();
  // zsjs — the speed-up button: the reason it is refused, or the question whose confirm is qrjs.
  void zsjs();
  // qrjs — the confirmed speed-up: 2 diamonds for 20 activity points, once a day; saved.
  void qrjs();

 private:
  // rqjc — a session past midnight: the day start the next save would run, run now, so a
  // speed-up paid after midnight is not wiped by that save.
  static void rqjc();
  // jsjc — why a speed-up is refused now ("" when it is possible).
  static std::string jsjc();
  // pxrw — open tasks first, done ones last, each group in task order; every row at its place.
  void pxrw();
};

}  // namespace game
