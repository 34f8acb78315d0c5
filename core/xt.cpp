#include "core/xt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/hooks.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace game {

namespace {
// A save is waiting for the end of the frame.
bool g_save_waiting = false;

// The screen table, and per row the controller attached in this scene (null: not attached).
std::span<const ScreenRow> g_table;
std::vector<ScreenPanel*> g_panels;
// The attached controllers in the order of each pass.
std::vector<ScreenPanel*> g_uicsh, g_uigb, g_sjgx;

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
    if (!yxsj::jd) return;
    const auto last = eng::LocalTime::parse(yxsj::jd->jlsj);
    yxsj::bcjd();
    // The first save past midnight ran the day start after the screens were refreshed: they show
    // the new day's goods, tasks and sign-in again.
    if (last && eng::Clock::now().day_number() > last->day_number())
      for (ScreenPanel* p : g_sjgx) p->sjgx();
  });
}

// The controllers of the rows that take part in a pass (place != kNone), ordered by place.
std::vector<ScreenPanel*> pass_order(int ScreenRow::*place) {
  std::vector<std::pair<int, ScreenPanel*>> placed;
  for (std::size_t i = 0; i < g_table.size(); ++i)
    if (g_table[i].*place != kNone && g_panels[i]) placed.emplace_back(g_table[i].*place, g_panels[i]);
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ScreenPanel*> out;
  for (const auto& p : placed) out.push_back(p.second);
  return out;
}
}  // namespace

void xt::set_screen_table(std::span<const ScreenRow> rows) {
  g_table = rows;
  g_panels.assign(rows.size(), nullptr);
}

std::span<const ScreenRow> xt::screen_table() {
  return g_table;
}

ScreenPanel* xt::panel(const ScreenRow& row) {
  const auto i = static_cast<std::size_t>(&row - g_table.data());
  return i < g_panels.size() ? g_panels[i] : nullptr;
}

ScreenPanel* xt::panel(std::string_view field) {
  for (const ScreenRow& row : g_table)
    if (field == row.field) return panel(row);
  return nullptr;
}

void xt::show(std::string_view field) {
  if (ScreenPanel* p = panel(field)) p->xs();
}

void xt::reset() {
  g_save_waiting = false;
  std::fill(g_panels.begin(), g_panels.end(), nullptr);
  g_uicsh.clear();
  g_uigb.clear();
  g_sjgx.clear();
  zc = {};
  zt = {};
}

void xt::start() {
  // The ad network adapter sits on the object tagged "sdk" (the scene data places it there).
  call_hook(hooks().find_ad_adapter, game_object().scene());
  gzjb();
  yxsj::jzjd();
  // With the agreement accepted the splash advertisement comes next, otherwise the agreement
  // screen.
  if (yxsj::jd && yxsj::jd->qdxy)
    call_hook(hooks().start_splash);
  else if (yxsj::jd)
    show("xyjm");
}

void xt::gzjb() {
  uihb = &transform();
  call_hook(hooks().attach_server_client, game_object());
  // Every object of the UI root, active or not: a panel that starts hidden is registered too.
  const std::vector<eng::GameObject*> all = game_object().descendants(true, true);
  for (std::size_t i = 0; i < g_table.size(); ++i) {
    const ScreenRow& row = g_table[i];
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const eng::GameObject* o) { return o->name() == row.object; });
    if (found == all.end()) {
      eng::Log::error(std::string("xt: the scene has no object \"") + row.object + "\" for the controller " +
                      row.field);
      continue;
    }
    if (!g_panels[i]) g_panels[i] = row.attach(**found);
  }
  g_uicsh = pass_order(&ScreenRow::uicsh);
  g_uigb = pass_order(&ScreenRow::uigb);
  g_sjgx = pass_order(&ScreenRow::sjgx);
  uicsh();
  uigb();
}

void xt::uicsh() {
  for (ScreenPanel* p : g_uicsh) p->uicsh();
}

void xt::uigb() {
  for (ScreenPanel* p : g_uigb) p->gb();
}

void xt::sjgx() {
  if (!yxsj::jd) return;
  yxsj::jd->rwgx();
  save_at_frame_end();
  for (ScreenPanel* p : g_sjgx) p->sjgx();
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
  if (raise_hint(YdStep::Welcome)) return;
  show("zjm");
  // The sign-in pops up by itself until the player closes it once in this run.
  if (yxsj::jd && yxsj::jd->kyqd && qdts) show("qdjm");
  show("jbxx");
  // Endless mode unlocked: its introduction, shown last so it lies above the coin bar.
  if (yxsj::jd && yxsj::jd->wjms) raise_hint(YdStep::EndlessUnlocked);
}

void xt::jzjs() {
  // The developer flags start a game at once: no preparation panel, no hearts spent. A level whose
  // files do not load builds no board; the player lands on the main menu instead.
  if ((zlgk >= 0 || zlwj) && hooks().start_game && yxsj::jd) {
    yxms = zlwj ? 1 : 0;
    if (!zlwj) yxsj::jd->dqgk = zlgk;
    const int gk = zlwj ? 2 : zlgk;  // endless games play on the board of level 2
    yxsj::jzgksj(gk);
    if (yxsj::dqgk.loaded) {
      hooks().start_game();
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

void xt::tsxs(const std::string& wz, bool pb, wtq ss, const std::string& p, bool fz) {
  call_hook(hooks().dialog, wz, pb, std::move(ss), p, fz);
}

void xt::jpxs(eng::Vec2 wz, int sl, wtq ss, const std::string& p) {
  call_hook(hooks().fly_in, wz, sl, std::move(ss), p);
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
  // Held within the int range as the start-up absence is: a clock that jumped decades is a long
  // absence, not a conversion out of range.
  constexpr double kLongest = std::numeric_limits<int>::max();
  htsj = static_cast<int>(std::min(kLongest, std::fabs(jhsj_ - ztsj_)));
  if (htsj > 0) yxsj::lxcz(htsj);
}

}  // namespace game
