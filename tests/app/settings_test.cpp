// Settings: defaults in code, a file's keys merged over them, flags over both; a bad file is
// refused with its name and the place.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/startup.h"

namespace {

// Checks how settings are built up in layers and how bad input is reported. The tests climb the
// layers: default_settings alone, then settings_from_text on literal text, then resolve_settings,
// which reads a real file and lays the options over it. Errors are judged by the text of the
// SettingsError thrown. The last test changes environment variables for the whole process and
// writes the saved values back.
TEST(Settings, DefaultsServeWithoutAFile) {
  const app::Settings s = app::default_settings();
  EXPECT_EQ(s.server_url, "http://127.0.0.1:8765/tesselar/php_sql.php");
  EXPECT_EQ(s.analytics_key, "a3f9e1b07d5c28e4b6f0a91d");
  EXPECT_EQ(s.analytics_queue_max, 10000);
  EXPECT_EQ(s.ads_json, "{}");
  EXPECT_EQ(s.data_dir, "");
  EXPECT_EQ(s.window_width, 540);
  EXPECT_EQ(s.window_height, 960);
  EXPECT_FALSE(s.developer_keys);
  EXPECT_TRUE(s.audio);
}

TEST(Settings, AFileOverridesOnlyTheKeysItNames) {
  const app::Settings s = app::settings_from_text(
      R"({"server_url": "https://scores.example/q", "ads": {"banner": "b-1", "video_seconds": 3},
          "window": [720, 1280], "audio": false})",
      "s.json");
  EXPECT_EQ(s.server_url, "https://scores.example/q");
  // The object is kept as compact JSON text, so the input's spaces are gone.
  EXPECT_EQ(s.ads_json, R"({"banner":"b-1","video_seconds":3})");
  EXPECT_EQ(s.window_width, 720);
  EXPECT_EQ(s.window_height, 1280);
  EXPECT_FALSE(s.audio);
  EXPECT_EQ(s.analytics_key, "a3f9e1b07d5c28e4b6f0a91d");  // untouched keys keep their defaults
  EXPECT_FALSE(s.developer_keys);
}

TEST(Settings, FaultsNameTheFileAndThePlace) {
  struct Bad {
    const char* text;
    const char* message;
  };
  // A wrong value is placed by its JSON Pointer, where a slash inside a key is written ~1, so a/b
  // becomes /a~1b. Text that does not parse is placed by line and column, counted from 1: in the
  // third line of the "ads" case two spaces, the key, its colon, a space and the brace fill
  // columns 1 to 10, so the stray comma is at 11.
  const Bad cases[] = {
      {R"({"colour": 1})", "s.json: /colour: unknown setting 'colour'"},
      {R"({"a/b": 1})", "s.json: /a~1b: unknown setting"},
      {R"({"win\ndow": 1})", R"(s.json: /win\ndow: unknown setting 'win\ndow')"},  // still one line
      {R"({"audio": "yes"})", "s.json: /audio: expected true or false"},
      {R"({"server_url": 8765})", "s.json: /server_url: expected a text"},
      {R"({"ads": []})", "s.json: /ads: expected an object"},
      {R"({"window": [540]})", "s.json: /window: expected [width, height]"},
      {R"({"window": [540, 9.5]})", "s.json: /window/1: expected a whole number"},
      {R"({"window": [0, 960]})", "s.json: /window/0: expected a whole number"},
      {R"([1, 2])", "s.json: (top level): expected an object"},
      {"{\n  \"audio\": true,\n  \"ads\": {,}\n}", "s.json:3:11: "},
      {"", "s.json:1:1: "},
      {R"({"analytics_key": "A3F9E1B07D5C28E4B6F0A91D"})", "s.json: /analytics_key: expected 24 lowercase"},
      {R"({"analytics_key": "a3f9"})", "s.json: /analytics_key: expected 24 lowercase"},
      {R"({"analytics_queue_max": 0})", "s.json: /analytics_queue_max: expected a number of events"},
      {R"({"analytics_queue_max": 2.5})", "s.json: /analytics_queue_max: expected a number of events"},
      {R"({"window": [540, 1e400]})", "s.json: a number beyond the range of a double"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      app::settings_from_text(c.text, "s.json");
      ADD_FAILURE() << "accepted";
    } catch (const app::SettingsError& e) {
      // With position 0, rfind can match at the very start and nowhere else, so this is a prefix
      // test and the table may leave out the end of a message.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
    }
  }
}

TEST(Settings, FlagsOverrideTheFile) {
  const std::string file = ::testing::TempDir() + "/quillaby_settings_test.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before resolve_settings opens it.
  std::ofstream(file)
      << R"({"data_dir": "/from/file", "window": [100, 200], "analytics_key": "00112233445566778899aabb"})";
  app::AppOptions o;
  o.settings_file = file;
  app::Settings s = app::resolve_settings(o);
  EXPECT_EQ(s.data_dir, "/from/file");
  EXPECT_EQ(s.window_width, 100);
  EXPECT_EQ(s.analytics_key, "00112233445566778899aabb");

  o.data_dir = "/from/flag";
  o.window_width = 300;
  o.window_height = 400;
  s = app::resolve_settings(o);
  EXPECT_EQ(s.data_dir, "/from/flag");
  EXPECT_EQ(s.window_width, 300);
  EXPECT_EQ(s.window_height, 400);
  EXPECT_EQ(s.analytics_key, "00112233445566778899aabb");
  std::filesystem::remove(file);

  o.settings_file = file;  // gone now
  // A named file that cannot be read is an error, not a reason to fall back to defaults, even with
  // flags set.
  EXPECT_THROW(app::resolve_settings(o), app::SettingsError);
}

}  // namespace

namespace {

TEST(DataFolder, FollowsThePlatformConvention) {
  // Copied into a string because a later setenv may invalidate the pointer getenv returned.
  const std::string old_xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/x/data", 1);
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(app::platform_data_dir(), "/x/data/quillaby/quillaby");
  // An empty value counts as unset, so the path falls back to the folder under HOME.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(app::platform_data_dir(), "/home/p/.local/share/quillaby/quillaby");
  setenv("XDG_DATA_HOME", old_xdg.c_str(), 1);
  setenv("HOME", old_home.c_str(), 1);
}

}  // namespace
