// Time away and time texts: the heart countdown over an absence, and durations as "MM:SS".
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/yxsj.h"

namespace game {

// The one-second rule, repeated sj times, is: countdown -= 1; if it is <= 0, it becomes 180 and
// one heart is added through HP. Below 2^24 every "-= 1" that leaves a positive value is exact
// in float, so the run is simple arithmetic: the first refill comes after ceil(countdown) steps
// (at least one), then one every 180 steps. The stored countdown never exceeds 180.
void yxsj::lxcz(int sj) {
  if (!jd || sj <= 0 || std::isnan(jd->hfdjs)) return;  // NaN never reaches 0: nothing changes
  const double start = jd->hfdjs;
  const std::int64_t refill = static_cast<std::int64_t>(kHeartRefill);
  const std::int64_t first = start <= 1.0 ? 1 : static_cast<std::int64_t>(std::ceil(start));
  if (sj < first) {
    jd->hfdjs = static_cast<float>(start - sj);
    return;
  }
  const std::int64_t after = sj - first;
  const std::int64_t hearts = 1 + after / refill;
  jd->hfdjs = static_cast<float>(refill - after % refill);
  // Each refill adds one heart under the cap, so any count at or above it ends at the cap.
  jd->HP(static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(jd->hp) + hearts, kMaxHearts)));
}

std::string yxsj::sjgsh(float s, int lx) {
  if (lx < 0 || lx > 2) return "";
  // Nearest whole second, halves to the even neighbour (the default rounding mode); a negative
  // or unreadable span shows as zero.
  const double rounded = std::nearbyint(static_cast<double>(s));
  const std::int64_t total = rounded > 0 ? static_cast<std::int64_t>(std::min(rounded, 1e15)) : 0;
  const int seconds = static_cast<int>(total % 60);
  const int minutes = static_cast<int>(total / 60 % 60);
  const int hours = static_cast<int>(total / 3600 % 24);
  char buf[16];
  if (lx == 0)
    std::snprintf(buf, sizeof buf, "%02d", seconds);
  else if (lx == 1)
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
  else
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, seconds);
  return buf;
}

}  // namespace game
