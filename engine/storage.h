// Storage: the persistent data folder, with whole-file reads and crash-safe whole-file writes.
// A name of the folder may be a symbolic link: it is followed to the file it points to, which is
// then read and replaced in its own place (the link stays a link).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Storage {
 public:
  // The folder itself (created on first write). The app sets it from --data-dir or the platform.
  // Setting it also forgets every place settled so far (see locate).
  static void set_root(std::string dir);
  static const std::string& root();

  // Where a name of the folder keeps its content.
  struct Place {
    enum class Kind {
      Absent,       // nothing at the name yet: a write creates the folder's own file
      File,         // a file, in the folder or at the end of a chain of links
      Unreachable,  // a link to nothing or around in a loop, a folder, a refused name
    };
    Kind kind = Kind::Absent;
    // The file that holds the content: the folder's own file or the last link's target. For an
    // unreachable name, the last point its links reached.
    std::string path;
    std::string error;  // why an unreachable name cannot be followed
  };
  // A name's place is settled the first time it is asked for (after set_root), so a running game
  // never switches files under its feet: a link that could not be followed stays unreachable even
  // if its target appears later (a synced folder mounted late), one that was followed keeps its
  // target. Only whether the file is there yet is looked at anew.
  static Place locate(std::string_view name);

  // File names are plain names inside the folder ("wjsj.json"); anything that would leave the
  // folder (a "/" or "..") is refused. Reads and writes go through links to their targets; an
  // unreachable name is never written, so whatever it stands for stays as it was.
  static bool exists(std::string_view name);
  static std::optional<std::string> read(std::string_view name);
  // Writes a temporary file beside the target, flushes it to disk and renames it over the old
  // one, so a crash at any moment leaves either the old content or the new one, never a
  // truncated file.
  static bool write(std::string_view name, std::string_view content);
  static bool copy(std::string_view from, std::string_view to);
  // Removes the name itself: a link, never the file it points to.
  static bool remove(std::string_view name);
  // The name's path inside the folder (not followed).
  static std::string path_of(std::string_view name);

  // The same operations on a file given by its path: a Place's path, or a file beside it
  // (the backup of a linked save lives next to the link's target).
  static bool is_file(const std::string& path);
  static std::optional<std::string> read_file(const std::string& path);
  static bool write_file(const std::string& path, std::string_view content);
  static bool rename_file(const std::string& from, const std::string& to);

  // Called after every change that reached the folder (a write, a rename, a removal): where the
  // folder lives in memory and must be copied out to last (the browser's storage), the platform
  // layer sets this to know that a copy is due. Empty by default.
  static void on_change(std::function<void()> f);
};

}  // namespace eng
