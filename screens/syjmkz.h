// syjmkz — sound controller: owns the three audio players (music, UI sounds, effect sounds),
// plays clips by name from the store's clip dictionary and applies the one sound on/off setting.
#pragma once
#include <array>
#include <string>

#include "core/screen_panel.h"

namespace eng {
class AudioSource;
}

namespace game {

class syjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;     // go — own object; deactivating it silences all three players
  eng::AudioSource* bjyy = nullptr;  // bjyy — background music player
  eng::AudioSource* uiyx = nullptr;  // uiyx — UI sound player (one sound at a time)
  eng::AudioSource* txsy = nullptr;  // txsy — effect sound player (one at a time, optionally looped)

  // uicsh — bind: take the own object and the players "bjyy", "uiyx", "txsy"; all start silent.
  void uicsh() override;
  // yxkg — sound switch: volume 1 on every player when y, else 0; remembered in the record's sykg.
  void yxkg(bool y);
  // uiyxbf — play UI sound mc from the start, cutting off the one before; unknown names do nothing.
  void uiyxbf(const std::string& mc);
  // txsybf — play effect mc from the start (if known), looping while xh; looping is set either way.
  void txsybf(const std::string& mc, bool xh);
  // sy — activate (true) or deactivate the controller's object, e.g. around a splash advertisement.
  // The players fall silent with it and the ones it interrupted carry on when it comes back.
  void sy(bool y);
  // bjsykz — music control: false pauses the music, true starts (or resumes) it unless it plays.
  void bjsykz(bool bf);

 private:
  std::array<eng::AudioSource*, 3> players() const { return {bjyy, uiyx, txsy}; }
  // A player may start a clip only while the controller's object is active, as a real one would.
  static bool can_play(const eng::AudioSource* p);
  std::array<bool, 3> hushed_{};  // which players sy(false) paused, to resume on sy(true)
};

}  // namespace game
