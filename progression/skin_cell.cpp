/*
 * Implements one cell of a skin list and the layout of the whole list. Buying and choosing look
 * the entry up through gzpf, change the live record and leave the redraw to the global refresh.
 * sjgx expresses ownership as sibling order, which pfpl turns into positions, so pfpl has to run
 * after the cells have refreshed.
 */
#include "progression/skin_cell.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "core/game_analytics.h"
#include "core/hooks.h"
#include "core/jd.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/widgets.h"

namespace game {

PF* pfgzkz::gzpf() const {
  JD* jd = yxsj::jd.get();
  if (!jd || bh < 0) return nullptr;
  std::vector<PF>& lb = lx == 0 ? jd->fkpflb : jd->ztpflb;
  return static_cast<std::size_t>(bh) < lb.size() ? &lb[static_cast<std::size_t>(bh)] : nullptr;
}

int pfgzkz::price32(std::int64_t jg) {
  // A price of 3000000000 becomes 2147483647 instead of wrapping in the narrowing cast.
  return static_cast<int>(
      std::clamp<std::int64_t>(jg, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int* pfgzkz::xzbh(int kind) {
  JD* jd = yxsj::jd.get();
  if (!jd) return nullptr;
  return kind == 0 ? &jd->fkpfbh : &jd->ztpfbh;
}

void pfgzkz::sjgx() {
  eng::set_active_if_present(xz, false);
  eng::set_active_if_present(sdkg, false);
  const PF* pf = gzpf();
  game_object().set_active(pf != nullptr);
  if (!pf) {
    mtr->set_as_last_sibling();
    return;
  }
  if (pf->zt == 1) {
    // Cells refreshed in index order end with the owned ones reversed: of 0 to 3 with 0 and 2
    // owned, the order becomes 2, 0, 1, 3.
    mtr->set_as_first_sibling();
    const int* xzd = xzbh(lx);
    eng::set_active_if_present(xz, xzd && *xzd == bh);
  } else {
    mtr->set_as_last_sibling();
    eng::set_active_if_present(sdkg, true);
    if (jgwz) jgwz->text = std::to_string(pf->jg);
  }
}

void pfgzkz::gmpf() {
  PF* pf = gzpf();
  JD* jd = yxsj::jd.get();
  // A non-null pf implies a live record, so jd and xzbh are used below without null checks of
  // their own.
  if (!pf || pf->zt == 1 || jd->jb < pf->jg) return;
  pf->zt = 1;
  *xzbh(lx) = bh;
  jd->jb -= pf->jg;
  xt::sjgx();
  play_effect_sound("Unlock");
  // Only block skins are reported; a theme purchase sends nothing.
  GameAnalytics* ga = lx == 0 ? GameAnalytics::on_main_camera() : nullptr;
  if (ga) ga->BuyItem(jd->id, ItemType::BlockSkin, bh, 1, ItemType::Coin, price32(pf->jg));
}

void pfgzkz::xzpf() {
  const PF* pf = gzpf();
  if (pf && pf->zt == 1) *xzbh(lx) = bh;
  xt::sjgx();
}

void pfgzkz::bind_common(const eng::Binder& b, int kind, int skin) {
  mtr = &transform();
  lx = kind;
  bh = skin;
  xz = b.object("xz");
  jgwz = b.component_named<eng::Text>("jgwz");
  b.on_click("sdkg", [this] { gmpf(); });
  sdkg = b.object("sdkg");
}

void pfpl(eng::Transform& gzbj, int lie, eng::Vec2 jj) {
  const float top = gzbj.size().y * 0.5f;
  int i = 0;
  for (int k = 0; k < gzbj.child_count(); ++k) {
    eng::Transform& t = gzbj.child(k);
    // Hidden cells take no slot: i counts only the shown ones, so the grid has no gaps.
    if (!t.game_object().active_self()) continue;
    const int col = i % lie;
    const int row = i / lie;
    // With 21 columns at pitch 390, column 0 lies at -3900, column 10 at 0 and column 20 at 3900.
    t.set_local_position({(static_cast<float>(col) - static_cast<float>(lie - 1) * 0.5f) * jj.x,
                          top - (static_cast<float>(row) + 0.5f) * jj.y});
    ++i;
  }
}

}  // namespace game
