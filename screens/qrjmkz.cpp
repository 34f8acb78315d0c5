/*
 * Sizes a message card to its text and keeps its parts in place as the height changes. uicsh must
 * run before sy, because it records the template's distances from the card's edges, which lay_out
 * later applies to the new height. sy estimates the line count with hs, sets the card's size from
 * it and passes the same count on to lay_out. Confirming runs the stored callback and then takes
 * the same closing path as cancelling.
 */
#include "screens/qrjmkz.h"

#include <algorithm>

#include "core/hooks.h"
#include "core/xt.h"
#include "core/yzwt.h"
#include "engine/bind.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace game {
namespace {

// Length in UTF-16 units of UTF-8 text: one per character, two for one beyond the 16-bit range.
int utf16_length(const std::string& s) {
  int n = 0;
  // Continuation bytes (10xxxxxx) are skipped, so a three-byte Chinese character adds 1; a lead
  // byte from 0xF0 starts a four-byte character and adds 2.
  for (const unsigned char b : s)
    if ((b & 0xC0) != 0x80) n += b >= 0xF0 ? 2 : 1;
  return n;
}

}  // namespace

int qrjmkz::hs(const std::string& wz, bool pb) {
  const int newlines = static_cast<int>(std::count(wz.begin(), wz.end(), '\n'));
  if (!pb) return newlines + 1;
  // Pieces of 15 units, then the rest (possibly empty); a text of up to 10 units is one piece.
  const int length = utf16_length(wz);
  // Integer division: 14 units give 1 piece, 15 give 2 and 31 give 3. Newlines are part of the
  // length and are also added below.
  const int pieces = length <= 10 ? 1 : length / 15 + 1;
  return pieces + newlines;
}

void qrjmkz::uicsh() {
  mtr = &transform();
  const eng::Binder b(game_object(), "qrjm");
  jpbj = b.component_named<eng::Transform>("jpbj");
  bjtr = b.component_named<eng::Transform>("tsbj");
  tswz = b.component_named<eng::Text>("tswz");
  djswz = b.component_named<eng::Text>("djswz");
  for (eng::Text* t : {tswz, djswz})
    if (t) t->text.clear();
  if (eng::Button* k = b.on_click("qdkg", [this] { qd(); })) qdtr_ = &k->transform();
  if (eng::Button* k = b.on_click("gb", [this] { gb(); })) gbkg = &k->game_object();
  if (!bjtr) return;
  kd = bjtr->size().x;
  gd = bjtr->size().y;

  // Where the template puts everything, measured from the card's edges.
  const eng::Vec2 origin = mtr->position();
  auto rel_y = [&](const eng::Transform* t) { return t->position().y - origin.y; };
  const float top = rel_y(bjtr) + gd / 2;
  const float bottom = rel_y(bjtr) - gd / 2;
  if (jpbj) jp_top_ = top - rel_y(jpbj);
  if (tswz) wz_top_ = top - (rel_y(&tswz->transform()) + tswz->transform().size().y / 2);
  if (qdtr_) {
    qd_bottom_ = rel_y(qdtr_) - bottom;
    qd_x_ = qdtr_->position().x - origin.x;
  }
  if (gbkg) gb_bottom_ = rel_y(&gbkg->transform()) - bottom;
}

void qrjmkz::start() {
  if (mtr) mtr->set_as_last_sibling();
}

void qrjmkz::sy(const std::string& wz, bool pb, wtq ss, const std::string& p, bool fz) {
  mtr->set_as_last_sibling();
  mtr->set_local_position({0, 0});
  if (gbkg) gbkg->set_active(fz);
  sj = std::move(ss);

  const int n = hs(wz, pb);
  // Three lines make 3 * 85 + 240 = 495, or 645 with an icon.
  gd = static_cast<float>(n) * kLineHeight + kBaseHeight;
  if (tswz) {
    tswz->text = wz;
    tswz->wrap = pb;
  }
  if (!p.empty()) {
    gd += kIconHeight;
    if (eng::GameObject* icon = jpbj ? instantiate(p, jpbj->game_object()) : nullptr) {
      icon->transform().set_local_position({0, 0});
      icon->transform().set_local_scale(1.0f);
    }
  }
  if (bjtr) bjtr->set_size({kd, gd});
  lay_out(n, !p.empty(), fz);
}

void qrjmkz::lay_out(int n, bool icon, bool cancel) {
  if (!bjtr) return;
  const eng::Vec2 origin = mtr->position();
  const float centre = bjtr->position().y;
  const float top = centre + gd / 2, bottom = centre - gd / 2;
  auto place_y = [](eng::Transform& t, float y) { t.set_position({t.position().x, y}); };
  if (jpbj) place_y(*jpbj, top - jp_top_);
  if (tswz) {
    eng::Transform& t = tswz->transform();
    const float h = static_cast<float>(n) * kLineHeight;
    t.set_size({t.size().x, h});
    // The position is the text's centre, so half its height comes off to keep the top edge fixed.
    place_y(t, top - wz_top_ - (icon ? kIconHeight : 0) - h / 2);
  }
  // Without a cancel button the confirm button moves to the card's middle.
  if (qdtr_) qdtr_->set_position({cancel ? origin.x + qd_x_ : bjtr->position().x, bottom + qd_bottom_});
  if (gbkg) place_y(gbkg->transform(), bottom + gb_bottom_);
}

void qrjmkz::qd() {
  if (game_object().destroyed()) return;
  // Runs while the dialog still exists; gb checks again, in case the callback destroyed it.
  if (sj) sj();
  gb();
}

void qrjmkz::gb() {
  if (game_object().destroyed()) return;
  play_click();
  game_object().scene().destroy(game_object());
}

}  // namespace game
