/*
 * Holds the constant table that the system controller is given at composition. Each row ties a
 * name and a scene object to an attach instantiation, which creates the component and records it
 * in the matching Registry field once called. The three numbers are separate positions, one per
 * pass: yxjm is listed eighth, yet stands at 7, 6 and 0. kNone leaves a row out of a pass; no
 * other number repeats within a column.
 */
#include "game/screen_table.h"

#include "ads/ggxt.h"
#include "board/yxjmkz.h"
#include "progression/fkpfjmkz.h"
#include "progression/phjmkz.h"
#include "progression/qdjmkz.h"
#include "progression/rwjmkz.h"
#include "progression/sdjmkz.h"
#include "progression/ztpfjmkz.h"
#include "screens/jbxxkz.h"
#include "screens/jzjmkz.h"
#include "screens/syjmkz.h"
#include "screens/szjmkz.h"
#include "screens/xyjmkz.h"
#include "screens/ydjmkz.h"
#include "screens/ysjmkz.h"
#include "screens/zbjmkz.h"
#include "screens/zjmkz.h"

namespace game {

namespace {
// clang-format off
const ScreenRow kScreens[] = {
    // field   object     controller                          uicsh  uigb   sjgx
    {"gg",     "ggxt",    attach<ggxt, &Registry::gg>,        0,     kNone, kNone},
    {"jzjm",   "jzjm",    attach<jzjmkz, &Registry::jzjm>,    1,     0,     kNone},
    {"jbxx",   "jbxxjm",  attach<jbxxkz, &Registry::jbxx>,    2,     1,     6},
    {"xyjm",   "xyjm",    attach<xyjmkz, &Registry::xyjm>,    3,     2,     kNone},
    {"ysjm",   "ysjm",    attach<ysjmkz, &Registry::ysjm>,    4,     3,     kNone},
    {"zjm",    "zjm",     attach<zjmkz, &Registry::zjm>,      5,     4,     1},
    {"zbjm",   "zbjm",    attach<zbjmkz, &Registry::zbjm>,    6,     5,     2},
    {"yxjm",   "yxjm",    attach<yxjmkz, &Registry::yxjm>,    7,     6,     0},
    {"syjm",   "syjm",    attach<syjmkz, &Registry::syjm>,    8,     kNone, kNone},
    {"sdjm",   "sdjm",    attach<sdjmkz, &Registry::sdjm>,    9,     7,     3},
    {"fkpfjm", "fkpfjm",  attach<fkpfjmkz, &Registry::fkpfjm>, 10,   8,     4},
    {"ztpfjm", "ztpfjm",  attach<ztpfjmkz, &Registry::ztpfjm>, 11,   9,     5},
    {"qdjm",   "qdjm",    attach<qdjmkz, &Registry::qdjm>,    12,    10,    7},
    {"rwjm",   "rwjm",    attach<rwjmkz, &Registry::rwjm>,    13,    11,    8},
    {"szjm",   "szjm",    attach<szjmkz, &Registry::szjm>,    14,    12,    9},
    {"phjm",   "phjm",    attach<phjmkz, &Registry::phjm>,    15,    13,    kNone},
    {"ydjm",   "ydjm",    attach<ydjmkz, &Registry::ydjm>,    16,    14,    kNone},
};
// clang-format on
}  // namespace

// The span views an array with static storage, so it stays valid for the whole run without a copy.
std::span<const ScreenRow> screen_table() {
  // The length comes from the array type, so an added row is counted without further change.
  return kScreens;
}

}  // namespace game
