// What the block-skin and theme-skin screens share: a skin cell (its entry, the lock with the buy
// button, the chosen mark, buying and choosing), building the cells once from their template, and
// placing them by sibling order inside the scrolling content "gzbj".
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/jd.h"
#include "core/yzwt.h"
#include "engine/bind.h"
#include "engine/component.h"
#include "engine/widgets.h"

namespace game {

// pfgzkz — skin cell: one skin of its kind, owned (select) or locked (price and buy button).
// The entry is looked up in the live record by skin index at every use, never kept: a record
// replaced during the run (a reset save) leaves no cell pointing into the old one.
class pfgzkz : public eng::Component {
 public:
  eng::Transform* mtr = nullptr;    // mtr — the cell's transform
  int bh = 0;                       // bh — skin index
  int lx = 0;                       // lx — kind: 0 block skin, 1 theme skin
  eng::GameObject* xz = nullptr;    // xz — mark of the chosen skin
  eng::GameObject* sdkg = nullptr;  // sdkg — the lock with the buy button
  eng::Text* jgwz = nullptr;        // jgwz — price

  // gzpf — this cell's skin entry in the live record; null without a record or past a short list.
  PF* gzpf() const;
  // A price as the report's 32-bit number, held within its range.
  static int price32(std::int64_t jg);

  // xzbh — the chosen skin index of this kind in the live record.
  static int* xzbh(int kind);

  // sjgx — owned: first sibling, "xz" when chosen; locked: last sibling with "sdkg" and the price.
  // A skin the record does not hold (a damaged save's short list) is hidden at the end.
  void sjgx();

  // gmpf — buy: a locked skin with coins enough becomes owned and chosen, the coins are paid,
  // every screen refreshes (and the record is saved), the unlock sound plays. Otherwise nothing.
  void gmpf();

  // xzpf — choose an owned skin, saved at once with the global refresh; a locked one changes
  // nothing (the screens still refresh).
  void xzpf();

 protected:
  // The parts both kinds have: "xz", "sdkg" (click buys), "jgwz"; then skin b of kind k.
  void bind_common(const eng::Binder& b, int kind, int skin);
};

// gzsc — the n cells of a skin screen, built once: template mb instantiated under gzbj, named
// mb + index, given cell component Cell and csh(index), in index order. Building stops at a
// missing template (logged by instantiate).
template <class Cell>
void gzsc(std::vector<Cell*>& gzlb, eng::Transform& gzbj, std::string_view mb, int n) {
  if (!gzlb.empty()) return;
  for (int b = 0; b < n; ++b) {
    eng::GameObject* o = instantiate(mb, gzbj.game_object());
    if (!o) return;
    o->set_name(std::string(mb) + std::to_string(b));
    Cell& c = o->add_component<Cell>();
    c.csh(b);
    gzlb.push_back(&c);
  }
}

// pfpl — the shown cells of gzbj placed by sibling order, lie to a row at pitch jj, rows filled
// downwards from the content's top edge and centred across (a strip is one row of every cell):
// the content's rectangle is what a scroll view slides under its window.
void pfpl(eng::Transform& gzbj, int lie, eng::Vec2 jj);

}  // namespace game
