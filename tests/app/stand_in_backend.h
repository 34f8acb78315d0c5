// StandInBackend: a backend for driver tests that shows nothing, has no events, and records the
// screenshots asked of it ("/unwritable.png" fails, as a file that cannot be written would).
#pragma once
#include <string>
#include <vector>

#include "engine/sdl/backend.h"

namespace test_support {

class StandInBackend : public eng::Backend {
 public:
  bool poll_events(eng::Scene&) override { return true; }
  void render(eng::Scene&) override {}
  bool screenshot(eng::Scene&, const std::string& file) override {
    shots.push_back(file);
    return file != "/unwritable.png";
  }
  bool headless() const override { return true; }
  std::vector<std::string> shots;
};

}  // namespace test_support
