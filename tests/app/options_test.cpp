// Command-line flags: what each sets, and one clear line for what cannot be used.
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

// Feeds argument lists to the parser and checks the options it returns or the UsageError it
// throws. Seed, clock and level stay unset unless their flag is given, so the absence of a flag
// can be told apart from a value.
TEST(Options, DefaultsWithoutFlags) {
  const app::AppOptions o = app::parse_options({});
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.drive);
  EXPECT_FALSE(o.seed);
  EXPECT_FALSE(o.clock);
  EXPECT_FALSE(o.play_level);
  EXPECT_EQ(o.scene, "scene/main");
}

TEST(Options, EveryFlagLandsInItsField) {
  const app::AppOptions o =
      app::parse_options({"--headless", "--drive", "--data-dir", "/tmp/q", "--seed=18446744073709551615", "--clock",
                          "2026-12-23T10:00:00", "--settings", "s.json", "--window", "720x1280", "--play-level", "7",
                          "--resources", QUILLABY_SOURCE_DIR "/resources", "--scene", "scene/other"});
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.drive);
  EXPECT_EQ(o.data_dir, "/tmp/q");
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  ASSERT_TRUE(o.clock);
  EXPECT_EQ(o.clock->to_iso(), "2026-12-23T10:00:00");
  EXPECT_EQ(o.settings_file, "s.json");
  EXPECT_EQ(o.window_width, 720);
  EXPECT_EQ(o.window_height, 1280);
  EXPECT_EQ(o.play_level, 7);
  EXPECT_FALSE(o.play_endless);
  EXPECT_EQ(o.resources_dir, QUILLABY_SOURCE_DIR "/resources");
  EXPECT_EQ(o.scene, "scene/other");
  // Parsed separately, because combining it with --play-level is refused.
  EXPECT_TRUE(app::parse_options({"--play-endless"}).play_endless);
  EXPECT_TRUE(app::parse_options({"--help"}).help);
}

TEST(Options, BadFlagsNameTheFlag) {
  struct Bad {
    Args args;
    const char* message_part;
  };
  const Bad cases[] = {
      {{"--speed"}, "unknown argument '--speed'"},
      {{"level7"}, "unknown argument 'level7'"},
      {{"--seed"}, "--seed: needs a value"},
      {{"--seed", "-1"}, "--seed: expected a whole number"},
      {{"--seed", "12a"}, "--seed: expected a whole number"},
      {{"--seed", "99999999999999999999"}, "--seed: expected a whole number"},
      {{"--clock", "2026-12-23"}, "--clock: expected a local time"},
      {{"--clock", "2026-02-30T10:00:00"}, "--clock: expected a local time"},
      {{"--window", "720"}, "--window: expected WIDTHxHEIGHT"},
      {{"--window", "0x100"}, "--window: expected WIDTHxHEIGHT"},
      {{"--window", "720x-5"}, "--window: expected WIDTHxHEIGHT"},
      {{"--play-level", "x"}, "--play-level: expected a level number"},
      {{"--play-level", "3", "--play-endless"}, "choose one"},
      {{"--headless=yes"}, "--headless: takes no value"},
      {{"--resources", "/no/such/folder"}, "--resources: no folder"},
      {{"--data-dir", ""}, "--data-dir: needs a folder"},
  };
  // The edge cases include a seed too large for 64 bits, a day that February doesn't have, and
  // "0x100", which is read as width 0 and height 100, not as a hexadecimal number.
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.args[0]);
    try {
      app::parse_options(c.args);
      // Reached only when nothing was thrown. An exception of another type isn't caught here and
      // fails the test too.
      ADD_FAILURE() << "accepted";
    } catch (const app::UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
      // The message has to fit on one line.
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
  }
}

}  // namespace
