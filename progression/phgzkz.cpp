/*
 * Writes one ranking entry into a leaderboard row, formatting its play time as a clock text.
 */
#include "progression/phgzkz.h"

#include <cstdio>

#include "engine/bind.h"
#include "engine/widgets.h"

namespace game {

std::string phsjgs(int s) {
  const int t = s > 0 ? s : 0;
  const int h = t / 3600;
  // Minutes past the full hours: 3725 s gives h = 1, m = 62 % 60 = 2 and sec = 5, "1:02:05"; 125 s
  // has h = 0 and reads "02:05".
  const int m = t / 60 % 60;
  const int sec = t % 60;
  char buf[24];
  if (h > 0)
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", h, m, sec);
  else
    std::snprintf(buf, sizeof buf, "%02d:%02d", m, sec);
  return buf;
}

void phgzkz::csh(const WJ& w) {
  const eng::Binder b(game_object(), "phgz");
  mcwz = b.component_named<eng::Text>("mcwz");
  idwz = b.component_named<eng::Text>("idwz");
  fswz = b.component_named<eng::Text>("fswz");
  sjwz = b.component_named<eng::Text>("sjwz");
  if (mcwz) mcwz->text = w.mc;
  if (idwz) idwz->text = std::to_string(w.id);
  if (fswz) fswz->text = std::to_string(w.fs);
  if (sjwz) sjwz->text = phsjgs(w.sj);
  transform().set_local_scale(1.0f);
}

}  // namespace game
