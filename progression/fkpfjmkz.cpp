#include "progression/fkpfjmkz.h"

#include "progression/fkpfgzkz.h"

namespace game {

namespace {
constexpr int kCells = 10;     // block skins 0 … 9
constexpr int kColumns = 2;    // cells to a row of the grid
constexpr float kPitch = 460;  // distance between neighbouring cells, across and down
}  // namespace

void fkpfjmkz::uicsh() {
  bind_list("fkpfjm");
}

void fkpfjmkz::sjgx() {
  if (!shown_with_list()) return;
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

}  // namespace game
