// Faulty level files are rejected before a board exists: a log line names the file and the
// line, and the current level is the unloaded default record of the level asked for.
#include <gtest/gtest.h>

#include "core/yxsj.h"
#include "levels_fixture.h"

namespace {

using game::yxsj;
using levels_test::FixtureFolder;
using levels_test::LogCapture;

// One pattern with a single kind-1 cell at xh 0. It serves as a good file for level 0 and as one
// too short for level 3.
const char* kOnePattern = R"({"gklb": [{"fklb": [{"xh": 0, "lx": 1}]}]})";

// Builds a valid pattern file with the given number of identical patterns, so that the level's
// pattern index is in range and the grid file is the only possible fault.
std::string patterns(int count) {
  std::string s = R"({"gklb": [)";
  for (int i = 0; i < count; ++i) s += std::string(i ? "," : "") + R"({"fklb": [{"xh": 1, "lx": 1}]})";
  return s + "]}";
}

// Checks the whole rejection contract. The board is compared with a freshly constructed record of
// the same bh and sjbh, so a partly filled board fails. Exactly one error may be logged, and it
// must contain each of the given words.
void expect_rejected(int bh, const std::vector<std::string>& errors, const std::vector<std::string>& words) {
  const game::GK& gk = yxsj::dqgk;
  EXPECT_FALSE(gk.loaded);
  EXPECT_EQ(gk.bh, bh);
  EXPECT_EQ(gk.zstj, 0);
  EXPECT_EQ(gk.fssz, game::GK(bh, gk.sjbh).fssz);  // nothing of the faulty file got in
  EXPECT_EQ(gk.tsfk, game::GK(bh, gk.sjbh).tsfk);
  // Has to be an ASSERT: with an empty list, errors[0] below would read out of bounds.
  ASSERT_EQ(errors.size(), 1u);
  for (const auto& w : words) EXPECT_NE(errors[0].find(w), std::string::npos) << errors[0] << " lacks " << w;
}

struct GridFault {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string text;
  const char* line;  // the line the log must name
};

class BadGridFile : public ::testing::TestWithParam<GridFault> {};

TEST_P(BadGridFile, IsRejectedNamingFileAndLine) {
  FixtureFolder dir;
  dir.write("gksj/gksj1.json", patterns(20));
  // Written with an extension, while the log is expected to name the path without one.
  dir.write("gksj/metal57.txt", GetParam().text);
  LogCapture log;
  yxsj::jzgksj(57);
  expect_rejected(57, log.errors, {"gksj/metal57", GetParam().line});
}

std::string lines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "1,1,1,1,1\n";
  return s;
}

INSTANTIATE_TEST_SUITE_P(Faults, BadGridFile,
                         ::testing::Values(GridFault{"SixValues", "2,4\n2,4,8,16,32,64\n", "line 2"},
                                           GridFault{"SixteenLines", lines(16), "line 16"},
                                           GridFault{"Word", "2,4\n8,16\n1,x,4\n", "line 3"},
                                           GridFault{"Fraction", "2.5,4\n", "line 1"},
                                           GridFault{"EmptyValue", "2,4\n2,,4\n", "line 2"},
                                           GridFault{"TrailingComma", "2,4,\n", "line 1"},
                                           GridFault{"BlankLineInside", "2,4\r\n\r\n8,16\r\n", "line 2"},
                                           GridFault{"BeyondInt", "2,4\n99999999999\n", "line 2"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BadLevelFiles, FifteenLinesAreStillAGrid) {
  FixtureFolder dir;
  dir.write("gksj/gksj1.json", patterns(20));
  dir.write("gksj/metal57.txt", lines(15));
  LogCapture log;
  yxsj::jzgksj(57);
  EXPECT_TRUE(yxsj::dqgk.loaded);
  EXPECT_TRUE(log.errors.empty());
}

TEST(BadLevelFiles, MissingGridFile) {
  FixtureFolder dir;
  // The pattern file is valid, so the single error can come only from the absent grid.
  dir.write("gksj/gksj0.json", patterns(10));
  LogCapture log;
  yxsj::jzgksj(7);
  expect_rejected(7, log.errors, {"gksj/metal7", "missing"});
}

TEST(BadLevelFiles, MissingPatternFile) {
  FixtureFolder dir;
  // Level 200 reuses grid 150 and takes its pattern from file 2, which is the one left out here.
  dir.write("gksj/metal150.txt", "2,4\n");
  LogCapture log;
  yxsj::jzgksj(200);
  expect_rejected(200, log.errors, {"gksj/gksj2", "missing"});
}

TEST(BadLevelFiles, PatternIndexBeyondTheFile) {
  FixtureFolder dir;
  dir.write("gksj/gksj0.json", kOnePattern);
  dir.write("gksj/tsgk3.txt", "2,4\n");
  LogCapture log;
  yxsj::jzgksj(3);
  expect_rejected(3, log.errors, {"gksj/gksj0", "pattern 3", "has 1"});
  // The first capture already holds an error, so a second one is needed for the count of exactly
  // one to hold.
  LogCapture again;
  yxsj::jzgksj(-1);  // no level below 0: no pattern -1 either
  expect_rejected(-1, again.errors, {"gksj/gksj0", "pattern -1"});
}

TEST(BadLevelFiles, PatternFileFaultsNameTheirPlace) {
  struct Case {
    const char* text;
    const char* place;
  };
  // The place depends on how far reading got: broken syntax is reported by line, a wrong type or
  // missing key by its path inside the JSON. 1e400 is too large for a double and is refused as
  // invalid JSON, not as a bad xh.
  for (const Case& c :
       {Case{"{\n  \"gklb\": [\n    {\"fklb\": [{\"xh\": 1, \"lx\": }]}\n  ]\n}", "line 3"},
        Case{R"({"gklb": [{"fklb": [{"xh": 1, "lx": 1}, {"xh": "2", "lx": 1}]}]})", "/gklb/0/fklb/1/xh"},
        Case{R"({"gklb": [{"fklb": [{"xh": 1.5, "lx": 1}]}]})", "/gklb/0/fklb/0/xh"},
        Case{R"({"gklb": [{"fklb": []}, {"cells": []}]})", "/gklb/1"}, Case{R"({"levels": []})", "gklb"},
        Case{R"({"gklb": [{"fklb": [{"xh": 1e400, "lx": 1}]}]})", "not valid JSON"}}) {
    // Folder and capture are made anew for each case, since the same path gets other text and only
    // one error may be logged.
    FixtureFolder dir;
    dir.write("gksj/gksj0.json", c.text);
    dir.write("gksj/tsgk0.txt", "2,4\n");
    LogCapture log;
    yxsj::jzgksj(0);
    expect_rejected(0, log.errors, {"gksj/gksj0", c.place});
  }
}

TEST(LevelFiles, AGoodFixtureLoadsAndIsKeptAfterTheFirstRead) {
  FixtureFolder dir;
  dir.write("gksj/gksj0.json", kOnePattern);
  dir.write("gksj/tsgk0.csv", "2,4,8,16,32\r\n");
  LogCapture log;
  yxsj::jzgksj(0);
  ASSERT_TRUE(yxsj::dqgk.loaded);
  // The only line is row 0, so its fifth value lands in column 4, and the pattern's xh 0 marks
  // column 0 of that same row.
  EXPECT_EQ(yxsj::dqgk.fssz[4][0], 32);
  EXPECT_EQ(yxsj::dqgk.tsfk[0][0], 1);
  EXPECT_EQ(yxsj::dqgk.zstj, 1);
  // Both files were read once and are kept: the level still loads without them.
  dir.remove("gksj/gksj0.json");
  dir.remove("gksj/tsgk0.csv");
  // Clears the record, so the checks after the second load cannot pass on what the first one left
  // behind.
  yxsj::dqgk = game::GK{};
  yxsj::jzgksj(0);
  EXPECT_TRUE(yxsj::dqgk.loaded);
  EXPECT_EQ(yxsj::dqgk.fssz[4][0], 32);
  EXPECT_TRUE(log.errors.empty());
}

}  // namespace
