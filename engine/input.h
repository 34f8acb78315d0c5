// Input: keyboard key state (keys named as SDL names them) and the pointer — presses hit-tested
// against the top-most active raycast-target widget in draw order, motion that drags scrolling
// lists, and the mouse wheel.
#pragma once
#include <string>
#include <string_view>

#include "engine/math.h"

namespace eng {

class GameObject;
class Scene;

class Input {
 public:
  static void set_key(std::string_view name, bool down);
  static bool key_held(std::string_view name);
  static void release_all_keys();

  // The object a finger at this reference point would touch: the last-drawn active widget whose
  // rectangle holds the point and that catches presses (a ScrollView's viewport does, so the gaps
  // between its cells drag the list); null when none. Below a clipping viewport only points inside
  // its rectangle reach anything.
  static GameObject* hit_test(Scene& scene, Vec2 point);
  // The button or toggle that a press on obj reaches: obj's own or its nearest ancestor's.
  static GameObject* handler_of(GameObject* obj);

  // Pointer down and up. A click happens when both land on the same handler and it is
  // interactable, unless the press became a drag or caught a gliding list. Returns the object hit.
  static GameObject* press(Scene& scene, Vec2 point);
  static GameObject* release(Scene& scene, Vec2 point);
  // The pointer moved (without a press nothing happens). Once a press inside a scrolling list has
  // moved kDragThreshold units it drags that list — the innermost one around the press whose axis
  // is the motion's main direction, else the innermost — and its release clicks nothing.
  static void move(Scene& scene, Vec2 point);
  static constexpr float kDragThreshold = 12;  // reference units
  // The press ends without a click and its drag without a glide (the pointer was taken away).
  static void cancel();
  // Wheel notches with the pointer at point (positive: away from the player, toward a list's
  // start): they scroll the innermost list under the point that has room to scroll. Returns its
  // viewport, or null when nothing scrolled.
  static GameObject* wheel(Scene& scene, Vec2 point, float notches);
  // Press and release at one point.
  static GameObject* tap(Scene& scene, Vec2 point);
  // Clicks the handler of obj directly, as a tap on it would; false when it has none or it is
  // not interactable.
  static bool click(GameObject& obj);
};

// The screen in pixels and its safe area (notches, rounded corners), as the backend reports.
class Screen {
 public:
  static int width();
  static int height();
  static Rect safe_area();
  static void set_size(int w, int h);
  static void set_safe_area(Rect r);  // default: the whole screen
};

// The application: quit requests and the target frame rate.
class Application {
 public:
  static void quit();
  static bool quit_requested();
  static void reset_quit();
  static int target_frame_rate();
  static void set_target_frame_rate(int fps);
};

// Keys held, the press in progress, the screen's size and safe area, the quit request and the
// target frame rate back to a fresh process's values (a new scene, tests).
void reset_platform_state();

}  // namespace eng
