// xt — the system controller: the one game component present from the start, on the UI root.
// It attaches the registered controllers (the composition root's screen table), lets them bind,
// closes them, loads the progress record, regenerates hearts once per frame, measures time spent
// in the background, and holds the play state every screen shares.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen_row.h"
#include "core/wtq.h"
#include "engine/component.h"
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
class sdjmkz;
class fkpfjmkz;
class ztpfjmkz;
class qdjmkz;
class rwjmkz;
class szjmkz;
class phjmkz;
class php_sql;
class ggxt;
class sdkkz;

// The controllers other parts reach by name, filled once at start-up (only the ones this build
// has; a row of the screen table stores its controller here).
struct Registry {
  eng::Transform* uihb = nullptr;  // uihb — UI root; parent of dialogs and fly-ins made at run time
  jbxxkz* jbxx = nullptr;          // jbxx — coin information bar on "jbxxjm"
  xyjmkz* xyjm = nullptr;          // xyjm — agreement screen on "xyjm"
  ysjmkz* ysjm = nullptr;          // ysjm — privacy policy / user agreement text screen on "ysjm"
  syjmkz* syjm = nullptr;          // syjm — sound controller on "syjm"
  jzjmkz* jzjm = nullptr;          // jzjm — loading screen on "jzjm"
  zjmkz* zjm = nullptr;            // zjm — main menu on "zjm"
  zbjmkz* zbjm = nullptr;          // zbjm — level-flow panel on "zbjm": preparation, pause, results
  yxjmkz* yxjm = nullptr;          // yxjm — game screen on "yxjm": the play loop, props and pickups
  sdjmkz* sdjm = nullptr;          // sdjm — shop on "sdjm"
  fkpfjmkz* fkpfjm = nullptr;      // fkpfjm — block skins on "fkpfjm"
  ztpfjmkz* ztpfjm = nullptr;      // ztpfjm — theme skins on "ztpfjm"
  qdjmkz* qdjm = nullptr;          // qdjm — seven-day sign-in on "qdjm"
  rwjmkz* rwjm = nullptr;          // rwjm — daily tasks and activity boxes on "rwjm"
  szjmkz* szjm = nullptr;          // szjm — settings on "szjm"
  ydjmkz* ydjm = nullptr;          // ydjm — tutorial on "ydjm": the one-time hints
  phjmkz* phjm = nullptr;          // phjm — leaderboard on "phjm"
  php_sql* php = nullptr;          // php — score server client, on the UI root
  ggxt* gg = nullptr;              // gg — ad scheduler on "ggxt"
  // sdk — the ad network adapter on the object tagged "sdk"; kept only to decide whether quitting
  // is allowed (screens reach advertising through gg).
  sdkkz* sdk = nullptr;
};

// The play state every screen shares; a new scene starts from these values.
struct PlayState {
  int yxms = 0;           // yxms — game mode: 0 classic levels, 1 endless
  int yxzt = 0;           // yxzt — game state: 0 idle/paused, 1 playing, 2 failed, 3 won, 4 tutorial hint shown
  int yxxh = 5;           // yxxh — hearts one level start costs
  int xcsl = 0;           // xcsl — merges since the last launch (combo length)
  int fssl = 0;           // fssl — blocks launched in this game
  float xlsd = 25.0f;     // xlsd — base speed of the board's descent
  float xlbs = 1.0f;      // xlbs — multiplier on the descent speed (props change it)
  std::int64_t dqjb = 0;  // dqjb — coins earned in this game, not yet paid in
  int dqfs = 0;           // dqfs — score of this game
  int dqzs = 0;           // dqzs — diamonds earned in this game
  int qqzgf = 0;          // qqzgf — highest endless score on the server (all players)
  int sj = 1;             // sj — seconds played in this endless game
  int htsj = 0;           // htsj — whole seconds the app last spent in the background
  bool qdts = true;       // qdts — the sign-in screen may still pop up by itself in this run
  // Developer shortcuts (key 1 sets coins to 250000); a setting turns them on, off for players.
  bool kfzms = false;  // kfzms — developer mode
  // Developer flags --play-level N / --play-endless: once loading has ended, start that game at
  // once instead of showing the main menu (bots, tests and debugging use them).
  int zlgk = -1;      // zlgk — level to start directly, -1 for none
  bool zlwj = false;  // zlwj — start an endless game directly
};

class xt : public eng::Component {
 public:
  static inline Registry zc{};   // zc — the registry of controllers
  static inline PlayState zt{};  // zt — the shared play state
  // The registry and the play state by their own names (xt::zjm, xt::yxzt …).
  static inline eng::Transform*& uihb = zc.uihb;
  static inline jbxxkz*& jbxx = zc.jbxx;
  static inline xyjmkz*& xyjm = zc.xyjm;
  static inline ysjmkz*& ysjm = zc.ysjm;
  static inline syjmkz*& syjm = zc.syjm;
  static inline jzjmkz*& jzjm = zc.jzjm;
  static inline zjmkz*& zjm = zc.zjm;
  static inline zbjmkz*& zbjm = zc.zbjm;
  static inline yxjmkz*& yxjm = zc.yxjm;
  static inline sdjmkz*& sdjm = zc.sdjm;
  static inline fkpfjmkz*& fkpfjm = zc.fkpfjm;
  static inline ztpfjmkz*& ztpfjm = zc.ztpfjm;
  static inline qdjmkz*& qdjm = zc.qdjm;
  static inline rwjmkz*& rwjm = zc.rwjm;
  static inline szjmkz*& szjm = zc.szjm;
  static inline ydjmkz*& ydjm = zc.ydjm;
  static inline phjmkz*& phjm = zc.phjm;
  static inline php_sql*& php = zc.php;
  static inline ggxt*& gg = zc.gg;
  static inline sdkkz*& sdk = zc.sdk;
  static inline int& yxms = zt.yxms;
  static inline int& yxzt = zt.yxzt;
  static inline int& yxxh = zt.yxxh;
  static inline int& xcsl = zt.xcsl;
  static inline int& fssl = zt.fssl;
  static inline float& xlsd = zt.xlsd;
  static inline float& xlbs = zt.xlbs;
  static inline std::int64_t& dqjb = zt.dqjb;
  static inline int& dqfs = zt.dqfs;
  static inline int& dqzs = zt.dqzs;
  static inline int& qqzgf = zt.qqzgf;
  static inline int& sj = zt.sj;
  static inline int& htsj = zt.htsj;
  static inline bool& qdts = zt.qdts;
  static inline bool& kfzms = zt.kfzms;
  static inline int& zlgk = zt.zlgk;
  static inline bool& zlwj = zt.zlwj;

  // The screen table the registry is built from (the composition root sets it once per process).
  static void set_screen_table(std::span<const ScreenRow> rows);
  static std::span<const ScreenRow> screen_table();
  // The controller a row of the table attached in this scene, or null.
  static ScreenPanel* panel(const ScreenRow& row);
  // The controller registered under a field name ("zjm"), or null when this scene has none.
  static ScreenPanel* panel(std::string_view field);
  // Shows the screen registered under that field name, if there is one.
  static void show(std::string_view field);

  // gzjb — attach a controller to every object the screen table names (active or not); a name the
  // scene lacks is logged as an error. Then bind them all and close every screen.
  void gzjb();
  // uicsh — let every registered controller bind its widgets, in the table's binding order.
  static void uicsh();
  // uigb — close every screen, in the table's closing order.
  static void uigb();
  // sjgx — global refresh: task progress, save, then refresh every screen in the table's order.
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

  // The registry, the play state and the pending save back to their start values (a new scene).
  static void reset();

  void start() override;
  void update() override;
  void on_application_pause(bool ztyx) override;

 private:
  double ztsj_ = 0;  // ztsj — clock moment the app last went to the background (seconds)
  double jhsj_ = 0;  // jhsj — clock moment it last came back
  bool ztsj_set_ = false;
};

}  // namespace game
