// Storage: the persistent data folder, with whole-file reads and crash-safe whole-file writes.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Storage {
 public:
  // The folder itself (created on first write). The app sets it from --data-dir or the platform.
  static void set_root(std::string dir);
  static const std::string& root();

  // File names are plain names inside the folder ("wjsj.json"); anything that would leave the
  // folder (a "/" or "..") is refused.
  static bool exists(std::string_view name);
  static std::optional<std::string> read(std::string_view name);
  // Writes a temporary file, flushes it to disk and renames it over the old one, so a crash at
  // any moment leaves either the old content or the new one, never a truncated file.
  static bool write(std::string_view name, std::string_view content);
  static bool copy(std::string_view from, std::string_view to);
  static bool remove(std::string_view name);
  static std::string path_of(std::string_view name);
};

}  // namespace eng
