// fkgzkz — block cell: one block on the board (numbered or grey brick). It probes its neighbours
// through the physics layer "fk", moves in fixed steps per frame (rising, falling grey rows,
// popping), comes to rest, and merges, clears, doubles and explodes.
// Motion lives in board/fkgzkz_motion.cpp, merging and special blocks in board/fkgzkz_merge.cpp.
#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

#include "board/fk.h"
#include "engine/component.h"

namespace game {

class fkkz;

class fkgzkz : public eng::Component {
 public:
  // Fixed steps per frame (the game runs at 60 frames per second).
  static constexpr float kFssd = 120.0f;          // rising step of a launched block
  static constexpr float kHcFssd = 60.0f;         // rising step of a merge-prop shot
  static constexpr float kZkSd = 60.0f;           // falling step of a new grey row
  static constexpr float kTqBl = 1.4f;            // pop scale at its start
  static constexpr int kBjfkFs = 4001;            // numbers from here up explode instead of merging
  static constexpr std::size_t kShelfSize = 100;  // parked cells kept at most: a full board and more
  static constexpr std::size_t kStock = 16;       // parked cells a game starts with
  static constexpr float kBoardCell = 128.0f;     // cell size of the board's collision grid, in units

  eng::Transform* mtr = nullptr;  // mtr — own transform
  eng::Transform* bj = nullptr;   // bj — body child "bj", scaled during the pop
  eng::GameObject* go = nullptr;  // go — own object, destroyed when the cell goes
  eng::GameObject* zk = nullptr;  // zk — grey cover child "zk"
  fkkz* fk = nullptr;             // fk — block view on the child "fk"
  int lx = 0;                     // lx — kind: 1 numbered, -1 grey, 0 before an entry point
  int zt = -1;                    // zt — state: -1 new, 0 resting, 1 moving, 2 popping
  bool xhc = false;               // xhc — fresh merge result, until it first comes to rest
  bool xfs = false;               // xfs — freshly launched (or unlocked), until it first comes to rest
  float bl = 0;                   // bl — pop scale: 1 normally, 1.4 at the start of a pop
  float fssd = kFssd;             // fssd — rising step in units per frame
  eng::Transform* sd = nullptr;   // sd — probe point "shang" (above)
  eng::Transform* xd = nullptr;   // xd — probe point "xia" (below)
  eng::Transform* zd = nullptr;   // zd — probe point "zuo" (left)
  eng::Transform* yd = nullptr;   // yd — probe point "you" (right)
  eng::Transform* zsd = nullptr;  // zsd — probe point "zuoshang" (upper left)
  eng::Transform* ysd = nullptr;  // ysd — probe point "youshang" (upper right)
  eng::Transform* zxd = nullptr;  // zxd — probe point "zuoxia" (lower left)
  eng::Transform* yxd = nullptr;  // yxd — probe point "youxia" (lower right)
  fkgzkz* sfk = nullptr;          // sfk — the cell found by the latest contact probe (this frame only)

  int LX() const { return lx; }     // LX — kind
  int ZT() const { return zt; }     // ZT — state
  bool XHC() const { return xhc; }  // XHC — fresh merge result

  // Cells are kept for reuse. A removed cell waits, parked in its scene, and the next cell made
  // takes it, reset to what its template builds: a merge builds, destroys and allocates nothing.
  // The board they live on is a collision space, so its blocks keep their places in the physics
  // index while it slides. The game makes and removes its cells only through these.
  // make — a cell at world p under board (null: a top object of scene): a parked one reset, else
  // one built from the template "fkgz" (null if that is missing). The creator then calls csh and
  // one entry point.
  static fkgzkz* make(eng::Scene& scene, eng::GameObject* board, eng::Vec2 p);
  static fkgzkz* make(eng::GameObject& board, eng::Vec2 p) { return make(board.scene(), &board, p); }
  // stock — at least kStock cells parked in board's scene, built now (at a game's set-up) so that
  // the first merges of a run find them.
  static void stock(eng::GameObject& board);
  // recycle — the cell leaves the board at once, as destroying it would: no probe, handle or
  // frame finds it any more. It is parked for reuse (destroyed once kShelfSize are parked).
  void recycle();

  // csh — initialise a new cell with record f (may be null: a grey cell): bind the children (once
  // per cell), bl = 1, zt = 1, give the view the record, hide the view and the grey cover.
  void csh(FKp f);

  // Entry points; the creator calls exactly one right after csh.
  void fksc();   // fksc — resting numbered block (board set-up, grey block turned numbered)
  void zksc();   // zksc — resting grey block (board set-up)
  void zkxl();   // zkxl — falling grey block (new grey row)
  void fkfs();   // fkfs — launched block, rising (launch, unlock)
  void fkhc();   // fkhc — popping merge result (merge, doubling)
  void syhcq();  // syhcq — merge-prop shot, rising at half speed behind the "hctx" effect

  // at — the world place of probe point d (one of the eight).
  eng::Vec2 at(const eng::Transform& d) const;
  // pzfk — contact probe: the cell whose collider holds the world point of d on layer "fk";
  // null for none, for this cell itself, or for a collider without a cell.
  fkgzkz* pzfk(const eng::Transform* d) const;
  // gd — come to rest against target, found by the probe.
  void gd(fkgzkz& target);
  // xfksc — the numbered cells below, left and right of this one.
  std::vector<fkgzkz*> xfksc() const;
  // scdjjs — mark code for a grey block turned numbered: diamond 1/6, lock, freeze, speed-up
  // and none 5/24 each.
  static int scdjjs();

  // Merging and special blocks.
  // hcjs — merge check, on coming to rest. above: the cell at "shang" when the caller has just
  // probed it and nothing has moved since (the coming to rest of a frame); null: probe it.
  void hcjs(fkgzkz* above = nullptr);
  void hcfk();  // hcfk — make the merge result of this cell and remove this cell
  void fwqc();  // fwqc — clear around: grey neighbours removed, locked ones unlocked
  void hcbz();  // hcbz — the merge-prop shot vanishes with its blast
  void fsjb();  // fsjb — double this cell's block
  void bjfk();  // bjfk — big-block explosion: numbered neighbours in eight directions go
  void xh();    // xh — remove this cell: counter, pickups, effect, destroy
  void djpd();  // djpd — hand this cell's marks to the pickups of the game screen

  // The motion step, once per frame.
  void update() override;

 private:
  // The cells found at the probe points given (at most the eight of a cell), in that order, that
  // pass keep. Held in place, not on the heap: resting cells probe every frame.
  using Keep = bool (*)(const fkgzkz&);
  struct Found {
    std::array<fkgzkz*, 8> at{};
    std::size_t n = 0;
    fkgzkz* const* begin() const { return at.data(); }
    fkgzkz* const* end() const { return at.data() + n; }
  };
  // first: the answer at the first point, when the caller knows it already.
  Found probe(std::initializer_list<eng::Transform*> points, Keep keep, fkgzkz* const* first = nullptr) const;
  bool gone() const;  // the cell object has been destroyed (or parked)
  void reset();       // a parked cell taken again: back to what the template builds
  void bind();        // finds the parts of the cell: the children named in its fields
  void show_view(bool on);
  void show_cover(bool on);
  void zkzh(fkgzkz& target);  // zkzh — 砖块转换 a grey block under a landing grey one may turn numbered
};

}  // namespace game
