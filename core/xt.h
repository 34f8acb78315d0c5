// xt — the system controller: the one game component present from the start, on the UI root.
// It builds the screen registry, loads the progress record, regenerates hearts once per frame,
// measures time spent in the background, and holds the play state every screen shares.
#pragma once
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "core/wtq.h"
#include "engine/math.h"

namespace game {

class syjmkz;
class jbxxkz;
class xyjmkz;
class ysjmkz;
class jzjmkz;
class zjmkz;
class zbjmkz;
class yxjmkz;
class ydjmkz;
class ggxt;
class sdkkz;

class xt : public eng::Component {
 public:
  // Screen registry, filled once at start-up (only the screens this build has).
  static eng::Transform* uihb;  // uihb — UI root; parent of dialogs and fly-ins made at run time
  static jbxxkz* jbxx;          // jbxx — coin information bar on "jbxxjm"
  static xyjmkz* xyjm;          // xyjm — agreement screen on "xyjm"
  static ysjmkz* ysjm;          // ysjm — privacy policy / user agreement text screen on "ysjm"
  static syjmkz* syjm;          // syjm — sound controller on "syjm"
  static jzjmkz* jzjm;          // jzjm — loading screen on "jzjm"
  static zjmkz* zjm;            // zjm — main menu on "zjm"
  static zbjmkz* zbjm;          // zbjm — level-flow panel on "zbjm": preparation, pause, results
  static yxjmkz* yxjm;          // yxjm — game screen on "yxjm": the play loop, props and pickups
  static ydjmkz* ydjm;          // ydjm — tutorial on "ydjm": the one-time hints
  static ggxt* gg;              // gg — ad scheduler on "ggxt"
  // sdk — the ad network adapter on the object tagged "sdk"; kept only to decide whether quitting
  // is allowed (screens reach advertising through gg).
  static sdkkz* sdk;

  // Shared play state.
  static int yxms;      // yxms — game mode: 0 classic levels, 1 endless
  static int yxzt;      // yxzt — game state: 0 idle/paused, 1 playing, 2 failed, 3 won, 4 tutorial hint shown
  static int yxxh;      // yxxh — hearts one level start costs
  static int xcsl;      // xcsl — merges since the last launch (combo length)
  static int fssl;      // fssl — blocks launched in this game
  static float xlsd;    // xlsd — base speed of the board's descent
  static float xlbs;    // xlbs — multiplier on the descent speed (props change it)
  static std::int64_t dqjb;  // dqjb — coins earned in this game, not yet paid in
  static int dqfs;      // dqfs — score of this game
  static int dqzs;      // dqzs — diamonds earned in this game
  static int qqzgf;     // qqzgf — highest endless score on the server (all players)
  static int sj;        // sj — seconds played in this endless game
  static int htsj;      // htsj — whole seconds the app last spent in the background
  static bool qdts;     // qdts — the sign-in screen may still pop up by itself in this run

  // Developer shortcuts (key 1 sets coins to 250000); a setting turns them on, off for players.
  static bool kfzms;    // kfzms — developer mode
  // Developer flags --play-level N / --play-endless: once loading has ended, start that game at
  // once instead of showing the main menu (bots, tests and debugging use them).
  static int zlgk;      // zlgk — level to start directly, -1 for none
  static bool zlwj;     // zlwj — start an endless game directly

  // gzjb — build the screen registry from the named objects below this one.
  void gzjb();
  // uicsh — let every registered screen bind its widgets, in a fixed order.
  static void uicsh();
  // uigb — close every screen.
  static void uigb();
  // sjgx — global refresh: task progress, save, then refresh every visible screen.
  static void sjgx();
  // csh — reset the play state for a new game.
  static void csh();
  // zjmxs — back to the main menu.
  static void zjmxs();
  // jzjs — loading has ended: the main menu, or the game a developer flag asks for.
  static void jzjs();
  // tsxs — open a message dialog (text wz; pb: the text wraps, its lines are estimated; ss: run
  // on confirm; p: icon template shown above the text, "" for none; fz: offer a cancel button).
  static void tsxs(const std::string& wz, bool pb, wtq ss, const std::string& p, bool fz);
  // jpxs — start a reward fly-in at world position wz showing "+sl" with the icon of kind p
  // ("jb", "zs", "tl", "hc"); ss runs when it lands on its counter.
  static void jpxs(eng::Vec2 wz, int sl, wtq ss, const std::string& p);
  // tcyx — quit the app; refused (does nothing) when no ad network adapter was found.
  static void tcyx();
  // phyd — one step of t toward mb at speed sd; true (without moving) once within jl.
  static bool phyd(eng::Transform& t, eng::Vec2 mb, float sd, float jl);

  // Every static of the game back to its start value, for a fresh scene (tests).
  static void reset_statics();

  void start() override;
  void update() override;
  void on_application_pause(bool ztyx) override;

 private:
  double ztsj_ = 0;     // ztsj — clock moment the app last went to the background (seconds)
  double jhsj_ = 0;     // jhsj — clock moment it last came back
  bool ztsj_set_ = false;
};

}  // namespace game
