// Which resource folder a run uses: --resources over $QUILLABY_RESOURCES over the "resources"
// setting, else the folder next to the executable in a build tree or an installed copy; one line
// when there is none.
#include "app/resource_root.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "engine/resource_index.h"

namespace {

namespace fs = std::filesystem;

class ResourceRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quillaby-root-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    dir_ = pattern;
    const char* env = std::getenv(app::kResourcesVariable);
    old_env_ = env ? std::optional<std::string>(env) : std::nullopt;
    ::unsetenv(app::kResourcesVariable);
  }
  void TearDown() override {
    if (old_env_)
      ::setenv(app::kResourcesVariable, old_env_->c_str(), 1);
    else
      ::unsetenv(app::kResourcesVariable);
    fs::remove_all(dir_);
  }
  // A resource folder with its index at dir_/<rel>; its path.
  std::string resources(const std::string& rel) const {
    fs::create_directories(dir_ / rel);
    eng::write_resource_index((dir_ / rel).string());
    return (dir_ / rel).string();
  }
  std::string path(const std::string& rel) const { return (dir_ / rel).string(); }
  // The root found for these settings from an executable in dir_/<exe_rel>.
  std::string found(const app::Settings& s, const std::string& exe_rel) const {
    fs::create_directories(dir_ / exe_rel);
    return app::find_resource_root(s, path(exe_rel));
  }

  fs::path dir_;
  std::optional<std::string> old_env_;
};

TEST_F(ResourceRoot, NextToTheExecutableInABuildTreeOrAnInstall) {
  const app::Settings none;
  resources("build/resources");
  resources("prefix/share/quillaby/resources");
  EXPECT_EQ(found(none, "build"), path("build/resources")) << "build tree: <exe dir>/resources";
  EXPECT_EQ(found(none, "prefix/bin/"), path("prefix/share/quillaby/resources")) << "install: <exe dir>/../share";
  // A folder called resources that is no built one does not hide the installed one.
  fs::create_directories(dir_ / "prefix/bin/resources");
  EXPECT_EQ(found(none, "prefix/bin"), path("prefix/share/quillaby/resources"));
}

TEST_F(ResourceRoot, ANamedFolderWinsAndMustBeABuiltOne) {
  resources("build/resources");
  app::Settings s;
  s.resources_dir = resources("elsewhere");
  EXPECT_EQ(found(s, "build"), path("elsewhere"));

  s.resources_dir = path("build");  // a folder, but without an index: no silent fallback
  try {
    found(s, "build");
    FAIL() << "accepted";
  } catch (const app::ResourceRootError& e) {
    EXPECT_EQ(std::string(e.what()), "resources: '" + path("build") +
                                         "' holds no index.txt (a built resource folder such as build/resources does)");
  }
}

TEST_F(ResourceRoot, NoneFoundIsOneLineThatSaysHowToNameOne) {
  try {
    found(app::Settings{}, "lonely/bin");
    FAIL() << "accepted";
  } catch (const app::ResourceRootError& e) {
    const std::string what = e.what();
    EXPECT_EQ(what.find('\n'), std::string::npos);
    for (const std::string& part : {path("lonely/bin/resources"), path("lonely/share/quillaby/resources"),
                                    std::string("--resources DIR"), std::string("QUILLABY_RESOURCES")})
      EXPECT_NE(what.find(part), std::string::npos) << what;
  }
}

TEST_F(ResourceRoot, FlagOverEnvironmentOverSettingsFile) {
  const std::string file = path("settings.json");
  std::ofstream(file) << R"({"resources": "/from/file"})";
  app::AppOptions o;
  o.settings_file = file;
  EXPECT_EQ(app::resolve_settings(o).resources_dir, "/from/file");
  ::setenv(app::kResourcesVariable, "/from/env", 1);
  EXPECT_EQ(app::resolve_settings(o).resources_dir, "/from/env");
  o.resources_dir = "/from/flag";
  EXPECT_EQ(app::resolve_settings(o).resources_dir, "/from/flag");
  ::setenv(app::kResourcesVariable, "", 1);  // set but empty counts as not set
  o.resources_dir.reset();
  EXPECT_EQ(app::resolve_settings(o).resources_dir, "/from/file");
}

}  // namespace
