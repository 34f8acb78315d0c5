#include "core/game_components.h"

#include "core/xt.h"
#include "engine/data_fields.h"
#include "screens/syjmkz.h"

namespace game {

void register_game_components() {
  // Each game folder adds its components here as they arrive.
  eng::ComponentRegistry::add<xt>("xt", {});          // xt — system controller, on the UI root
  eng::ComponentRegistry::add<syjmkz>("syjmkz", {});  // syjmkz — sound controller
}

}  // namespace game
