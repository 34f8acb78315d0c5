// The game's component types, registered by name so that scene and template data can place them.
#pragma once

namespace game {

// Registers every game component (system controller, screens, cells …) with the engine registry.
void register_game_components();

}  // namespace game
