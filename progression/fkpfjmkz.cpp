#include "progression/fkpfjmkz.h"

#include "engine/scroll_view.h"
#include "progression/fkpfgzkz.h"

namespace game {

namespace {
constexpr int kCells = 10;     // block skins 0 … 9
constexpr int kColumns = 2;    // cells to a row of the grid
constexpr float kPitch = 460;  // distance between neighbouring cells, across and down
}  // namespace

void fkpfjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "fkpfjm");
  gzsk = b.component_named<eng::ScrollView>("gzsk");
  gzbj = b.component_named<eng::Transform>("gzsk/gzbj");
  b.on_click("gb", [this] { kg(); });
}

void fkpfjmkz::xs() {
  show_screen(*go);
  if (gzsk) gzsk->scroll_to(0);
  sjgx();
}

void fkpfjmkz::gb() {
  hide_screen(*go);
}

void fkpfjmkz::sjgx() {
  if (!go->active_in_hierarchy() || !gzbj) return;
  gzsc();
  for (fkpfgzkz* c : gzlb) c->sjgx();
  pfpl(*gzbj, kColumns, {kPitch, kPitch});
}

void fkpfjmkz::gzsc() {
  if (!gzlb.empty()) return;
  game::gzsc(gzlb, *gzbj, "fkpfgz", kCells);
  // Two to a row: the grid is as high as its rows, cells × 460 × 0.5.
  gzbj->set_size({0, static_cast<float>(gzlb.size()) * kPitch * 0.5f});
}

void fkpfjmkz::kg() {
  gb();
  play_click();
}

}  // namespace game
