// Start-up: from options and settings to an engine ready to load the scene.
#pragma once
#include <string>

#include "app/options.h"
#include "app/settings.h"

namespace app {

// The built-in defaults, the --settings file over them, then the flags over both
// (--data-dir, --window, --resources; for the resource folder $QUILLABY_RESOURCES comes between
// the file and the flag). Throws SettingsError.
Settings resolve_settings(const AppOptions& o);

// The platform's per-user data folder: $XDG_DATA_HOME (else ~/.local/share) + "/quillaby/quillaby",
// as SDL's pref path names it.
std::string platform_data_dir();

// Registers every component type (engine and game) and points the engine at this run's
// resources (s.resources_dir, which must be a resource folder: see find_resource_root), data
// folder, random seed, clock and frame time.
void prepare_engine(const AppOptions& o, const Settings& s);

}  // namespace app
