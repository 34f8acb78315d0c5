#include "engine/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace eng {
namespace {
std::string g_root = ".";

// A plain name inside the folder: no separator of any platform, not "." or "..".
bool valid_name(std::string_view name) {
  return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos && name != "." &&
         name != "..";
}

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}
}  // namespace

void Storage::set_root(std::string dir) {
  g_root = std::move(dir);
}
const std::string& Storage::root() {
  return g_root;
}

std::string Storage::path_of(std::string_view name) {
  return g_root + "/" + std::string(name);
}

bool Storage::exists(std::string_view name) {
  std::error_code ec;
  return valid_name(name) && std::filesystem::is_regular_file(path_of(name), ec);
}

std::optional<std::string> Storage::read(std::string_view name) {
  if (!valid_name(name)) return std::nullopt;
  std::ifstream in(path_of(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool Storage::write(std::string_view name, std::string_view content) {
  if (!valid_name(name)) {
    Log::error("storage: refused file name '" + std::string(name) + "'");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(g_root, ec);
  const std::string final_path = path_of(name);
  const std::string tmp_path = final_path + ".tmp";
  const int fd = ::open(tmp_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::error("storage: cannot write " + tmp_path + ": " + std::strerror(errno));
    return false;
  }
  bool ok = write_all(fd, content) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp_path.c_str(), final_path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    // The old content stays as it was; no half-written file is left behind.
    Log::error("storage: cannot replace " + final_path + ": " + std::strerror(err));
    ::unlink(tmp_path.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(g_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool Storage::copy(std::string_view from, std::string_view to) {
  auto data = read(from);
  return data && write(to, *data);
}

bool Storage::remove(std::string_view name) {
  std::error_code ec;
  return valid_name(name) && std::filesystem::remove(path_of(name), ec);
}

}  // namespace eng
