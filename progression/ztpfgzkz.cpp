#include "progression/ztpfgzkz.h"

#include <cstddef>
#include <string>

#include "core/yxsj.h"

namespace game {

void ztpfgzkz::csh(int b) {
  const eng::Binder bd(game_object(), "ztpfgz" + std::to_string(b));
  bind_common(bd, 1, b);
  pftp = bd.component_named<eng::Image>("pftp");
  bd.on_click("zttp", [this] { xzpf(); });
  // A theme without a loaded picture shows a plain card rather than another theme's picture.
  const bool known = b >= 0 && static_cast<std::size_t>(b) < yxsj::ztpf.size();
  if (pftp) pftp->sprite = known ? yxsj::ztpf[static_cast<std::size_t>(b)] : nullptr;
  sjgx();
}

}  // namespace game
