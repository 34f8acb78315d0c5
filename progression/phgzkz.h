// phgzkz — leaderboard row: one ranked player's rank, id, best score and play time.
#pragma once
#include <string>

#include "core/wj.h"
#include "engine/component.h"

namespace eng {
class Text;
}

namespace game {

// phsjgs — a play time in seconds as the leaderboard shows it: "MM:SS" below an hour,
// "H:MM:SS" from one hour on ("1:02:05"); a negative time reads "00:00".
std::string phsjgs(int s);

class phgzkz : public eng::Component {
 public:
  eng::Text* mcwz = nullptr;  // mcwz — rank
  eng::Text* idwz = nullptr;  // idwz — player id
  eng::Text* fswz = nullptr;  // fswz — best score
  eng::Text* sjwz = nullptr;  // sjwz — play time of that score

  // csh — bind the row's texts and show w in them; scale 1.
  void csh(const WJ& w);
};

}  // namespace game
