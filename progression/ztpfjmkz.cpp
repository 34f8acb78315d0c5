#include "progression/ztpfjmkz.h"

#include <cstddef>

#include "core/yxsj.h"
#include "progression/ztpfgzkz.h"

namespace game {

namespace {
constexpr int kCells = 21;     // themes 0 … 20
constexpr float kPitch = 390;  // distance between neighbouring cells of the strip
}  // namespace

void ztpfjmkz::uicsh() {
  const eng::Binder b = bind_list("ztpfjm");
  zttp = b.component_named<eng::Image>("zttp");
}

void ztpfjmkz::sjgx() {
  if (!shown_with_list()) return;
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

}  // namespace game
