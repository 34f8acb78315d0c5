// The analytics queue file through the real binary: events recorded in a frame are in the file
// once that frame is answered, so a kill -9 right after loses none, and the next start keeps them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver_process.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The events of the queue file as the snapshot shows them: {"name", "attrs"}.
json queued(const fs::path& file) {
  std::ifstream in(file);
  json out = json::array();
  for (std::string line; std::getline(in, line);) {
    const json e = json::parse(line, nullptr, false);
    if (e.is_object()) out.push_back({{"name", e["name"]}, {"attrs", e["attrs"]}});
  }
  return out;
}

TEST(AnalyticsQueue, AKillRightAfterAnEventsFrameKeepsItForTheNextStart) {
  const std::string dir = e2e::fresh_folder();
  e2e::write_save(dir);
  // A server address where nobody listens: the events stay queued.
  const std::string settings = dir + "/settings.json";
  std::ofstream(settings) << R"({"server_url": "http://127.0.0.1:9/tesselar/php_sql.php"})";
  std::vector<std::string> args = e2e::drive_args(dir);
  args.insert(args.end(), {"--settings", settings});
  const fs::path file = fs::path(dir) / "analytics_queue.jsonl";

  json seen;
  {
    e2e::DriverProcess g(args);
    for (int i = 0; i < 40 && (seen.is_null() || seen.empty()); ++i) {
      e2e::step(g, 30);
      seen = e2e::state(g)["analytics"];
    }
    ASSERT_FALSE(seen.empty()) << "no event recorded in 1200 frames";
  }  // SIGKILL: no quit, no flush of its own
  EXPECT_EQ(queued(file), seen);

  e2e::DriverProcess again(args);
  e2e::step(again, 1);
  const json after = queued(file);
  ASSERT_GE(after.size(), seen.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(after[i], seen[i]) << i;
  fs::remove_all(dir);
}

}  // namespace
