// What every fuzz target shares: the input as text, a quiet log, a scratch folder of its own and
// a check that stops the run with a message when a property of the reader does not hold.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/log.h"

namespace fuzz {

inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A reader's warnings about damaged input are expected by the million: they are dropped, so
// the run measures the reader and not the terminal.
inline void quiet_log() {
  static const bool once = (eng::Log::set_sink([](eng::LogLevel, std::string_view) {}), true);
  (void)once;
}

// A fresh folder for this process (memory-backed where the machine has one, as the targets that
// write files do so for every input), removed when the process ends normally.
inline const std::filesystem::path& scratch_dir(const char* target) {
  struct Dir {
    std::filesystem::path path;
    explicit Dir(const char* name) {
      const std::filesystem::path shm = "/dev/shm";
      std::error_code ec;
      const auto base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
      path = base / ("quillaby_fuzz_" + std::string(name) + "_" + std::to_string(::getpid()));
      std::filesystem::remove_all(path, ec);
      std::filesystem::create_directories(path);
    }
    ~Dir() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Dir dir(target);
  return dir.path;
}

// A property every input must keep; a broken one is a finding, reported like a crash.
inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: property broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
