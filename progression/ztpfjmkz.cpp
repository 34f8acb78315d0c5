#include "progression/ztpfjmkz.h"

#include <cstddef>

#include "engine/scroll_view.h"
#include "progression/ztpfgzkz.h"

namespace game {

namespace {
constexpr int kCells = 21;     // themes 0 … 20
constexpr float kPitch = 390;  // distance between neighbouring cells of the strip
}  // namespace

void ztpfjmkz::uicsh() {
  go = &game_object();
  mtr = &transform();
  const eng::Binder b(*go, "ztpfjm");
  zttp = b.component_named<eng::Image>("zttp");
  gzsk = b.component_named<eng::ScrollView>("gzsk");
  gzbj = b.component_named<eng::Transform>("gzsk/gzbj");
  b.on_click("gb", [this] { kg(); });
}

void ztpfjmkz::xs() {
  show_screen(*go);
  if (gzsk) gzsk->scroll_to(0);
  sjgx();
}

void ztpfjmkz::gb() {
  hide_screen(*go);
}

void ztpfjmkz::sjgx() {
  if (!go->active_in_hierarchy() || !gzbj) return;
  const int* xz = pfgzkz::xzbh(1);
  if (zttp && xz && *xz >= 0 && static_cast<std::size_t>(*xz) < yxsj::ztpf.size())
    zttp->sprite = yxsj::ztpf[static_cast<std::size_t>(*xz)];
  gzsc();
  for (ztpfgzkz* c : gzlb) c->sjgx();
  pfpl(*gzbj, kCells, {kPitch, 0});
}

void ztpfjmkz::gzsc() {
  if (!gzlb.empty()) return;
  game::gzsc(gzlb, *gzbj, "ztpfgz", kCells);
  // One row: the strip is as wide as its cells, cells × 390.
  gzbj->set_size({static_cast<float>(gzlb.size()) * kPitch, 0});
}

void ztpfjmkz::kg() {
  gb();
  play_click();
}

}  // namespace game
