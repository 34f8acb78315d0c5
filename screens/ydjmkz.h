// ydjmkz — tutorial controller on "ydjm": 21 one-time hints (steps 0 to 20) inside one overlay
// panel. Showing a step halts play (game state 4); closing it marks the step done, resumes play and,
// for the steps of a chain, does what the hint asked for (launch, use a prop, start the level, open
// the endless preparation) or shows the next step. Step 16 is shown at every endless start.
#pragma once
#include <vector>

#include "core/screen_panel.h"
#include "core/yd.h"

namespace eng {
class ParticleSystem;
class Text;
}  // namespace eng

namespace game {

class ydjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;        // go — the panel's own object
  eng::Transform* mtr = nullptr;        // mtr — the panel's own transform
  YdStep dqyd{-1};                      // dqyd — number of the step shown last (-1: none yet); stays after closing
  eng::ParticleSystem* ywtx = nullptr;  // ywtx — sparkle burst played whenever a step is shown
  eng::GameObject* zbyd = nullptr;      // zbyd — step 0: welcome over the prepared board
  eng::GameObject* zsyd = nullptr;      // zsyd — step 4: diamonds and the diamond target
  eng::GameObject* fsyd = nullptr;      // fsyd — step 5: score and the score target
  eng::GameObject* sjyd = nullptr;      // sjyd — step 2: launch the armed merge-prop shot (middle column)
  eng::GameObject* sjyd1 = nullptr;     // sjyd1 — step 19: the first launch (left column)
  eng::GameObject* sjyd2 = nullptr;     // sjyd2 — step 20: the second launch after the first merge
  eng::GameObject* tlyd1 = nullptr;     // tlyd1 — step 11: a lane is blocked
  eng::GameObject* tlyd2 = nullptr;     // tlyd2 — step 12: use the push-up
  eng::GameObject* hcyd1 = nullptr;     // hcyd1 — step 13: nothing to merge with
  eng::GameObject* hcyd2 = nullptr;     // hcyd2 — step 14: use the merge prop
  eng::GameObject* jbyd = nullptr;      // jbyd — step 6: coin block
  eng::GameObject* zdyd = nullptr;      // zdyd — step 10: bomb block
  eng::GameObject* bdyd = nullptr;      // bdyd — step 8: freeze block
  eng::GameObject* xlyd = nullptr;      // xlyd — step 9: speed-up block
  eng::GameObject* sdyd = nullptr;      // sdyd — step 7: locked block
  eng::GameObject* wjmsyd = nullptr;    // wjmsyd — step 15: endless mode unlocked
  eng::GameObject* wjwfyd = nullptr;    // wjwfyd — step 16: how endless mode plays, the best score
  eng::GameObject* fkyd = nullptr;      // fkyd — step 3: the next blocks and the loss line
  eng::GameObject* rwyd = nullptr;      // rwyd — step 17: daily tasks
  eng::GameObject* bjyd = nullptr;      // bjyd — step 18: the big-block explosion
  eng::Transform* zstb = nullptr;       // zstb — copy of the diamond icon, laid over the game screen's
  eng::Transform* yxfs = nullptr;       // yxfs — copy of the score display, laid over the game screen's
  std::vector<eng::Text*> tlslwz;       // tlslwz — every push-up count text
  std::vector<eng::Text*> hcslwz;       // hcslwz — every merge-prop count text
  eng::Text* dqfswz = nullptr;          // dqfswz — score of this game
  eng::Text* gkfswz = nullptr;          // gkfswz — the level's score target
  eng::Text* dqzswz = nullptr;          // dqzswz — diamonds gained / the level's diamond target
  eng::Text* wjfssm = nullptr;          // wjfssm — endless best-score message

  // ydjc — step a is done. A step that cannot be shown (no record, a number out of range) counts
  // as done, so nothing waits for it.
  static bool ydjc(YdStep a);
  // ydxs — show step a (callers test ydjc first; step 16 is shown every time).
  void ydxs(YdStep a);
  // The hook of the game's situations: show step a unless it is done; true when it was shown.
  bool raise(YdStep a);
  // gb — close the shown step: play resumes, the step is done, the game screen follows the gates.
  // Closing an already hidden panel only keeps it hidden.
  void gb() override;
  // uicsh — bind the hint objects, texts, copies, the effect and every button, once.
  void uicsh() override;

  // Finishing handlers: close, then the step's follow-up.
  void zbydjs();    // zbydjs — step 0 done: show step 3
  void sjydjs();    // sjydjs — step 2 done: launch in the middle column (x 0)
  void sjyd1js();   // sjyd1js — step 19 done: launch in the left column (x -368)
  void sjyd2js();   // sjyd2js — step 20 done: launch in the second column (x -184)
  void fkydjs();    // fkydjs — step 3 done: show step 4
  void zsydjs();    // zsydjs — step 4 done: show step 5
  void fsydjs();    // fsydjs — step 5 done: start the prepared game (no hearts spent)
  void wjmsydjs();  // wjmsydjs — step 15 done: endless mode, open its preparation
  void tlyd1js();   // tlyd1js — step 11 done: show step 12
  void tlyd2js();   // tlyd2js — step 12 done: use the push-up
  void hcyd1js();   // hcyd1js — step 13 done: show step 14
  void hcyd2js();   // hcyd2js — step 14 done: use the merge prop, then show step 2

 private:
  eng::GameObject* hint(YdStep a) const;  // the hint object of step a (null for step 1)
};

}  // namespace game
