// The composition root: the one place that knows every part of the game. It registers the game's
// components with the engine (so scene and template data can place them), gives the system
// controller its screen table, and fills the hooks through which the board and the ads reach the
// screens. Call it once before a scene is loaded.
#pragma once

namespace game {

void compose();

}  // namespace game
