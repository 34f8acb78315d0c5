/*
 * Reads the save file back as JSON, or null when it can't be opened.
 */
#include "tutorial_fixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace game::test {

nlohmann::json TutorialTest::saved() const {
  std::ifstream in(dir_ / "wjsj.json");
  return in ? nlohmann::json::parse(in) : nlohmann::json();
}

}  // namespace game::test
