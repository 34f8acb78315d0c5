/*
 * Fills one cell of the block-skin grid: the parts common to skin cells are bound first, then the
 * preview block gets a record of its own and the cell refreshes.
 */
#include "progression/fkpfgzkz.h"

#include <memory>
#include <string>

#include "board/fkkz.h"

namespace game {

namespace {
constexpr int kPreviewFs = 2048;  // the number every preview block shows
}  // namespace

void fkpfgzkz::csh(int b) {
  const eng::Binder bd(game_object(), "fkpfgz" + std::to_string(b));
  bind_common(bd, 0, b);
  fk = bd.component_named<fkkz>("fk");
  bd.on_click("xzkg", [this] { xzpf(); });
  gzfk = std::make_shared<FK>(b, b, kPreviewFs, 0);
  if (fk) {
    fk->transform().set_local_scale(1.0f);
    fk->csh(gzfk);
  }
  sjgx();
}

}  // namespace game
