// The ranges a progress record keeps once it is read (core/jd_json.h): whatever the save file
// held, and after the rules of a start have run over it.
#pragma once
#include <climits>
#include <cstdint>

#include "core/jd.h"
#include "core/jd_json.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

inline void require_within_bounds(const game::JD& jd) {
  const auto count = [](std::int64_t v) { return v >= 0 && v <= game::kMaxCount; };
  require(jd.hp >= 0 && jd.hp <= game::kMaxHearts, "hearts from 0 to 25");
  require(count(jd.hyd) && count(jd.fhcs) && count(jd.zs) && count(jd.jscs) && count(jd.tl) && count(jd.hc),
          "counts from 0 to kMaxCount");
  require(jd.jb >= 0 && jd.jb <= game::kMaxCoins, "coins from 0 to kMaxCoins");
  require(jd.zgfs >= 0 && jd.zgfs <= INT_MAX, "the best endless score from 0 to the largest int");
  require(jd.dqgk >= 0 && jd.dqgk <= game::kMaxLevel, "the level from 0 to 999 999");
  require(jd.qdts >= 0 && jd.qdts <= 7, "signed days from 0 to 7");
  require(jd.swcs >= 0 && jd.swcs <= 9, "the win counter from 0 to 9");
  require(jd.hfdjs >= 0 && jd.hfdjs <= game::kHeartRefill, "the heart countdown within one refill period");
  const auto skin = [](int i, std::size_t n) { return i == 0 || (i > 0 && static_cast<std::size_t>(i) < n); };
  require(skin(jd.fkpfbh, jd.fkpflb.size()) && skin(jd.ztpfbh, jd.ztpflb.size()),
          "a selected skin is in its list, or the default skin");
}

}  // namespace fuzz
