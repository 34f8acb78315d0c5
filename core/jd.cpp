/*
 * Builds a new progress record and applies its daily reset and its sign-in streak check. The
 * constructor fills the lists that outlast a day, then calls xyt for the daily ones; a later xyt
 * leaves skins, tutorial steps and the streak alone.
 */
#include "core/jd.h"

#include "engine/clock.h"
#include "engine/log.h"

namespace game {
namespace {
constexpr int kBlockSkins = 10;
constexpr int kThemeSkins = 21;
constexpr int kSignInDays = 7;
constexpr int kDailyTaskCount = 5;

SP good(int kind, int amount, int per_day, int price) {
  SP p(kind, amount);
  p.cs = per_day;
  p.xhjb = price;
  return p;
}

LB box(int threshold, std::vector<SP> rewards) {
  LB b;
  b.tj = threshold;
  b.jl = std::move(rewards);
  return b;
}
}  // namespace

JD::JD() {
  for (int i = 0; i < kBlockSkins; ++i) fkpflb.emplace_back(0, i);
  for (int i = 0; i < kThemeSkins; ++i) ztpflb.emplace_back(1, i);
  for (int i = 0; i < kSignInDays; ++i) qdlb.emplace_back(i);
  for (int i = 0; i < kYdSteps; ++i) ydlb.emplace_back(i);
  xyt();
}

// The pointer leads into czlb, so it must not be kept across xyt, which refills that list.
CZ* JD::cz(Cz i) {
  // A negative value becomes a huge index here, so the single size test rejects both ends.
  const auto k = static_cast<std::size_t>(i);
  return k < czlb.size() ? &czlb[k] : nullptr;
}

bool JD::ydjc(YdStep a) const {
  const auto k = static_cast<std::size_t>(a);
  return k >= ydlb.size() || ydlb[k].wc;
}

void JD::xyt() {
  kyqd = true;
  hyd = 0;
  fhcs = 3;
  jscs = 1;
  jzspsj();
  jzlbsj();
  // Tasks and templates restart together, because rwgx measures each task against the counter its
  // czbh selects in czlb.
  rwlb.clear();
  czlb.clear();
  for (int i = 0; i < kDailyTaskCount; ++i) rwlb.emplace_back(i);
  for (int i = 0; i < kCzTemplates; ++i) czlb.emplace_back(i);
}

void JD::jzspsj() {
  splb = {
      good(kHearts, 5, 10, 0), good(kHearts, 5, 5, 200), good(kPushUp, 1, 3, 0),  good(kPushUp, 1, 5, 500),
      good(kMerge, 1, 3, 0),   good(kMerge, 1, 5, 500),  good(kCoins, 500, 5, 0),
  };
}

void JD::jzlbsj() {
  lblb = {
      box(20, {SP(kCoins, 200)}),
      box(40, {SP(kCoins, 500)}),
      box(60, {SP(kPushUp, 1), SP(kMerge, 1)}),
      box(80, {SP(kCoins, 1000)}),
      box(100, {SP(kPushUp, 2), SP(kMerge, 2)}),
  };
}

void JD::qdjc() {
  if (qdsj.empty()) return;
  const auto signed_in = eng::LocalTime::parse(qdsj);
  if (!signed_in) {
    eng::Log::warn("progress: sign-in time '" + qdsj + "' is not a time; the streak is left as it is");
    return;
  }
  // Calendar days, year included, so the streak also breaks across a new year.
  if (eng::Clock::now().day_number() <= signed_in->day_number() + 1) return;
  // With a sign-in on day 100, day 101 returned above and day 102 gets here; a clock set back also
  // keeps the streak.
  kyqd = true;
  qdts = 0;
  for (QD& day : qdlb) day.qd = false;
}

}  // namespace game
