// The public leaderboard page: the ranked rows as plain HTML that reads well on a phone.
#pragma once
#include <string>
#include <vector>

#include "server/store/store.h"

namespace qs {

// Seconds as the game shows a play time: "MM:SS" below an hour, "H:MM:SS" from one hour on.
std::string play_time(std::int32_t seconds);
// Text made safe inside HTML elements and attribute values.
std::string html_escape(const std::string& text);
// The whole page for the rows in rank order.
std::string leaderboard_page(const std::vector<Ranked>& rows);

}  // namespace qs
