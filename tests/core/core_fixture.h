// Shared set-up for the core tests: a fresh data folder, a fixed clock and a fresh store.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage.h"

namespace game::test {

// The hour defaults to noon, so a date given alone lies well away from both midnights.
inline eng::LocalTime at(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
  eng::LocalTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  return t;
}

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named after the suite and the test, so two tests do not share files.
    dir_ = std::filesystem::temp_directory_path() /
           ("quillaby_core_" + std::string(info->test_suite_name()) + "_" + info->name());
    // A run that was cut short may have left its files behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    eng::Storage::set_root(dir_.string());
    eng::Clock::set(at(2024, 3, 10));
    eng::Random::seed(7);
    eng::Log::set_sink([this](eng::LogLevel, std::string_view m) { log_.emplace_back(m); });
    // Comes last, so the store is reset with the root, clock, seed and log sink of this test
    // already in place.
    yxsj::reset();
  }
  void TearDown() override {
    yxsj::reset();
    // The sink holds a pointer to this fixture and must be gone before the fixture is destroyed.
    eng::Log::set_sink(nullptr);
    eng::Clock::use_system();
    std::filesystem::remove_all(dir_);
  }

  bool logged(std::string_view part) const {
    for (const auto& l : log_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dir_;
  std::vector<std::string> log_;
};

}  // namespace game::test
