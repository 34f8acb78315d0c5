/*
 * Builds a throwaway resource tree of links, puts real files in place of chosen levels, then runs
 * the driver on it. level() and save() only write files, so they belong before start(). Both
 * waiting loops are bounded and report no timeout, so callers must check the state they get back.
 */
#include "road_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace e2e {
namespace {

const fs::path kResources = QUILLABY_RESOURCE_DIR;
const fs::path kFixtures = QUILLABY_SOURCE_DIR "/tests/e2e/fixtures/roads";

std::string read_text(const fs::path& p) {
  std::ifstream in(p);
  // Marks the test failed but carries on with empty text, which json::parse then rejects by
  // throwing.
  if (!in) ADD_FAILURE() << "cannot read " << p;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

RoadFixture::RoadFixture() {
  root_ = fresh_folder();
  data_dir = root_ + "/data";
  resource_dir = root_ + "/resources";
  fs::create_directories(data_dir);
  fs::create_directories(resource_dir + "/gksj");
  // The level folder stays a real directory with one link per file, so a single file can be
  // replaced without touching the packaged ones.
  for (const auto& e : fs::directory_iterator(kResources))
    if (e.path().filename() != "gksj") fs::create_directory_symlink(e.path(), resource_dir / e.path().filename());
  for (const auto& e : fs::directory_iterator(kResources / "gksj"))
    fs::create_symlink(e.path(), fs::path(resource_dir) / "gksj" / e.path().filename());
  std::ofstream(root_ + "/settings.json")
      << R"({"ads": {"standin": {"load_delay": 0, "splash_length": 0.2, "video_length": 1, "interstitial_length": 0.2}}})";
}

RoadFixture::~RoadFixture() {
  std::error_code ec;
  // Removes the links, not their targets; the error code keeps a failed cleanup from throwing.
  fs::remove_all(root_, ec);
}

void RoadFixture::level(int n, const std::string& name) {
  const fs::path gksj = fs::path(resource_dir) / "gksj";
  const fs::path grid = gksj / ("tsgk" + std::to_string(n) + ".txt");
  // Unlinking comes first: writing through the link would overwrite the packaged grid.
  fs::remove(grid);
  std::ofstream(grid) << read_text(kFixtures / (name + ".txt"));

  const fs::path special = kFixtures / (name + ".json");
  // Read before the removal below, so entries set by earlier calls survive.
  json patterns = json::parse(read_text(gksj / "gksj0.json"));
  patterns["gklb"][n] = fs::exists(special) ? json::parse(read_text(special)) : json{{"fklb", json::array()}};
  fs::remove(gksj / "gksj0.json");
  std::ofstream(gksj / "gksj0.json") << patterns.dump();
}

void RoadFixture::save(const json& fields) {
  write_save(data_dir, fields);
}

std::unique_ptr<DriverProcess> RoadFixture::start(const std::vector<std::string>& flags, bool to_menu) {
  auto args = drive_args(data_dir);
  args.insert(args.end(), {"--resources", resource_dir, "--settings", root_ + "/settings.json"});
  args.insert(args.end(), flags.begin(), flags.end());
  auto g = std::make_unique<DriverProcess>(args);
  json s = state(*g);
  // At most 300 rounds of 2 frames, 600 in all.
  for (int i = 0; i < 300 && !s.is_null(); ++i) {
    if (to_menu ? s["screens"]["zjm"] == true : s["xt"]["yxzt"] == 1) break;
    step(*g, 2);
    s = state(*g);
  }
  return g;
}

json launch(DriverProcess& g, int lane) {
  return tap(g, "wzbj/jg[" + std::to_string(lane) + "]");
}

json step_until(DriverProcess& g, int max_frames, const std::function<bool(const json&)>& done) {
  json s = state(g);
  // The condition is tested before stepping, so a state already reached costs no frame.
  for (int i = 0; i < max_frames && !done(s); ++i) {
    step(g, 1);
    s = state(g);
  }
  return s;
}

}  // namespace e2e
