/*
 * Maps plain names to files under one root folder and reads or replaces those files whole. A name
 * passes valid_name, then locate follows its links through settle and keeps the result in
 * g_places, so later calls reach the same path. The name-based calls then hand that path to the
 * path-based ones, which do the disk work. The root, the settled places and the change callback
 * are globals used without a lock. Changing the root empties g_places, since its paths were built
 * from the old one.
 */
#include "engine/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/log.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

std::string g_root = ".";

// Links followed before a chain counts as a loop (the kernel's own limit for one path).
constexpr int kMaxLinks = 40;

// Where a name was found to lead the first time it was asked for.
struct Settled {
  bool reachable = true;
  std::string path;
  std::string error;
};
// Keyed by name; std::less<> lets find take a string_view without building a string.
std::map<std::string, Settled, std::less<>> g_places;
std::function<void()> g_on_change;

void changed() {
  // Calling an empty std::function would throw.
  if (g_on_change) g_on_change();
}

// A plain name inside the folder: no separator of any platform, not "." or "..".
bool valid_name(std::string_view name) {
  // The explicit length 3 keeps the NUL in the set; a NUL inside a name would cut the path short
  // at c_str().
  return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos && name != "." &&
         name != "..";
}

// Follows the name through its links, one at a time, to what finally stands there.
Settled settle(std::string_view name) {
  fs::path p = Storage::path_of(name);
  // Hop 0 looks at the name itself, so 40 links ending in a file still resolve at hop 40, while a
  // 41st link ends the loop.
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    // Tested before ec, because a missing entry sets ec as well and would otherwise be reported as
    // an error.
    if (st.type() == fs::file_type::not_found) {
      if (hop == 0) return {true, p.string(), ""};  // nothing yet: the folder's own file
      return {false, p.string(), "it links to " + p.string() + ", which is not there"};
    }
    if (ec) return {false, p.string(), ec.message()};
    if (st.type() == fs::file_type::regular) return {true, p.string(), ""};
    if (st.type() != fs::file_type::symlink) return {false, p.string(), "it is not a file"};
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) return {false, p.string(), ec.message()};
    // A relative target counts from the link's own folder: "data/a" linking to "../b" gives
    // "data/../b".
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  return {false, p.string(), "its links go round in a loop"};
}

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the data: if 4 of 10 bytes go out, the next call offers the
    // other 6.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}
}  // namespace

void Storage::set_root(std::string dir) {
  g_root = std::move(dir);
  g_places.clear();
}
const std::string& Storage::root() {
  return g_root;
}

std::string Storage::path_of(std::string_view name) {
  return g_root + "/" + std::string(name);
}

Storage::Place Storage::locate(std::string_view name) {
  if (!valid_name(name)) return {Place::Kind::Unreachable, path_of(name), "refused file name"};
  auto it = g_places.find(name);
  if (it == g_places.end()) it = g_places.emplace(std::string(name), settle(name)).first;
  const Settled& s = it->second;
  if (!s.reachable) return {Place::Kind::Unreachable, s.path, s.error};
  // Checked on every call, so a settled name turns from Absent to File once it has been written.
  return {is_file(s.path) ? Place::Kind::File : Place::Kind::Absent, s.path, ""};
}

bool Storage::exists(std::string_view name) {
  return locate(name).kind == Place::Kind::File;
}

std::optional<std::string> Storage::read(std::string_view name) {
  const Place place = locate(name);
  if (place.kind != Place::Kind::File) return std::nullopt;
  return read_file(place.path);
}

bool Storage::write(std::string_view name, std::string_view content) {
  if (!valid_name(name)) {
    Log::error("storage: refused file name '" + std::string(name) + "'");
    return false;
  }
  const Place place = locate(name);
  if (place.kind == Place::Kind::Unreachable) {
    Log::error("storage: " + path_of(name) + " is left as it is: " + place.error);
    return false;
  }
  std::error_code ec;
  // A failure here is not checked; it surfaces when write_file cannot open its temporary file.
  fs::create_directories(g_root, ec);
  return write_file(place.path, content);
}

bool Storage::copy(std::string_view from, std::string_view to) {
  auto data = read(from);
  // An empty source still holds a value and is copied; a missing one leaves the destination
  // untouched.
  return data && write(to, *data);
}

bool Storage::remove(std::string_view name) {
  if (!valid_name(name)) return false;
  const auto it = g_places.find(name);
  // Forgetting the place lets the name settle afresh, as a link just removed must no longer lead
  // to its old target.
  if (it != g_places.end()) g_places.erase(it);
  std::error_code ec;
  const bool removed = fs::remove(path_of(name), ec);
  if (removed) changed();
  return removed;
}

bool Storage::is_file(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<std::string> Storage::read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file sets the fail state on ss, not on in, so it yields an empty string rather than
  // nullopt.
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool Storage::write_file(const std::string& path, std::string_view content) {
  const std::string tmp_path = path + ".tmp";
  const int fd = ::open(tmp_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::error("storage: cannot write " + tmp_path + ": " + std::strerror(errno));
    return false;
  }
  // The data must be on disk before the rename, or a crash could leave the new name on incomplete
  // content.
  bool ok = write_all(fd, content) && ::fsync(fd) == 0;
  // Saved at once, since close and unlink may overwrite errno; it is used only when ok is false.
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp_path.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    // The old content stays as it was; no half-written file is left behind.
    Log::error("storage: cannot replace " + path + ": " + std::strerror(err));
    ::unlink(tmp_path.c_str());
    return false;
  }
  // Make the rename itself durable.
  const fs::path folder = fs::path(path).parent_path();
  // A bare file name has an empty parent path, which stands for the current folder.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  changed();
  return true;
}

bool Storage::rename_file(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) {
    changed();
    return true;
  }
  Log::warn("storage: cannot rename " + from + " to " + to + ": " + std::strerror(errno));
  return false;
}

void Storage::on_change(std::function<void()> f) {
  g_on_change = std::move(f);
}

}  // namespace eng
