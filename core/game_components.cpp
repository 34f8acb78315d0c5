#include "core/game_components.h"

#include "board/fkgzkz.h"
#include "board/fkkz.h"
#include "board/qpkz.h"
#include "board/sxjkz.h"
#include "board/txkz.h"
#include "ads/sdkkz.h"
#include "core/xt.h"
#include "engine/data_fields.h"
#include "screens/syjmkz.h"

namespace game {

void register_game_components() {
  // Each game folder adds its components here as they arrive.
  eng::ComponentRegistry::add<xt>("xt", {});          // xt — system controller, on the UI root
  eng::ComponentRegistry::add<syjmkz>("syjmkz", {});  // syjmkz — sound controller
  eng::ComponentRegistry::add<sdkkz>("sdkkz", {});    // sdkkz — ad network adapter, on the object tagged "sdk"
  eng::ComponentRegistry::add<fkkz>("fkkz", {});      // fkkz — block view
  eng::ComponentRegistry::add<fkgzkz>("fkgzkz", {});  // fkgzkz — block cell
  eng::ComponentRegistry::add<sxjkz>("sxjkz", {});    // sxjkz — camera shake, on the main camera
  eng::ComponentRegistry::add<txkz>("txkz", {});      // txkz — effect controller, on every effect template
  eng::ComponentRegistry::add<qpkz>("qpkz", {});      // qpkz — safe-area fitter, on one top-anchored element
}

}  // namespace game
