// Snapshot: the driver's {"state": true} answer. The app writes "ok", "frame" and "clock";
// game-aware app files register further named sections ("xt", "jd", "board" …) that write
// themselves into the answer, in the order registered.
#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace app {

// Fills the section's value (initially null) from the game's live state.
using SectionWriter = std::function<void(nlohmann::ordered_json& section)>;

// Adds a section; registering a name again replaces its writer and keeps its place.
void register_section(const std::string& name, SectionWriter writer);
void clear_sections();  // tests

// The whole snapshot as one JSON line's text. Throws std::runtime_error naming a failing section.
std::string snapshot_text();

// Registers the section writers of the game-aware app files; main calls it once at start-up.
void register_game_sections();

}  // namespace app
