// ResourceIndex: the list of every file under a resource folder, kept in the folder's index.txt.
// The build writes it when it stages the resources (tools/resindex), tests write it for folders
// of their own; the game reads it instead of walking folders, so an installed or moved copy
// knows its files without touching the disk.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The index's file name inside the resource folder it lists.
inline constexpr const char* kResourceIndexFile = "index.txt";

// Every regular file under dir (symbolic links followed, the index itself left out) as a path
// relative to dir with "/" between folders, in byte order.
std::vector<std::string> list_resource_files(const std::string& dir);

// Writes dir's index (one path a line). Throws std::runtime_error when the file cannot be written.
void write_resource_index(const std::string& dir);

// The paths listed by dir's index; nothing when dir holds no index.
std::optional<std::vector<std::string>> read_resource_index(const std::string& dir);

}  // namespace eng
