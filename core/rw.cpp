/*
 * Builds the daily tasks and their counting templates from two fixed tables, and completes a task
 * once its counter reaches the target.
 */
#include "core/rw.h"

#include <array>

#include "core/game_analytics.h"
#include "engine/random.h"

namespace game {
namespace {
struct TaskRow {
  const char* mc;
  int tj;
  int czbh;  // -1: drawn between the push-up and the merge-prop template
};
constexpr std::array<TaskRow, 5> kTaskRows{{
    {"观看视频3次", 3, 0},
    {"闯关6次", 6, 1},
    {"同时消除6个方块", 6, 2},
    {"合出10次128", 10, 3},
    {"使用1次技能道具", 1, -1},
}};

struct TemplateRow {
  const char* mc;
  const char* mc1;
  int fjtj;
};
// Row order must match Cz, because czbh values index these templates: task 3 has czbh 3, the row
// with threshold 128.
constexpr std::array<TemplateRow, 6> kTemplates{{
    {"观看视频", "次", 0},
    {"闯关", "次", 0},
    {"同时消除", "个方块", 0},
    {"合出", "次", 128},
    {"使用", "次推力技能", 0},
    {"使用", "次合成技能", 0},
}};
}  // namespace

RW::RW(int number) {
  if (number < 0 || number >= static_cast<int>(kTaskRows.size())) return;
  const TaskRow& row = kTaskRows[number];
  mc = row.mc;
  tj = row.tj;
  czbh = row.czbh >= 0 ? row.czbh : eng::Random::range_int(4, 5);
}

// Setting zt makes the points pay only once; with tj 6, s = 7 stores 7 and adds hyd.
bool RW::ztjc(int s, int& hyd_total) {
  if (zt != 0) return false;  // a done task's progress is frozen
  cs = s;
  if (s < tj) return false;
  zt = 1;
  hyd_total += hyd;
  if (GameAnalytics* ga = Singleton<GameAnalytics>::Instance()) ga->TaskInfo(GameAnalytics::user_id(), mc);
  return true;
}

// An out-of-range number stays in bh, with empty texts and threshold 0.
CZ::CZ(int number) : bh(number) {
  if (number < 0 || number >= static_cast<int>(kTemplates.size())) return;
  mc = kTemplates[number].mc;
  mc1 = kTemplates[number].mc1;
  fjtj = kTemplates[number].fjtj;
}

}  // namespace game
