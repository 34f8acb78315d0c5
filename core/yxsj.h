// yxsj — the game-data store: the progress record and its save file, the current level, the
// loaded pictures, clips and templates, the leaderboard rows and the advertising counters.
// Static members only; one store for the whole run.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/jd.h"
#include "core/wj.h"
#include "levels/gk.h"

namespace eng {
struct Sprite;
struct AudioClip;
struct Template;
}  // namespace eng

namespace game {

class yxsj {
 public:
  yxsj() = delete;

  static std::vector<const eng::Sprite*> fkpf;                           // fkpf — block skin pictures by skin number
  static std::vector<const eng::Sprite*> ztpf;                           // ztpf — theme skin pictures by skin number
  static std::map<std::string, const eng::Template*, std::less<>> yzwt;  // yzwt — object templates by name
  static std::map<std::string, const eng::AudioClip*> uiyx;              // uiyx — sound clips by name
  static WJ wj;                                                          // wj — the player's own leaderboard row
  static std::unique_ptr<JD> jd;  // jd — the progress record; null until loaded
  static GK dqgk;                 // dqgk — the current level
  static int lxsj;                // lxsj — seconds between the last save and this load
  static int kpggcs;              // kpggcs — splash ads shown (server counter)
  static int cpggcs;              // cpggcs — interstitials shown
  static int jlggcs;              // jlggcs — rewarded videos completed
  static int dbggcs;              // dbggcs — banners shown
  static std::vector<WJ> phb;     // phb — the leaderboard rows last downloaded

  // The save file in the data folder, its last good copy and where a damaged one is kept.
  static constexpr const char* kSaveFile = "wjsj.json";
  static constexpr const char* kBackupFile = "wjsj.json.bak";
  static constexpr const char* kCorruptFile = "wjsj.json.corrupt";

  // jzzy — load the skin pictures, sound clips and templates (the first of a name wins).
  static void jzzy();
  // jzjd — load the progress record, or create and save a new one on a first run; then credit
  // the time away to the heart countdown, run the day start on a new calendar day and check the
  // sign-in streak. A damaged file is kept aside and the last good copy is used instead; a link
  // that cannot be followed is left as it is (the backup beside it is used, nothing is saved).
  static void jzjd();
  // bcjd — save the progress record (stamping jlsj); the previous save becomes the backup. A save
  // on a later calendar day than the last one runs the day start first. A save kept behind a
  // symbolic link is written to the link's target, its backup beside that target.
  static void bcjd();
  // lxcz — credit sj seconds of absence: the heart countdown runs down one second per second,
  // whatever the heart count, and each time it runs out a heart is added (capped) and it restarts.
  static void lxcz(int sj);
  // sjgsh — seconds as text: lx 0 "SS", 1 "MM:SS", 2 "HH:MM:SS"; any other lx gives "".
  static std::string sjgsh(float s, int lx);
  // jzgksj — load level bh into dqgk from the level files (core/yxsj_levels.cpp).
  static void jzgksj(int bh);
  // jzgksj keeps every level file it has read, per resource folder; this drops them, so the next
  // load reads the files again (a folder whose files changed, first-load timing).
  static void forget_level_files();

  // Back to the values of a fresh run (a new scene, tests).
  static void reset();

 private:
  // The save file on disk holds an intact record (read or written in this run), so the next
  // save may keep it as the backup.
  static bool file_intact_;
};

}  // namespace game
