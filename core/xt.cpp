#include "core/xt.h"

#include <cmath>
#include <string>

#include "ads/ggxt.h"
#include "ads/sdkkz.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "board/sxjkz.h"
#include "board/yxjmkz.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "screens/jljmkz.h"
#include "screens/qrjmkz.h"
#include "screens/jbxxkz.h"
#include "screens/jzjmkz.h"
#include "screens/syjmkz.h"
#include "screens/xyjmkz.h"
#include "screens/ydjmkz.h"
#include "screens/ysjmkz.h"
#include "screens/zjmkz.h"
#include "screens/zbjmkz.h"

namespace game {

namespace {
// A save is waiting for the end of the frame.
bool g_save_waiting = false;

// Saves once at the end of the current frame however many changes the frame makes (a merge
// chain refreshes many times in one frame); outside a frame (a tap's handler) at once.
void save_at_frame_end() {
  eng::Scene* scene = eng::Scene::current();
  if (!scene || !scene->in_frame()) {
    yxsj::bcjd();
    return;
  }
  if (g_save_waiting) return;
  g_save_waiting = true;
  scene->at_frame_end([] {
    g_save_waiting = false;
    if (yxsj::jd) yxsj::bcjd();
  });
}
}  // namespace

eng::Transform* xt::uihb = nullptr;
jbxxkz* xt::jbxx = nullptr;
xyjmkz* xt::xyjm = nullptr;
ysjmkz* xt::ysjm = nullptr;
syjmkz* xt::syjm = nullptr;
jzjmkz* xt::jzjm = nullptr;
zjmkz* xt::zjm = nullptr;
zbjmkz* xt::zbjm = nullptr;
yxjmkz* xt::yxjm = nullptr;
ydjmkz* xt::ydjm = nullptr;
ggxt* xt::gg = nullptr;
sdkkz* xt::sdk = nullptr;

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
  g_save_waiting = false;
  uihb = nullptr;
  jbxx = nullptr;
  xyjm = nullptr;
  ysjm = nullptr;
  syjm = nullptr;
  jzjm = nullptr;
  zjm = nullptr;
  zbjm = nullptr;
  yxjm = nullptr;
  ydjm = nullptr;
  gg = nullptr;
  sdk = nullptr;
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
  sxjkz::reset();
  sdkkz::reset_settings();
  yxsj::reset();
}

void xt::start() {
  // The ad network adapter sits on the object tagged "sdk" (the scene data places it there).
  if (eng::GameObject* o = game_object().scene().find_with_tag("sdk")) sdk = o->get_component<sdkkz>();
  gzjb();
  yxsj::jzjd();
  // With the agreement accepted the splash advertisement comes next, otherwise the agreement
  // screen.
  if (yxsj::jd && yxsj::jd->qdxy) {
    if (gg) gg->kpgg();
  } else if (yxsj::jd && xyjm) {
    xyjm->xs();
  }
}

void xt::gzjb() {
  uihb = &transform();
  // Each registered panel gets its controller attached; names are matched exactly.
  for (eng::GameObject* o : game_object().descendants(true, false)) {
    if (o->name() == "ggxt" && !gg) gg = &o->add_component<ggxt>();
    if (o->name() == "jbxxjm" && !jbxx) jbxx = &o->add_component<jbxxkz>();
    if (o->name() == "xyjm" && !xyjm) xyjm = &o->add_component<xyjmkz>();
    if (o->name() == "ysjm" && !ysjm) ysjm = &o->add_component<ysjmkz>();
    if (o->name() == "syjm" && !syjm) syjm = &o->add_component<syjmkz>();
    if (o->name() == "jzjm" && !jzjm) jzjm = &o->add_component<jzjmkz>();
    if (o->name() == "zjm" && !zjm) zjm = &o->add_component<zjmkz>();
    if (o->name() == "zbjm" && !zbjm) zbjm = &o->add_component<zbjmkz>();
    if (o->name() == "yxjm" && !yxjm) yxjm = &o->add_component<yxjmkz>();
    if (o->name() == "ydjm" && !ydjm) ydjm = &o->add_component<ydjmkz>();
  }
  uicsh();
  uigb();
}

void xt::uicsh() {
  if (gg) gg->uicsh();
  if (jzjm) jzjm->uicsh();
  if (jbxx) jbxx->uicsh();
  if (xyjm) xyjm->uicsh();
  if (ysjm) ysjm->uicsh();
  if (zjm) zjm->uicsh();
  if (zbjm) zbjm->uicsh();
  if (yxjm) yxjm->uicsh();
  if (syjm) syjm->uicsh();
  if (ydjm) ydjm->uicsh();
}

void xt::uigb() {
  // The sound controller is never closed.
  if (jzjm) jzjm->gb();
  if (jbxx) jbxx->gb();
  if (xyjm) xyjm->gb();
  if (ysjm) ysjm->gb();
  if (zjm) zjm->gb();
  if (zbjm) zbjm->gb();
  if (yxjm) yxjm->gb();
  if (ydjm) ydjm->gb();
}

void xt::sjgx() {
  if (!yxsj::jd) return;
  yxsj::jd->rwgx();
  save_at_frame_end();
  if (yxjm) yxjm->sjgx();
  if (zjm) zjm->sjgx();
  if (zbjm) zbjm->sjgx();
  if (jbxx) jbxx->sjgx();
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

void xt::zjmxs() {
  csh();
  // A first run meets the tutorial's welcome over the prepared first level, not the menu.
  if (ydjm && ydjm->raise(0)) return;
  if (zjm) zjm->xs();
  if (jbxx) jbxx->xs();
  // Endless mode unlocked: its introduction, shown last so it lies above the coin bar.
  if (yxsj::jd && yxsj::jd->wjms && ydjm) ydjm->raise(15);
}

void xt::jzjs() {
  // The developer flags start a game at once: no preparation panel, no hearts spent. A level whose
  // files do not load builds no board; the player lands on the main menu instead.
  if ((zlgk >= 0 || zlwj) && yxjm && yxsj::jd) {
    yxms = zlwj ? 1 : 0;
    if (!zlwj) yxsj::jd->dqgk = zlgk;
    const int gk = zlwj ? 2 : zlgk;  // endless games play on the board of level 2
    yxsj::jzgksj(gk);
    if (yxsj::dqgk.loaded) {
      yxjm->yxzb();
      yxjm->yxks();
      return;
    }
    eng::Log::error("xt: level " + std::to_string(gk) + " did not load; showing the main menu");
  }
  zjmxs();
}

void xt::tcyx() {
  if (sdk) eng::Application::quit();
}

bool xt::phyd(eng::Transform& t, eng::Vec2 mb, float sd, float jl) {
  const eng::Vec2 p = t.position();
  if (eng::Vec2::distance(p, mb) > jl) {
    t.set_position(eng::Vec2::lerp(p, mb, eng::Time::delta_time() * sd));
    return false;
  }
  return true;
}

namespace {
// A new object from the named template under the UI root (keeping its local place), or null
// when the UI root or the template is missing: the caller then does nothing.
eng::GameObject* under_ui_root(const char* name) {
  const auto t = yxsj::yzwt.find(name);
  if (!xt::uihb || t == yxsj::yzwt.end() || !t->second) {
    eng::Log::warn(std::string("no UI root or no template \"") + name + "\"");
    return nullptr;
  }
  eng::GameObject& root = xt::uihb->game_object();
  return &eng::SceneLoader::instantiate(root.scene(), *t->second, &root);
}
}  // namespace

void xt::tsxs(const std::string& wz, bool pb, wtq ss, const std::string& p, bool fz) {
  eng::GameObject* o = under_ui_root("qrjm");
  if (!o) return;
  qrjmkz& kz = o->add_component<qrjmkz>();
  kz.uicsh();
  kz.sy(wz, pb, std::move(ss), p, fz);
}

void xt::jpxs(eng::Vec2 wz, int sl, wtq ss, const std::string& p) {
  eng::GameObject* o = under_ui_root("jljm");
  if (!o) return;
  jljmkz& kz = o->add_component<jljmkz>();
  kz.uicsh();
  kz.jpxs(wz, sl, std::move(ss), p);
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
