// Shared helpers for the engine tests: a scene stepped frame by frame, captured log lines, a
// component whose callbacks are lambdas, and a temporary folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/log.h"
#include "engine/resource_index.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"

namespace eng {
// Readable failures for the value types.
inline void PrintTo(const Vec2& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "[" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "]";
}
}  // namespace eng

namespace enginetest {

// A component that runs whatever the test gives it.
class Hook : public eng::Component {
 public:
  std::function<void()> on_start, on_update, on_destroyed, on_disabled;
  void start() override {
    if (on_start) on_start();
  }
  void update() override {
    if (on_update) on_update();
  }
  void on_destroy() override {
    if (on_destroyed) on_destroyed();
  }
  void on_disable() override {
    if (on_disabled) on_disabled();
  }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Time::reset();
    eng::register_engine_components();
    eng::Log::set_sink([this](eng::LogLevel level, std::string_view msg) {
      lines.push_back({level, std::string(msg)});
    });
  }
  void TearDown() override { eng::Log::set_sink(nullptr); }

  // One frame as the game loop runs it.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      eng::Time::tick();
      scene.update();
    }
  }
  bool logged(eng::LogLevel level, const std::string& part) const {
    for (auto& [l, m] : lines)
      if (l == level && m.find(part) != std::string::npos) return true;
    return false;
  }
  eng::GameObject& make(const std::string& name, eng::GameObject* parent = nullptr) {
    return scene.create(name, parent);
  }

  std::vector<std::pair<eng::LogLevel, std::string>> lines;
  eng::Scene scene;
};

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillaby-engine-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string write(const std::string& rel, const std::string& content) const {
    const std::filesystem::path p = std::filesystem::path(path_) / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
    return out;
  }

 private:
  std::string path_;
};

// A temporary resource folder: every write also rewrites its index and has Resources read it
// again, as the build does for the packaged folder.
class ResourceDir : public TempDir {
 public:
  ResourceDir() { eng::write_resource_index(path()); }
  std::string write(const std::string& rel, const std::string& content) const {
    std::string file = TempDir::write(rel, content);
    eng::write_resource_index(path());
    eng::Resources::reread_index();
    return file;
  }
};

// An engine test whose resources live in a temporary folder of its own (dir_), put back after.
class ResourceFolderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    old_root_ = eng::Resources::root();
    eng::Resources::set_root(dir_.path());
  }
  void TearDown() override {
    eng::Resources::set_root(old_root_);
    EngineTest::TearDown();
  }
  ResourceDir dir_;
  std::string old_root_;
};

}  // namespace enginetest
