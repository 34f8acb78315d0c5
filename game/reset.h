// reset_run_state — every static of the engine and the game back to the values of a fresh
// process: the system controller's registry and play state, the game-data store, the camera
// shake, the ad settings, and the engine's time, input, screen and application state (the clock,
// the random source, the data and resource folders are set by whoever starts the scene). Each scene
// test starts from it, so no test leaks into the next.
#pragma once

namespace game {

void reset_run_state();

}  // namespace game
