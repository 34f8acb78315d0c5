/*
 * Builds the state answer as JSON: three built-in fields, then the value each registered writer
 * produces, stored under its name. Registering, clearing and building all work on one shared list.
 */
#include "app/snapshot.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/clock.h"

namespace app {
namespace {

std::vector<std::pair<std::string, SectionWriter>>& sections() {
  static std::vector<std::pair<std::string, SectionWriter>> s;
  return s;
}

}  // namespace

void register_section(const std::string& name, SectionWriter writer) {
  for (auto& [n, w] : sections())
    if (n == name) {
      w = std::move(writer);
      return;
    }
  sections().emplace_back(name, std::move(writer));
}

void clear_sections() {
  sections().clear();
}

std::string snapshot_text() {
  nlohmann::ordered_json j;
  j["ok"] = true;
  j["frame"] = eng::Time::frame();
  j["clock"] = eng::Clock::now().to_iso();
  for (auto& [name, writer] : sections()) {
    nlohmann::ordered_json section;
    try {
      writer(section);
    } catch (const std::exception& e) {
      throw std::runtime_error("state section '" + name + "': " + e.what());
    }
    j[name] = std::move(section);
  }
  // Indent -1 keeps the text on one line; the replace handler turns invalid UTF-8 into U+FFFD,
  // where the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace app
