// An installed copy of the game, moved to another folder after installing, still finds its
// resources and its font next to its executable: it starts headless from a third working folder
// and plays a level. Its binary names no path of the source tree; without its resources it stops
// with one line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "driver_process.h"
#include "engine/resource_index.h"
#include "tests/support/read_file.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("QUILLABY_RESOURCES");  // the copy must find its resources by itself
    root_ = e2e::fresh_folder();
    copy_ = root_ / "moved" / "quillaby";
    cwd_ = root_ / "elsewhere";
    data_ = root_ / "data";
    const fs::path prefix = root_ / "installed";
    const std::string log = (root_ / "install.log").string();
    const std::string command = std::string("'") + QUILLABY_CMAKE + "' --install '" + QUILLABY_BUILD_DIR +
                                "' --prefix '" + prefix.string() + "' > '" + log + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << test_support::read_file(log);
    fs::create_directories(root_ / "moved");
    fs::rename(prefix, copy_);
    fs::create_directories(cwd_);
    fs::create_directories(data_);
  }
  void TearDown() override { fs::remove_all(root_); }

  e2e::Launch launch() const { return {(copy_ / "bin" / "quillaby").string(), cwd_.string()}; }
  // A player past the first run, with the ads' splash short, starting level 1.
  std::vector<std::string> play_level_args() const {
    e2e::write_save(data_.string());
    const std::string settings = (root_ / "settings.json").string();
    std::ofstream(settings) << R"({"ads": {"standin": {"load_delay": 0, "splash_length": 0.2}}})";
    auto args = e2e::drive_args(data_.string());
    args.insert(args.end(), {"--settings", settings, "--play-level", "1"});
    return args;
  }

  fs::path root_;
  fs::path copy_;  // the installed copy after its move
  fs::path cwd_;   // the working folder it runs from: neither the build's nor the copy's
  fs::path data_;
};

TEST_F(Installed, TheLayoutShipsTheResourcesTheirIndexAndTheFont) {
  const fs::path resources = copy_ / "share" / "quillaby" / "resources";
  ASSERT_TRUE(fs::is_regular_file(copy_ / "bin" / "quillaby"));
  const auto index = eng::read_resource_index(resources.string());
  ASSERT_TRUE(index);
  EXPECT_EQ(*index, eng::list_resource_files(resources.string())) << "the index lists exactly the installed files";
  EXPECT_NE(std::find(index->begin(), index->end(), "fonts/wqy-microhei.ttc"), index->end());
  EXPECT_NE(std::find(index->begin(), index->end(), "scene/main.json"), index->end());
  EXPECT_EQ(fs::file_size(resources / "fonts" / "wqy-microhei.ttc"),
            fs::file_size(fs::path(QUILLABY_RESOURCE_DIR) / "fonts" / "wqy-microhei.ttc"));
}

TEST_F(Installed, TheBinaryNamesNoPathOfTheSourceTree) {
  const std::string bytes = test_support::read_file((copy_ / "bin" / "quillaby").string());
  ASSERT_GT(bytes.size(), 1000u);
  EXPECT_EQ(bytes.find(QUILLABY_SOURCE_DIR), std::string::npos);
}

TEST_F(Installed, AMovedCopyPlaysALevelFromAnotherFolder) {
  e2e::DriverProcess game(play_level_args(), launch());
  const json stepped = game.send(R"({"step": 120})");
  EXPECT_EQ(stepped["ok"], true) << game.error_output();
  EXPECT_EQ(stepped["frame"], 120);
  const json s = game.send(R"({"state": true})");
  ASSERT_EQ(s["ok"], true) << game.error_output();
  EXPECT_EQ(s["xt"]["yxzt"], 1) << "a game runs";
  EXPECT_EQ(s["gk"]["bh"], 1) << "of level 1";
  EXPECT_EQ(s["screens"]["yxjm"], true);
  EXPECT_FALSE(s["board"].empty());
  EXPECT_EQ(game.finish(), 0) << game.error_output();
}

TEST_F(Installed, WithoutItsResourcesItStopsWithOneLine) {
  fs::rename(copy_ / "share", copy_ / "elsewhere-share");
  const e2e::Finished f = e2e::run_to_end(play_level_args(), "{\"step\": 1}\n", launch());
  EXPECT_EQ(f.code, 2);
  EXPECT_EQ(f.out, "");
  EXPECT_EQ(std::count(f.err.begin(), f.err.end(), '\n'), 1) << f.err;
  EXPECT_NE(f.err.find((copy_ / "share" / "quillaby" / "resources").string()), std::string::npos) << f.err;
  EXPECT_NE(f.err.find("--resources DIR"), std::string::npos) << f.err;
}

}  // namespace
