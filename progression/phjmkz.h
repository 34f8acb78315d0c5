// phjmkz — leaderboard screen on "phjm": the downloaded endless ranking as a scrolling list of
// rows, and below it the player's own line. Opening it uploads the best score, then downloads
// the ranking; the rows are rebuilt once a download has finished with rows.
#pragma once
#include <vector>

#include "core/screen_panel.h"

namespace eng {
class ScrollView;
class Text;
}  // namespace eng

namespace game {

class phgzkz;

class phjmkz : public ScreenPanel {
 public:
  static constexpr float kRowPitch = 80;  // height of one row in the list

  eng::GameObject* go = nullptr;    // go — the panel's own object
  eng::Transform* mtr = nullptr;    // mtr — the panel's own transform
  eng::ScrollView* gzsk = nullptr;  // gzsk — the list's window, scrolling gzbj
  eng::Transform* gzbj = nullptr;   // gzbj — the scrolling content holding the rows
  eng::Text* wjmcwz = nullptr;      // wjmcwz — own line: rank, or "未上榜"
  eng::Text* wjidwz = nullptr;      // wjidwz — own line: player id
  eng::Text* wjfswz = nullptr;      // wjfswz — own line: best score
  eng::Text* wjsjwz = nullptr;      // wjsjwz — own line: play time of that score
  eng::GameObject* kbts = nullptr;  // kbts — the hint shown while the list has no rows
  std::vector<phgzkz*> gzlb;        // gzlb — the rows, in rank order

  // uicsh — bind "gb" (closes), the list and the own line.
  void uicsh() override;
  // xs — show on top with the list at its start, start the best-score upload, then refresh.
  void xs() override;
  // sjgx — while shown, start a leaderboard download.
  void sjgx() override;
  // gb — hide to the back (ending the upload and download still running); kg — the close button.
  void gb() override;
  void kg();
  // gzqc — destroy every row and empty gzlb.
  void gzqc();
  // gzsc — build the rows from yxsj::phb, size "gzbj" to them and fill the own line.
  void gzsc();

  // Once a download has finished with rows: rebuild the rows, then take them out of phb.
  void update() override;

 private:
  // wjxs — the own line from yxsj::wj and the player id.
  void wjxs();
};

}  // namespace game
