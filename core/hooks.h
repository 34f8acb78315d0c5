// GameHooks — the few calls that lower layers (the board, the ads, the system controller's own
// services) make up into the screens: sounds, tutorial hints, the level-flow panel, dialogs and
// fly-ins. The composition root (game/) fills them once per process; a hook left empty does
// nothing, as a missing controller would (a test scene without that screen).
#pragma once
#include <functional>
#include <string>

#include "core/wtq.h"
#include "core/yd.h"
#include "engine/math.h"

namespace eng {
class Component;
class GameObject;
class Scene;
}  // namespace eng

namespace game {

struct GameHooks {
  std::function<void(eng::Scene&)> find_ad_adapter;            // record the ad network adapter as xt::sdk
  std::function<void()> start_splash;                          // the splash advertisement of start-up
  std::function<void(const std::string&)> ui_sound;            // a UI sound by clip name
  std::function<void(const std::string&, bool)> effect_sound;  // an effect sound, looping or not
  std::function<void(bool)> sound_active;                      // sound on/off around a full-screen ad
  std::function<void(YdStep)> show_hint;                       // show a tutorial step (no test of done)
  std::function<bool(YdStep)> raise_hint;                      // show it unless it is done
  std::function<void()> game_won;                              // the level-flow panel's win result
  std::function<void()> game_lost;                             // the level-flow panel's failure result
  std::function<void()> game_paused;                           // the level-flow panel's pause
  std::function<void()> level_panel_closed;                    // close the level-flow panel
  std::function<void()> main_menu_closed;                      // close the main menu
  std::function<void()> splash_ended;                          // the splash ad is over: loading screen
  std::function<void()> start_game;                            // set up and start play on the loaded level
  // A message dialog and a reward fly-in, as xt::tsxs and xt::jpxs describe them.
  std::function<void(const std::string&, bool, wtq, const std::string&, bool)> dialog;
  std::function<void(eng::Vec2, int, wtq, const std::string&)> fly_in;
  // The score server client (xt::php), for the layers that may not include online/.
  std::function<void(eng::GameObject&)> attach_server_client;  // add php_sql to the UI root, record xt::php
  std::function<void()> server_new_id;                         // draw a new player id and check it (idsc)
  std::function<void()> server_check_id;                       // check the stored id, then create or restore (xzsj)
  std::function<void()> server_upload_counters;                // upload the advertisement counters (scggcs)
  std::function<void()> server_fetch_top;                      // download the highest endless score (xzzgf)
  std::function<void(eng::Component&)> upload_best;            // start the best-score upload on a component
  std::function<void(eng::Component&)> fetch_ranking;          // start the leaderboard download on a component
  std::function<bool()> ranking_ready;                         // a leaderboard download finished (phxzjs)
  std::function<void()> ranking_taken;                         // the rows are built: clear phxzjs
};

GameHooks& hooks();

// Calls a hook when it is filled.
template <class F, class... A>
void call_hook(const F& hook, A&&... a) {
  if (hook) hook(std::forward<A>(a)...);
}

// Sounds through the sound controller when there is one, silence otherwise.
inline void play_ui_sound(const std::string& mc) {
  call_hook(hooks().ui_sound, mc);
}
inline void play_effect_sound(const std::string& mc, bool xh = false) {
  call_hook(hooks().effect_sound, mc, xh);
}
// The sound every button makes.
inline void play_click() {
  play_ui_sound("Click");
}
// The score server client's routines started on an owner component: they end when the owner's
// object is deactivated (a request already sent still goes out).
inline void upload_best(eng::Component& owner) {
  call_hook(hooks().upload_best, owner);
}
inline void fetch_ranking(eng::Component& owner) {
  call_hook(hooks().fetch_ranking, owner);
}
// True when a leaderboard download has finished; its rows are in yxsj::phb.
inline bool ranking_ready() {
  return hooks().ranking_ready && hooks().ranking_ready();
}
inline void ranking_taken() {
  call_hook(hooks().ranking_taken);
}
// The tutorial's hook of the game's situations: true when the step was shown.
inline bool raise_hint(YdStep a) {
  return hooks().raise_hint && hooks().raise_hint(a);
}

}  // namespace game
