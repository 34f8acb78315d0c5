#include "app/snapshot.h"

namespace app {

void register_game_sections() {
  // Each game-aware state section ("xt", "jd", "gk", "screens", "dialogs", "board" …) is registered
  // here as its part of the game arrives.
}

}  // namespace app
