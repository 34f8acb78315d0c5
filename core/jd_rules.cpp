// The rules a day applies to the progress record: task progress, skin draws and item grants.
#include <algorithm>

#include "core/jd.h"
#include "core/jd_json.h"
#include "engine/random.h"

namespace game {
namespace {
// A count after a gain, held between 0 and its bound (the bound a loaded record keeps): no sum of
// a loaded count and a gain can overflow.
template <class T>
T capped(T count, std::int64_t gain, std::int64_t bound) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(static_cast<std::int64_t>(count), gain, &sum)) sum = gain > 0 ? bound : 0;
  return static_cast<T>(std::clamp<std::int64_t>(sum, 0, bound));
}

int draw_locked(const std::vector<PF>& skins) {
  std::vector<int> locked;
  for (const PF& s : skins)
    if (s.zt == 0) locked.push_back(s.bh);
  if (locked.empty()) return 0;
  return locked[eng::Random::range_int(0, static_cast<int>(locked.size()) - 1)];
}

// One skin grant: the drawn skin becomes owned, or its price is paid out when it already is
// (also when the list has no skin of that number).
void grant_skin(std::vector<PF>& skins, int number, std::int64_t& coins) {
  auto it = std::find_if(skins.begin(), skins.end(), [&](const PF& s) { return s.bh == number; });
  if (it == skins.end() || it->zt != 0)
    coins = capped(coins, kSkinPrice, kMaxCoins);
  else
    it->zt = 1;
}
}  // namespace

bool JD::rwjc() const {
  return std::any_of(rwlb.begin(), rwlb.end(), [](const RW& t) { return t.zt <= 0; });
}

void JD::rwgx() {
  for (RW& task : rwlb) {
    if (task.czbh < 0 || task.czbh >= static_cast<int>(czlb.size())) continue;
    int points = 0;
    task.ztjc(czlb[task.czbh].cs, points);
    hyd = capped(hyd, points, kMaxCount);
  }
}

std::string JD::hdsp(SP& p, int bs) {
  const std::int64_t amount = static_cast<std::int64_t>(bs) * p.sl;
  switch (p.bh) {
    case kHearts:
      HP(static_cast<int>(std::min<std::int64_t>(hp + amount, kMaxHearts)));
      break;
    case kPushUp:
      tl = capped(tl, amount, kMaxCount);
      break;
    case kMerge:
      hc = capped(hc, amount, kMaxCount);
      break;
    case kCoins:
      jb = capped(jb, amount, kMaxCoins);
      break;
    case kBlockSkin:
      for (int i = 0; i < bs; ++i) {
        p.sl = fkpfjc();
        grant_skin(fkpflb, p.sl, jb);
      }
      break;
    case kThemeSkin:
      for (int i = 0; i < bs; ++i) {
        p.sl = ztpfjc();
        grant_skin(ztpflb, p.sl, jb);
      }
      break;
    default:
      break;
  }
  return p.mc;
}

void JD::sjgx(std::int64_t hdjb, int hdzs) {
  jb = capped(jb, hdjb, kMaxCoins);
  zs = capped(zs, hdzs, kMaxCount);
}

int JD::fkpfjc() const {
  return draw_locked(fkpflb);
}
int JD::ztpfjc() const {
  return draw_locked(ztpflb);
}

}  // namespace game
