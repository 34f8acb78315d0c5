/*
 * Walks a resource folder to list its files, stores that list with one path a line, and reads it
 * back. Writing goes through listing, so the stored order is the sorted one; reading keeps the
 * lines in the order they stand and does not check that the files exist.
 */
#include "engine/resource_index.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace eng {

namespace fs = std::filesystem;

std::vector<std::string> list_resource_files(const std::string& dir) {
  std::vector<std::string> out;
  const fs::path root(dir);
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink);
       it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file()) continue;
    // Worked out from the path's text alone, so a file reached through a link keeps the path it
    // was reached by.
    const std::string rel = it->path().lexically_relative(root).generic_string();
    if (rel != kResourceIndexFile) out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

void write_resource_index(const std::string& dir) {
  const std::vector<std::string> files = list_resource_files(dir);
  const fs::path file = fs::path(dir) / kResourceIndexFile;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const std::string& f : files) out << f << '\n';
  // Buffered text may fail only on its way to the disk, so it is pushed out before the stream is
  // tested.
  out.flush();
  if (!out) throw std::runtime_error("cannot write the resource index " + file.string());
}

std::optional<std::vector<std::string>> read_resource_index(const std::string& dir) {
  std::ifstream in(fs::path(dir) / kResourceIndexFile, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> files;
  for (std::string line; std::getline(in, line);) {
    // Binary mode keeps the '\r' of an index saved with Windows line ends, and it would spoil
    // every path.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) files.push_back(std::move(line));
  }
  return files;
}

}  // namespace eng
