// Test helpers of the level tests: a throw-away resource folder of level files, and the log
// lines written while a test runs.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resource_index.h"
#include "engine/resources.h"
#include "tests/support/error_log.h"

namespace levels_test {

// A resource folder holding only the files a test writes; the packaged folder comes back after.
class FixtureFolder {
 public:
  FixtureFolder() {
    static int count = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("quillaby_levels_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
    std::filesystem::create_directories(dir_ / "gksj");
    eng::write_resource_index(dir_.string());
    eng::Resources::set_root(dir_.string());
  }
  ~FixtureFolder() {
    eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  FixtureFolder(const FixtureFolder&) = delete;
  FixtureFolder& operator=(const FixtureFolder&) = delete;

  // Write resources/<name> ("gksj/metal7.txt").
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    reindex();
  }
  void remove(const std::string& name) const {
    std::filesystem::remove(dir_ / name);
    reindex();
  }

 private:
  // The folder's index follows its files, as the build's does.
  void reindex() const {
    eng::write_resource_index(dir_.string());
    eng::Resources::reread_index();
  }
  std::filesystem::path dir_;
};

using LogCapture = test_support::ErrorLog;

}  // namespace levels_test
