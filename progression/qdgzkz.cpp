/*
 * Shows one day of the sign-in streak and carries out its sign-in. The day is looked up in the
 * shared progress record at each use, and qrqd marks it, advances the streak and grants the
 * rewards before saving.
 */
#include "progression/qdgzkz.h"

#include <string>
#include <vector>

#include "core/game_analytics.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/clock.h"
#include "engine/handle.h"
#include "engine/widgets.h"
#include "progression/qdjmkz.h"

namespace game {

void qdgzkz::uicsh() {
  const eng::Binder b(game_object(), game_object().name());
  qd = b.object("qd");
  jr = b.object("jr");
  jlwz = b.component_named<eng::Text>("jlwz");
  if (qd) qd->set_active(false);
  if (jr) jr->set_active(false);
  transform().set_local_scale(1.0f);
}

QD* qdgzkz::gzqd() const {
  JD* jd = yxsj::jd.get();
  if (!jd || bh < 0 || bh >= static_cast<int>(jd->qdlb.size())) return nullptr;
  return &jd->qdlb[static_cast<std::size_t>(bh)];
}

void qdgzkz::sjgx() {
  const QD* day = gzqd();
  if (qd) qd->set_active(day && day->qd);
  if (jr) jr->set_active(day && !day->qd && yxsj::jd->kyqd && yxsj::jd->qdts == bh);
}

// Checks only that the day exists: qdjmkz::qdjl has already tested kyqd and picked the cell whose
// bh equals qdts.
void qdgzkz::qrqd(int bs) {
  QD* day = gzqd();
  if (!day) return;
  day->qd = true;
  if (qd) qd->set_active(true);
  JD& jd = *yxsj::jd;
  jd.kyqd = false;
  jd.qdts += 1;
  jd.qdsj = eng::Clock::now().to_text();

  const std::string wz = "恭喜获得!\n" + (jlwz ? jlwz->text : std::string()) + (bs > 1 ? "x2" : "");
  // Copies: a grant writes the drawn skin's number into its line, and the day keeps its rewards
  // as they were built.
  std::vector<SP> jl = day->jl;
  for (SP& p : jl) {
    jd.hdsp(p, bs);
    // Each dialog carries the same full text, and only the picture differs by reward.
    xt::tsxs(wz, false,
             eng::guarded(this,
                          [](qdgzkz*) {
                            if (xt::qdjm) xt::qdjm->gb();
                          }),
             p.wtmc, false);
  }
  if (GameAnalytics* ga = GameAnalytics::on_main_camera())
    ga->SignInInfo(jd.id, jlwz ? jlwz->text : std::string(), jd.qdts);
  // Saved last, with the mark, streak and grants in place; day is not used afterwards, as a day
  // start may rebuild the list.
  xt::sjgx();
}

}  // namespace game
