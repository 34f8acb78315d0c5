// The balance script (bots/balance.py) run on crafted sweeps: the levels nobody won, the easiest and
// hardest ten, a level easier than the ten before it, later folders replacing earlier rows, the
// charts as real PNG files, and bad input refused with the file and line named.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace balance_script_test {

namespace fs = std::filesystem;

const std::string kScript = QUILLABY_SOURCE_DIR "/bots/balance.py";
const std::string kFixtures = QUILLABY_SOURCE_DIR "/tests/bots/fixtures/balance/";

std::string read(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool has_matplotlib() {
  static const bool has = std::system("/usr/bin/python3 -c 'import matplotlib' 2>/dev/null") == 0;
  return has;
}

// The text from a "## title" line up to the next heading.
std::string section(const std::string& md, const std::string& title) {
  const auto start = md.find("## " + title + "\n");
  if (start == std::string::npos) return "";
  const auto end = md.find("\n## ", start + 1);
  return md.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The first column of a section's table rows: the level numbers in their order.
std::vector<int> table_levels(const std::string& text) {
  std::vector<int> levels;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.size() > 2 && line[0] == '|' && std::isdigit(static_cast<unsigned char>(line[2])))
      levels.push_back(std::stoi(line.substr(2)));
  return levels;
}

// One run of the script: its exit code and what it printed.
struct Outcome {
  int code = -1;
  std::string out, err;
};

Outcome run(const fs::path& out, const std::vector<std::string>& folders,
            const std::string& python = "/usr/bin/python3") {
  std::string cmd = python + " '" + kScript + "' --out '" + out.string() + "'";
  for (const auto& f : folders) cmd += " '" + f + "'";
  cmd += " >'" + out.string() + ".stdout' 2>'" + out.string() + ".stderr'";
  const int status = std::system(cmd.c_str());
  Outcome r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out.string() + ".stdout"),
            read(out.string() + ".stderr")};
  fs::remove(out.string() + ".stdout");
  fs::remove(out.string() + ".stderr");
  return r;
}

fs::path temp_folder(const std::string& name) {
  return fs::path(testing::TempDir()) / ("quillaby-balance-" + std::to_string(getpid()) + "-" + name);
}

#define NEEDS_MATPLOTLIB() \
  if (!has_matplotlib()) GTEST_SKIP() << "/usr/bin/python3 has no matplotlib"

// The crafted sweep with its one later correction (level 9 won by greedy), drawn once for all the
// tests that only read the report (drawing the charts takes about a second).
class Sweep : public testing::Test {
 protected:
  static inline fs::path out = temp_folder("sweep");
  static inline Outcome result;
  static inline std::string md;

  static void SetUpTestSuite() {
    if (!has_matplotlib()) return;
    fs::remove_all(out);
    result = run(out, {kFixtures + "sweep", kFixtures + "later"});
    md = read(out / "summary.md");
  }
  static void TearDownTestSuite() { fs::remove_all(out); }
  void SetUp() override {
    NEEDS_MATPLOTLIB();
    ASSERT_EQ(result.code, 0) << result.err;
  }
};

// A fresh output folder per test.
class BalanceScript : public testing::Test {
 protected:
  fs::path out = temp_folder(testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::remove_all(out); }
  void TearDown() override { fs::remove_all(out); }
};

TEST_F(Sweep, NamesTheLevelsNoStrategyWon) {
  // Level 9 is unwon in the sweep folder, but the later folder's greedy row wins it. The far
  // levels are every 50th: 300 and 350 follow each other there and make one run.
  const std::string unwon = section(md, "Not yet shown winnable");
  EXPECT_NE(unwon.find("Below 200: 1 level no strategy won in its budget: 17."), std::string::npos) << unwon;
  EXPECT_NE(unwon.find("From 200 on: 2 levels no strategy won in its budget: 300-350."), std::string::npos) << unwon;
}

TEST_F(Sweep, EasiestAndHardestTenByTheBestStrategyThenFewerLaunches) {
  // Level 0: random wins every game in 2 launches (greedy needs 3), tying level 2 and beating
  // level 1; level 20 breaks the curve and belongs among the easiest. Level 24 is random's best.
  EXPECT_EQ(table_levels(section(md, "Easiest ten")), (std::vector<int>{0, 2, 1, 3, 4, 20, 5, 6, 7, 8}));
  EXPECT_NE(section(md, "Easiest ten").find("| 0 | 1.000 | random | 2 | 7 |"), std::string::npos) << md;
  // Level 17 nobody won; at equal win rates more launches to win is harder.
  EXPECT_EQ(table_levels(section(md, "Hardest ten")), (std::vector<int>{17, 21, 19, 18, 23, 22, 16, 15, 13, 14}));
}

TEST_F(Sweep, ListsTheLevelEasierThanTheTenBeforeIt) {
  const std::string falls = section(md, "Where the curve falls");
  // Level 20 wins 0.8 after ten levels averaging 0.25; level 24 (0.4 after 0.2) is not 0.3 above.
  EXPECT_EQ(table_levels(falls), std::vector<int>{20}) << falls;
  EXPECT_NE(falls.find("| 20 | 0.800 | 0.250 |"), std::string::npos) << falls;
}

TEST_F(Sweep, FarLevelsAndEndless) {
  const std::string far = section(md, "Far levels (200 and above)");
  EXPECT_NE(far.find("Win themselves (every game won, median of at most 3 launches): 200."), std::string::npos) << far;
  EXPECT_NE(far.find("Never won: 300-350."), std::string::npos) << far;
  // Greedy's six scores 4800..7300 (nearest rank: median 5900, p90 7300); frames at 60 a second.
  EXPECT_NE(section(md, "Endless").find("| greedy | 6 | 5900 | 7300 | 7300 | 295.0 |"), std::string::npos) << md;
}

TEST_F(Sweep, DrawsEveryChartAsAPngAndLinksIt) {
  const char* charts[] = {"win_rate.png", "launches.png", "endless_scores.png", "far_levels.png", "summary.md"};
  for (const char* name : charts) {
    EXPECT_NE(result.out.find("wrote " + (out / name).string() + "\n"), std::string::npos) << result.out;
    if (fs::path(name).extension() != ".png") continue;
    EXPECT_EQ(read(out / name).substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
    EXPECT_NE(md.find(std::string("](") + name + ")"), std::string::npos) << name;
  }
  std::istringstream lines(md);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 100u) << line;
}

TEST_F(BalanceScript, AnEarlierFolderDoesNotReplaceALaterOne) {
  NEEDS_MATPLOTLIB();
  // The same two folders as Sweep the other way round: the sweep's unwon level 9 stands.
  const Outcome r = run(out, {kFixtures + "later", kFixtures + "sweep"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string unwon = section(read(out / "summary.md"), "Not yet shown winnable");
  EXPECT_NE(unwon.find("Below 200: 2 levels no strategy won in its budget: 9, 17."), std::string::npos) << unwon;
}

TEST_F(BalanceScript, ASweepWithoutFarLevelsOrEndlessDrawsNeither) {
  NEEDS_MATPLOTLIB();
  const Outcome r = run(out, {kFixtures + "later"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string md = read(out / "summary.md");
  EXPECT_TRUE(fs::exists(out / "win_rate.png"));
  EXPECT_FALSE(fs::exists(out / "far_levels.png"));
  EXPECT_FALSE(fs::exists(out / "endless_scores.png"));
  EXPECT_EQ(md.find("far_levels.png"), std::string::npos) << md;
  EXPECT_EQ(md.find("endless_scores.png"), std::string::npos) << md;
  EXPECT_NE(md.find("Every level was won at least once."), std::string::npos) << md;
}

TEST_F(BalanceScript, BadInputExitsTwoNamingTheFileAndLine) {
  const fs::path empty = out.string() + "-empty";
  fs::create_directories(empty);
  struct Case {
    std::string folder, message;
  };
  const Case cases[] = {
      {kFixtures + "bad/value", "bad/value/levels-greedy.csv:3: win_rate is not a number: 'most'"},
      {kFixtures + "bad/column", "bad/column/levels-greedy.csv:1: column missing: wins"},
      {kFixtures + "bad/short", "bad/short/endless-random.csv:2: 9 fields, the header has 14"},
      {kFixtures + "nowhere", "nowhere: no such folder"},
      {empty.string(), "-empty: no levels-*.csv or endless-*.csv in this folder"},
  };
  for (const Case& c : cases) {
    const Outcome r = run(out, {kFixtures + "later", c.folder});
    EXPECT_EQ(r.code, 2) << c.folder;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out / "summary.md")) << c.folder;
  }
  fs::remove_all(empty);
}

TEST_F(BalanceScript, MissingMatplotlibExitsThree) {
  // Without its site folders Debian's python finds no matplotlib, only the standard library.
  if (std::system("/usr/bin/python3 -S -c 'import matplotlib' 2>/dev/null") == 0)
    GTEST_SKIP() << "matplotlib is importable even without the site folders";
  const Outcome r = run(out, {kFixtures + "later"}, "/usr/bin/python3 -S");
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("matplotlib is missing (apt-get install python3-matplotlib)"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(out / "summary.md"));
}

}  // namespace balance_script_test
