// AlsaMessages: ALSA (the Linux sound library under SDL's audio) writes its own error lines
// straight to standard error whenever it cannot find a sound card — a dozen "ALSA lib …" lines
// on a machine without audio, before SDL even reports the failure. The mixer says what went
// wrong in one warning of its own, so ALSA's lines go to the game's log at debug level instead.
#pragma once

namespace eng::sdl {

// Routes ALSA's error lines to Log::debug for the rest of the run. Call it before SDL's audio
// starts; calling it again does nothing. Without ALSA on the machine there is nothing to route.
void route_alsa_messages_to_log();

}  // namespace eng::sdl
