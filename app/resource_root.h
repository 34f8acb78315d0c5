// ResourceRoot: which folder holds this run's packaged resources. A folder named by the
// --resources flag, the QUILLABY_RESOURCES environment variable or the "resources" setting
// (resolve_settings puts the first of these given into Settings::resources_dir) must hold a
// resource index; otherwise the folder next to the executable is taken: <exe dir>/resources in a
// build tree, <exe dir>/../share/quillaby/resources in an installed copy.
#pragma once
#include <stdexcept>
#include <string>

#include "app/settings.h"

namespace app {

// No usable resource folder; what() is one line saying where it looked and how to name one.
class ResourceRootError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The environment variable that names a resource folder during development.
inline constexpr const char* kResourcesVariable = "QUILLABY_RESOURCES";

// The folder of the running executable, where a build tree or an installed copy keeps its resources.
std::string executable_dir();

// The resource folder of this run, given the settings and the executable's folder. Throws
// ResourceRootError.
std::string find_resource_root(const Settings& s, const std::string& exe_dir);

}  // namespace app
