// txkz — effect controller, on the root of every spawned effect: its particle systems play one
// cycle (looping is switched off) and the effect's object is destroyed once they have stopped.
#pragma once
#include "engine/component.h"

namespace game {

class txkz : public eng::Component {
 public:
  eng::GameObject* go = nullptr;  // go — the effect's own object

  // Switches looping off and asks every particle system of the effect to report its stop.
  void start() override;

 private:
  void stopped();  // one system has stopped: when none plays any more, the effect goes
  int playing_ = 0;
};

}  // namespace game
