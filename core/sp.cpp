/*
 * Fills an item's name and picture from a table whose row order must match the kind constants,
 * kHearts first.
 */
#include "core/sp.h"

#include <array>

namespace game {
namespace {
struct ItemName {
  const char* wtmc;
  const char* mc;
};
constexpr std::array<ItemName, 6> kItemNames{{
    {"hp", "生命"},
    {"tl", "推力器"},
    {"hc", "合成器"},
    {"jb", "金币"},
    {"fkpf", "方块皮肤"},
    {"ztpf", "主题皮肤"},
}};
}  // namespace

SP::SP(int kind) : bh(kind) {
  // An unknown kind still stays in bh.
  if (kind >= 0 && kind < static_cast<int>(kItemNames.size())) {
    wtmc = kItemNames[kind].wtmc;
    mc = kItemNames[kind].mc;
  }
}

SP::SP(int kind, int amount) : SP(kind) {
  sl = amount;
}

}  // namespace game
