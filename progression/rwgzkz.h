// rwgzkz — task row: one daily task's text, progress and jump button.
#pragma once
#include "progression/numbered_cell.h"

namespace eng {
class Text;
}

namespace game {

struct CZ;
struct RW;

// Its number bh: the task slot 0–4.
class rwgzkz : public NumberedCell {
 public:
  eng::GameObject* jxz = nullptr;  // jxz — the jump button, shown while the task is open
  eng::GameObject* ywc = nullptr;  // ywc — the done mark
  eng::Text* mcwz = nullptr;       // mcwz — the task text ("合出10次128")
  eng::Text* jdwz = nullptr;       // jdwz — the progress text "cs/tj"

  // uicsh — bind "jxz" (its button jumps), "ywc", "mcwz" and "jdwz"; scale 1. The task screen
  // calls it when it binds, so a row under a hidden panel is ready for the first refresh.
  void uicsh();
  // gzrw / gzcz — the task rwlb[bh] and its template czlb[czbh], looked up at every use (a day
  // start rebuilds the lists); null without a record or when the list lacks them.
  RW* gzrw() const;
  CZ* gzcz() const;
  // sjgx — bring the task up to date with its counter (it may complete and pay its points), then
  // show the jump button or the done mark, the task text and the progress.
  void sjgx();
  // wc — the task is done (a row without a task counts as open).
  bool wc() const;
  // rwtz — jump to where the task is done: a video task to the shop, the others to the classic
  // level preparation. The task screen stays open underneath.
  void rwtz();
};

}  // namespace game
