// yxjmkz — game screen controller: runs one game at a time in level or endless mode. It sets the
// board up from the current level, deals and launches blocks, moves the board (approach, descent,
// push-up), drops new grey rows, detects the win and the loss, revives, shows the heads-up display,
// and carries the props and pickups the block cells hand to it.
//
// World geometry (scene units = reference units): columns x = -368 + 184 j, starting rows
// y = 300 + 180 i, launch point (x, -600), lanes at y 200, arrival line y 200, loss line y -770,
// top line y 3000, new grey rows at y 3600.
#pragma once
#include <string>
#include <vector>

#include "core/screen_panel.h"
#include "core/yd.h"
#include "engine/math.h"

namespace eng {
class Animator;
class Image;
class ParticleSystem;
class Text;
}  // namespace eng

namespace game {

class fkkz;
class fkgzkz;
class wzgzkz;

class yxjmkz : public ScreenPanel {
 public:
  // Board geometry shared by the set-up, the lanes and the checks.
  static constexpr float kColumnX0 = -368.0f;    // x of column 0
  static constexpr float kColumnPitch = 184.0f;  // column pitch
  static constexpr float kRowY0 = 300.0f;        // y of starting row 0
  static constexpr float kRowPitch = 180.0f;     // row pitch
  static constexpr float kLaunchY = -600.0f;     // launch point y
  static constexpr float kLaneY = 200.0f;        // lane y
  static constexpr float kArrivalY = 200.0f;     // arrival line y
  static constexpr float kLossY = -770.0f;       // loss line y
  static constexpr float kTopY = 3000.0f;        // top line y
  static constexpr float kNewRowY = 3600.0f;     // new grey row y
  static constexpr float kLineHalf = 600.0f;     // half length of the three check lines

  int ydzt = 0;                       // ydzt — board movement state: 0 approach, 1 descent, 2 push-up
  float dy = 0;                       // dy — the board's local y for this frame
  float bddjs = 0;                    // bddjs — freeze time left, seconds
  float fsdjs = 0.3f;                 // fsdjs — launch cooldown, seconds
  float tldjs = 0;                    // tldjs — push-up time left, seconds
  float jndjs = 0;                    // jndjs — prop cooldown shared by both props, seconds
  float sldjs = 0;                    // sldjs — win delay, seconds
  float sbdjs = 0;                    // sbdjs — loss delay, seconds (a bomb sets it)
  float fk0bl = 0.95f;                // fk0bl — scale of the first preview (pops from 1.1 after a launch)
  eng::GameObject* go = nullptr;      // go — the screen's own object
  eng::Transform* mtr = nullptr;      // mtr — the screen's own transform
  eng::Transform* fkbj = nullptr;     // fkbj — the board, parent of every block cell, child "fkbj"
  eng::Transform* txbj = nullptr;     // txbj — effects layer, child "txbj"
  eng::Transform* wzbj = nullptr;     // wzbj — lane container (at the origin, unscaled), child "wzbj"
  eng::Image* zttp = nullptr;         // zttp — theme background, child "zttp"
  eng::Image* jncd0 = nullptr;        // jncd0 — cooldown fill of the push-up button
  eng::Image* jncd1 = nullptr;        // jncd1 — cooldown fill of the merge-prop button
  eng::GameObject* jbtb = nullptr;    // jbtb — coin icon (endless)
  eng::GameObject* zstb = nullptr;    // zstb — diamond icon (level mode)
  eng::GameObject* fkhctx = nullptr;  // fkhctx — shown instead of the first preview while a merge-prop shot is armed
  eng::Transform* yxfs = nullptr;     // yxfs — the score display
  eng::Animator* bdcjtx = nullptr;    // bdcjtx — freeze overlay (states "kong", "cx", "xs")
  eng::Animator* xlcjtx = nullptr;    // xlcjtx — speed-up overlay (states "kong", "cx", "xs")
  eng::Text* tlslwz = nullptr;        // tlslwz — push-up count
  eng::Text* hcslwz = nullptr;        // hcslwz — merge-prop count
  eng::Text* dqfswz = nullptr;        // dqfswz — current score
  eng::Text* gkfswz = nullptr;        // gkfswz — level score target
  eng::Text* dqzswz = nullptr;        // dqzswz — diamonds collected / diamond target
  eng::Text* jbwz = nullptr;          // jbwz — the player's coins (endless)
  std::vector<wzgzkz*> wzgzlb;        // wzgzlb — the five lanes
  eng::Vec2 cswz{};                   // cswz — the board's local position at binding, restored on show
  eng::ParticleSystem* fhtx = nullptr;    // fhtx — revive effect
  eng::ParticleSystem* tlsytx = nullptr;  // tlsytx — push-up effect
  fkkz* fk0 = nullptr;                    // fk0 — first next-block preview
  fkkz* fk1 = nullptr;                    // fk1 — second next-block preview
  float jsq = 1;                          // jsq — one-second timer of endless mode
  int jljb = 0;                           // jljb — coins of the reward fly-ins still on their way
  eng::GameObject* tlgq = nullptr;        // tlgq — highlight ring of the push-up button
  eng::GameObject* hcgq = nullptr;        // hcgq — highlight ring of the merge-prop button

  // --- Screen (yxjmkz.cpp) ---
  // uicsh — bind every widget by exact child name, hook the three buttons, remember the board's place.
  void uicsh() override;
  // xs — show above the siblings, board back to cswz, refresh.
  void xs() override;
  // gb — hide, moved to the back of the siblings.
  void gb() override;
  // sjgx — refresh the heads-up display and run the win check (only while shown).
  void sjgx() override;
  // yxzt — the pause button "ztkg".
  void yxzt();
  // Position getters for fly-ins and the tutorial: world positions of "zstb", "jbtb", "tlslwz",
  // "hcslwz", "yxfs".
  eng::Vec2 zstbwz() const;
  eng::Vec2 jbtbwz() const;
  eng::Vec2 tldjwz() const;
  eng::Vec2 hcdjwz() const;
  eng::Vec2 yxfswz() const;

  // --- Set-up and start (yxjmkz_setup.cpp) ---
  // yxzb — set up a new game: lanes, board from the level, first deal.
  void yxzb();
  // yxks — start the game that yxzb set up.
  void yxks();
  // scwzgz — rebuild the five lanes.
  void scwzgz();
  // fkqc — destroy at once every block cell under the screen.
  void fkqc();
  // sczk — fill the board from the current level's grids.
  void sczk();
  // sccsfsfk — deal the first two blocks.
  void sccsfsfk();
  // fhyx — revive: the board is pushed up for 2 seconds and play goes on.
  void fhyx();

  // --- Play (yxjmkz_step.cpp) ---
  // fsfk — launch the first preview's block at column x.
  void fsfk(float x);
  // scxfsfk — the rank of the next dealt block.
  int scxfsfk() const;
  // fszk — maybe drop a new grey row on top of the stack (descent only).
  void fszk();
  // fkjc — a resting block lies on the segment from a to b.
  bool fkjc(eng::Vec2 a, eng::Vec2 b) const;
  // fsjc — the largest number among fresh merge results (true) or the other blocks (false).
  int fsjc(bool xhc) const;
  // sljc — win check (level mode): targets met or a fresh 8192 on the board.
  void sljc();
  // Play step: timers, cooldown fills, endless coin counting, board movement, keys 1-5.
  void update() override;

  // --- Props and pickups (yxjmkz_props.cpp) ---
  // sytl — use a push-up (button "tlkg").
  void sytl();
  // syhc — use a merge prop (button "hckg"): arms the next launch.
  void syhc();
  // hdzs — diamond pickup at world position p; hdzsjp — credit it.
  void hdzs(eng::Vec2 p);
  void hdzsjp();
  // hdjb — coin pickup: coins only for a fresh merge result in level mode.
  void hdjb(eng::Vec2 p, int sl, bool xhc);
  // sybd — freeze pickup; syxl — speed-up pickup.
  void sybd(eng::Vec2 p);
  void syxl(eng::Vec2 p);
  // scxdj — the mark code drawn for a merge result.
  int scxdj() const;
  // cjtxxs — create the effect template mc at world position p on the effects layer.
  void cjtxxs(const std::string& mc, eng::Vec2 p);
  // zdtx — merge shake: camera shake and a 30-unit bump of the board.
  void zdtx();
  // Endless milestone fly-ins and their completions.
  void jbjldh(int j);  // jbjldh — coin reward fly-in
  void tljldh();       // tljldh — push-up reward fly-in
  void hcjldh();       // hcjldh — merge-prop reward fly-in
  void hdjbjp(int j);  // hdjbjp — j coins arrived
  void hdtljp();       // hdtljp — push-up arrived
  void hdhcjp();       // hdhcjp — merge prop arrived

  // ydwc — tutorial step n is completed (the gates of the props and of the level-2 approach).
  static bool ydwc(YdStep n);

  // Every block cell on the board, in hierarchy order (snapshot, checks, clearing).
  std::vector<fkgzkz*> cells() const;

 private:
  void move_board();      // board movement by ydzt and the endless second timer
  void cooldown_fills();  // prop cooldown fills and highlight rings
  void count_coins();     // endless: pending coins into the player's coins
  void launch_keys();     // keys "1".."5" launch in lanes 1-5
  eng::GameObject* place(const std::string& mc, eng::Transform* parent, eng::Vec2 p);  // a template at world p
  bool keys_[5] = {};  // launch keys held in the previous frame (a held key launches once)
};

}  // namespace game
