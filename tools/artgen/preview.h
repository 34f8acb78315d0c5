// Preview: a contact sheet of the art composed the way the game layers it (tinted block base
// and face, skin, number text; badges on blocks; icons, interface pieces, themes), for review.
#pragma once
#include <string>

namespace art {

bool write_preview(const std::string& file, std::string& error);

}  // namespace art
