// Docs: keeps the image table of the art document in step with the catalog.
#pragma once
#include <string>

namespace art {

inline constexpr const char* kTableBegin = "<!-- image table: written by tool_artgen --doc -->";
inline constexpr const char* kTableEnd = "<!-- end of image table -->";

// Replaces the text between the two markers of `file` with the current table.
bool update_doc(const std::string& file, std::string& error);

}  // namespace art
