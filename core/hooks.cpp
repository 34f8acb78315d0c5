/*
 * Holds the one GameHooks table, built empty on the first call.
 */
#include "core/hooks.h"

namespace game {

GameHooks& hooks() {
  static GameHooks h;
  return h;
}

}  // namespace game
