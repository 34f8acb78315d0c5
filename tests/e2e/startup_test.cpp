// Start-up and shut-down of the real binary: flags, faulty scene data, the shipped scene, and the
// end of input.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "driver_process.h"

namespace {

using json = nlohmann::json;

// Counts newline characters, so a last line without one adds nothing: "a\nb" gives 1, and so does
// "a\n".
std::size_t lines_of(const std::string& s) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// Sends its commands one at a time to a single process, each answered before the next goes out.
// The checks are EXPECT, so a failed one does not skip the folder's removal at the end.
TEST(Startup, TheShippedSceneStartsAndEndsWithItsInput) {
  const std::string dir = e2e::fresh_folder();
  e2e::DriverProcess game(e2e::drive_args(dir));
  EXPECT_EQ(game.send(R"({"step": 1})")["frame"], 1);
  EXPECT_EQ(game.send(R"({"find": "uiroot"})")["active"], true);
  EXPECT_EQ(game.send(R"({"find": "ggxt/sdk"})")["ok"], true);
  const json title = game.send(R"({"find": "uiroot/title"})");
  EXPECT_NE(title["text"].get<std::string>().find("数字方块"), std::string::npos);
  const std::string shot = dir + "/main.png";
  // Building the command as json escapes quotes or backslashes in the folder's path.
  EXPECT_EQ(game.send(json{{"screenshot", shot}}.dump())["ok"], true) << game.error_output();
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_EQ(game.finish(), 0);  // end of input: exit 0 after the last answer
  std::filesystem::remove_all(dir);
}

TEST(Startup, FaultyFlagsAndDataStopWithOneLine) {
  const std::string fixtures = QUILLABY_E2E_FIXTURES;
  const std::string dir = e2e::fresh_folder();
  // The scene name goes last, so it is also what the trace below prints for these cases.
  auto scene_args = [&](const char* scene) {
    auto a = e2e::drive_args(dir);
    a.insert(a.end(), {"--resources", fixtures, "--scene", scene});
    return a;
  };
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> parts;  // each appears in the one line on standard error
  };
  // Where it matters, the parts pin the place of the fault as well as the file: broken_field must
  // be reported with the JSON pointer down to its fontsize.
  const Case cases[] = {
      {{"--headless", "--seed", "many"}, {"--seed"}},
      {{"--fast"}, {"unknown argument '--fast'"}},
      {{"--headless", "--drive", "--settings", fixtures + "/none.json"}, {"none.json"}},
      {scene_args("scene/broken_field"), {"broken_field.json", "/objects/0/children/0/components/Text/fontsize"}},
      {scene_args("scene/broken_syntax"), {"broken_syntax.json:3:"}},
      {scene_args("scene/absent"), {"absent.json", "not found"}},
      // A number beyond a double's range (1e400) is a fault of the file like any other.
      {{"--headless", "--drive", "--settings", fixtures + "/settings/huge_number.json"},
       {"huge_number.json", "a number beyond the range of a double"}},
      {scene_args("scene/huge_number"), {"scene/huge_number.json", "a number beyond the range of a double"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    // A step command is waiting on the input, so the empty standard output below shows that the
    // run stopped before answering it. Exit code 2 sets a faulty start apart from the 0 of a
    // normal end.
    const e2e::Finished f = e2e::run_to_end(c.args, "{\"step\": 1}\n");
    EXPECT_EQ(f.code, 2);
    EXPECT_EQ(f.out, "");
    EXPECT_EQ(lines_of(f.err), 1u) << f.err;
    for (const std::string& part : c.parts) EXPECT_NE(f.err.find(part), std::string::npos) << f.err;
  }
  std::filesystem::remove_all(dir);
}

TEST(Startup, HelpAndEmptyInput) {
  const e2e::Finished help = e2e::run_to_end({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--play-level"), std::string::npos);

  const std::string dir = e2e::fresh_folder();
  // With no command to answer, the run still ends normally and prints nothing, not even a
  // greeting.
  const e2e::Finished empty = e2e::run_to_end(e2e::drive_args(dir), "");
  EXPECT_EQ(empty.code, 0) << empty.err;
  EXPECT_EQ(empty.out, "");
  std::filesystem::remove_all(dir);
}

}  // namespace
