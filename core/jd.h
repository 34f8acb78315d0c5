// JD — the progress record: everything about the player that survives a restart, and its rules.
// It is the whole content of the save file "wjsj.json" (see core/jd_json.h, core/yxsj.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/lb.h"
#include "core/pf.h"
#include "core/qd.h"
#include "core/rw.h"
#include "core/sp.h"
#include "core/yd.h"

namespace game {

constexpr int kMaxHearts = 25;          // hearts cap
constexpr float kHeartRefill = 180.0f;  // seconds per regained heart

class JD {
 public:
  // Fields in the order of the save file's keys.
  std::string jlsj;            // jlsj — local date and time of the last save, "YYYY-MM-DD HH:MM:SS"
  std::string qdsj;            // qdsj — local date and time of the last sign-in; "" = never signed in
  int id = 0;                  // id — player id (100000–999999 once registered)
  int qdts = 0;                // qdts — days signed in this streak; index of the next sign-in day (0–7)
  int hyd = 0;                 // hyd — activity points earned today (the bar is full at 100)
  int fhcs = 3;                // fhcs — revives left today
  int zs = 0;                  // zs — diamonds
  int swcs = 0;                // swcs — win counter 0–9 (read and written through SW)
  int jscs = 1;                // jscs — activity speed-ups left today
  std::int64_t jb = 0;         // jb — coins
  std::int64_t zgfs = 0;       // zgfs — best endless-mode score
  int fkpfbh = 0;              // fkpfbh — selected block skin number
  int ztpfbh = 0;              // ztpfbh — selected theme skin number
  int dqgk = 0;                // dqgk — current level, from 0 (shown as "lv." dqgk + 1)
  int hp = kMaxHearts;         // hp — hearts (gains go through HP)
  int tl = 2;                  // tl — push-up props owned
  int hc = 2;                  // hc — merge props owned
  float hfdjs = kHeartRefill;  // hfdjs — seconds until the next heart
  bool kyqd = true;            // kyqd — signing in is possible today
  bool sykg = true;            // sykg — sound on
  bool xaz = true;             // xaz — fresh install: the next rewarded video is granted without showing one
  bool wjms = false;           // wjms — endless mode unlocked
  bool qdxy = false;           // qdxy — the player accepted the agreement
  std::vector<PF> fkpflb;      // fkpflb — the 10 block skins
  std::vector<PF> ztpflb;      // ztpflb — the 21 theme skins
  std::vector<SP> splb;        // splb — shop goods with today's remaining counts
  std::vector<QD> qdlb;        // qdlb — the 7 sign-in days
  std::vector<RW> rwlb;        // rwlb — today's 5 tasks
  std::vector<LB> lblb;        // lblb — today's 5 activity boxes
  std::vector<CZ> czlb;        // czlb — the 6 task templates with today's counters
  std::vector<YD> ydlb;        // ydlb — the 21 tutorial steps

  // A complete new record: defaults, skins, sign-in days, tutorial steps, then the day start.
  JD();

  // SW — win counter as the play loop reads it (at most 5); writing 10 or more starts again at 0.
  int SW() const { return swcs < 5 ? swcs : 5; }
  void SW(int v) { swcs = v < 10 ? v : 0; }
  // HP — hearts; writing caps at 25 (only the upper bound).
  int HP() const { return hp; }
  void HP(int v) { hp = v < kMaxHearts ? v : kMaxHearts; }

  // xyt — day start: sign-in possible again, daily counts restored, shop, boxes and tasks rebuilt.
  void xyt();
  // jzspsj — rebuild the shop goods with their full daily counts.
  void jzspsj();
  // jzlbsj — rebuild the five activity boxes, all locked.
  void jzlbsj();
  // qdjc — sign-in streak check at load: a whole calendar day without a sign-in breaks the streak.
  void qdjc();

  // The task template counting event i today; null when the list is short (a damaged save).
  CZ* cz(Cz i);
  // One more event i counted today (nothing when its template is missing).
  void count(Cz i) {
    if (CZ* c = cz(i)) ++c->cs;
  }
  // ydjc — tutorial step a is done. A step the list does not hold counts as done, so nothing
  // waits for it.
  bool ydjc(YdStep a) const;

  // rwjc — true while at least one daily task is open.
  bool rwjc() const;
  // rwgx — bring every daily task up to date with its template's counter.
  void rwgx();
  // hdsp — grant item p bs times over; returns its name. A skin grant leaves the skin number in p.sl.
  std::string hdsp(SP& p, int bs);
  // sjgx — add the coins and diamonds of a won game.
  void sjgx(std::int64_t hdjb, int hdzs);
  // fkpfjc / ztpfjc — draw a locked block / theme skin number with equal chance; 0 when all are owned.
  int fkpfjc() const;
  int ztpfjc() const;
};

}  // namespace game
