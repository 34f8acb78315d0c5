#include "core/xt.h"

#include <cmath>
#include <string>

#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "screens/syjmkz.h"

namespace game {

eng::Transform* xt::uihb = nullptr;
syjmkz* xt::syjm = nullptr;

int xt::yxms = 0;
int xt::yxzt = 0;
int xt::yxxh = 5;
int xt::xcsl = 0;
int xt::fssl = 0;
float xt::xlsd = 25.0f;
float xt::xlbs = 1.0f;
std::int64_t xt::dqjb = 0;
int xt::dqfs = 0;
int xt::dqzs = 0;
int xt::qqzgf = 0;
int xt::sj = 1;
int xt::htsj = 0;
bool xt::qdts = true;
bool xt::kfzms = false;
int xt::zlgk = -1;
bool xt::zlwj = false;

void xt::reset_statics() {
  uihb = nullptr;
  syjm = nullptr;
  yxms = 0;
  yxzt = 0;
  yxxh = 5;
  xcsl = 0;
  fssl = 0;
  xlsd = 25.0f;
  xlbs = 1.0f;
  dqjb = 0;
  dqfs = 0;
  dqzs = 0;
  qqzgf = 0;
  sj = 1;
  htsj = 0;
  qdts = true;
  kfzms = false;
  zlgk = -1;
  zlwj = false;
  yxsj::reset();
}

void xt::start() {
  gzjb();
  yxsj::jzjd();
  // With the agreement accepted the splash advertisement comes next, otherwise the agreement
  // screen; both screens arrive with their own work and are shown from here then.
}

void xt::gzjb() {
  uihb = &transform();
  // Each registered panel gets its controller attached; names are matched exactly.
  for (eng::GameObject* o : game_object().descendants(true, false)) {
    if (o->name() == "syjm" && !syjm) syjm = &o->add_component<syjmkz>();
  }
  uicsh();
  uigb();
}

void xt::uicsh() {
  if (syjm) syjm->uicsh();
}

void xt::uigb() {
  // The sound controller is never closed; the screens that close arrive with their own work.
}

void xt::sjgx() {
  if (!yxsj::jd) return;
  yxsj::jd->rwgx();
  yxsj::bcjd();
}

void xt::csh() {
  xlbs = 1.0f;
  yxzt = 0;
  dqjb = 0;
  dqzs = 0;
  dqfs = 0;
  fssl = 0;
  sj = 0;
}

void xt::zjmxs() { csh(); }

void xt::jzjs() { zjmxs(); }

bool xt::phyd(eng::Transform& t, eng::Vec2 mb, float sd, float jl) {
  const eng::Vec2 p = t.position();
  if (eng::Vec2::distance(p, mb) > jl) {
    t.set_position(eng::Vec2::lerp(p, mb, eng::Time::delta_time() * sd));
    return false;
  }
  return true;
}

void xt::update() {
  if (kfzms && eng::Input::key_held("1") && yxsj::jd) yxsj::jd->jb = 250000;
  JD* jd = yxsj::jd.get();
  if (!jd || jd->hp > kMaxHearts - 1) return;
  jd->hfdjs -= eng::Time::delta_time();
  if (jd->hfdjs <= 0) {
    jd->hfdjs = kHeartRefill;
    jd->HP(jd->HP() + 1);
    sjgx();
  }
}

void xt::on_application_pause(bool ztyx) {
  if (ztyx) {
    ztsj_ = eng::Clock::now_seconds();
    ztsj_set_ = true;
    return;
  }
  jhsj_ = eng::Clock::now_seconds();
  // A return without a recorded departure (the platform may send one at start-up) has no time
  // away to measure: count none rather than an unbounded span.
  if (!ztsj_set_) return;
  ztsj_set_ = false;
  htsj = static_cast<int>(std::fabs(jhsj_ - ztsj_));
  if (htsj > 0) yxsj::lxcz(htsj);
}

}  // namespace game
