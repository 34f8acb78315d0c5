#include "game/screen_table.h"

#include "ads/ggxt.h"
#include "board/yxjmkz.h"
#include "screens/jbxxkz.h"
#include "screens/jzjmkz.h"
#include "screens/syjmkz.h"
#include "screens/xyjmkz.h"
#include "screens/ydjmkz.h"
#include "screens/ysjmkz.h"
#include "screens/zbjmkz.h"
#include "screens/zjmkz.h"

namespace game {

namespace {
// Places keep the gaps of the screens still to come (shop, skins, sign-in, tasks, settings,
// leaderboard), so each of them is one row with its own numbers.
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
    {"ydjm",   "ydjm",    attach<ydjmkz, &Registry::ydjm>,    16,    14,    kNone},
};
// clang-format on
}  // namespace

std::span<const ScreenRow> screen_table() {
  return kScreens;
}

}  // namespace game
