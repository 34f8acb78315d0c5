// WJ — a leaderboard row (the player's own or a downloaded one); never saved.
#pragma once
#include <string>

namespace game {

struct WJ {
  std::string mc;  // mc — rank as decimal text, or "未上榜" for an unranked own row
  int id = 0;      // id — player id
  int fs = 0;      // fs — best endless score
  int sj = 0;      // sj — endless play time in seconds
};

}  // namespace game
