// The play report: a small table of events to exact CSV contents, progress lines on a long report,
// the charts drawn when matplotlib is present and a clear note when it cannot run, the flags.
#include "server/report/report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/store/sqlite_store.h"

namespace report_test {

// A store holding only a list of events.
class EventStore : public qs::Store {
 public:
  // The report takes its input from each_event, which replays this list in the order of insertion.
  // The other overrides return empty values just so that the class can be instantiated.
  std::vector<qs::Event> events;
  bool exists(std::int32_t) override { return false; }
  bool create(const qs::Player&, const std::string&) override { return false; }
  std::optional<std::string> key_hash(std::int32_t) override { return {}; }
  std::optional<qs::Player> load(std::int32_t) override { return {}; }
  bool raise_best(std::int32_t, std::int32_t, std::int32_t) override { return false; }
  bool set_counters(std::int32_t, const qs::Counters&) override { return false; }
  std::vector<qs::Ranked> top(int) override { return {}; }
  std::int64_t ranked_count() override { return 0; }
  std::int32_t highest() override { return 0; }
  int schema_version() override { return 1; }
  void each_event(const std::function<void(const qs::Event&)>& f) override {
    for (const auto& e : events) f(e);
  }
  void add(std::int32_t player, const std::string& time, const std::string& name, const std::string& attrs) {
    // The running index serves as the id, so each event has a different one. The member order here
    // is id, name, attributes, time, player, unlike the order of add's parameters.
    events.push_back({std::to_string(events.size()), name, attrs, time, player});
  }
};

// A file that cannot be opened reads as an empty string, so a missing report file shows up as a
// mismatch. Binary mode keeps the bytes exact.
std::string read(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A report folder of the test's own.
class ReportTest : public testing::Test {
 protected:
  // The process id and test name keep parallel runs apart. The initializer may ask for the current
  // test because googletest builds the fixture while that test is running.
  std::string dir = testing::TempDir() + "quillaby-report-" + std::to_string(getpid()) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name();
  EventStore store;
  void SetUp() override { std::filesystem::remove_all(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  qs::ReportOptions options() {
    qs::ReportOptions o;
    o.out_dir = dir;
    o.progress = nullptr;
    o.charts_script = std::string(QUILLABY_SOURCE_DIR) + "/server/report/charts.py";
    o.python = "/nonexistent/python3";  // charts only where a test draws them
    return o;
  }
  // Two players over three days: a won level, a next level chosen then started (two starts), a
  // late replay, props in both modes, advertisements, a shop grant whose name holds a comma.
  void fill_sessions() {
    const char* lvl = R"([["UserId","7"],["LevelType","普通关卡"],["LevelState","%s"],["LevelId","%d"]])";
    auto level = [&](std::int32_t p, const char* t, const char* state, int id) {
      // The filled template is roughly a hundred bytes, and snprintf would cut a longer text
      // rather than write past the buffer.
      char b[200];
      std::snprintf(b, sizeof b, lvl, state, id);
      store.add(p, t, "Level", b);
    };
    store.add(7, "2026-12-20 10:00:00", "ShowAD", R"([["UserId","7"],["AdType","开屏"]])");
    level(7, "2026-12-20 10:00:05", "Start", 3);
    store.add(7, "2026-12-20 10:01:00", "UseItem",
              R"([["UserId","7"],["ItemType","Pushup"],["ItemNumber","1"],["LevelType","3"]])");
    // A Finish carries the id of the level that comes next, so 4 here records a win of level 3.
    level(7, "2026-12-20 10:02:00", "Finish", 4);
    level(7, "2026-12-20 10:02:05", "Start", 4);
    level(7, "2026-12-20 10:02:07", "Start", 4);
    store.add(7, "2026-12-20 10:05:00", "ShowAD", R"([["UserId","7"],["AdType","插屏"]])");
    // 55 minutes after the last event, which opens a second session for player 7 that day.
    level(7, "2026-12-20 11:00:00", "Start", 4);
    store.add(7, "2026-12-20 11:00:30", "ShopInfo", R"([["UserId","7"],["ItemType","金币,大"],["ItemNumber","100"]])");
    store.add(9, "2026-12-21 23:50:00", "Level",
              R"([["UserId","9"],["LevelType","无尽模式"],["LevelState","Start"],["LevelId","-1"]])");
    store.add(9, "2026-12-21 23:55:00", "UseItem",
              R"([["UserId","9"],["ItemType","Magic"],["ItemNumber","1"],["LevelType","3"]])");
    // 15 minutes after the previous event, so the session begun at 23:50 goes on. The report
    // therefore splits sessions at some gap above 15 and below 55 minutes.
    store.add(9, "2026-12-22 00:10:00", "ShowAD", R"([["UserId","9"],["AdType","开屏"]])");
    // Two events that cannot be read, one for its time and the next for its attributes. They
    // appear in the summary's total but in none of the CSV files.
    store.add(9, "yesterday", "ShowAD", R"([["UserId","9"],["AdType","开屏"]])");
    store.add(9, "2026-12-22 00:11:00", "ShowAD", R"(not json)");
    level(7, "2026-12-22 09:00:00", "Start", 1);
    level(7, "2026-12-22 09:03:00", "Finish", 2);
  }
};

TEST_F(ReportTest, SmallTableGivesExactCsvFiles) {
  fill_sessions();
  qs::ReportResult r = qs::write_report(store, options());
  // Stops here on an error, since the comparisons below would then only repeat it for each file.
  ASSERT_EQ(r.error, "");
  const std::pair<const char*, const char*> want[] = {
      // A session runs on past midnight; player 9 still counts among that day's players.
      {"daily.csv", "day,players,sessions,events\n2026-12-20,1,2,9\n2026-12-21,1,1,2\n2026-12-22,2,1,3\n"},
      // Level 3 won (sent as LevelId 4); level 4's start twice in two seconds is one game, the later replay another.
      {"level_funnel.csv", "level,players,starts,wins,win_rate\n1,1,1,1,1.000\n3,1,1,1,1.000\n4,1,2,0,0.000\n"},
      // The endless game's prop carries the classic level it was used beside.
      {"props_by_level.csv", "level,item_type,uses,items\n3,Magic,1,1\n3,Pushup,1,1\n"},
      {"ads_by_kind.csv", "ad_type,shown\n开屏,2\n插屏,1\n"},
      {"shop_purchases.csv", "item_type,grants,items\n\"金币,大\",1,100\n"},
  };
  for (const auto& [file, body] : want) EXPECT_EQ(read(dir + "/" + file), body) << file;
  std::string md = read(dir + "/summary.md");
  // Nine, two and three events in the daily rows make 14; the two unreadable ones bring the total
  // to 16.
  EXPECT_NE(md.find("- Events: 16 (2 unreadable, left out)"), std::string::npos) << md;
  EXPECT_NE(md.find("- Players: 2\n- Sessions: 4"), std::string::npos) << md;
  // Counts the classic levels only: one start each of levels 1 and 3 and two of level 4, with
  // levels 1 and 3 won. The endless game has its own line.
  EXPECT_NE(md.find("4 started, 2 won (50%)"), std::string::npos) << md;
  EXPECT_NE(md.find("- Endless games started: 1"), std::string::npos) << md;
}

TEST_F(ReportTest, LongReportTellsItsProgress) {
  for (int i = 0; i < 25000; ++i)
    store.add(i % 50, "2026-12-20 10:00:00", "ShowAD", R"([["UserId","1"],["AdType","开屏"]])");
  char* text = nullptr;
  std::size_t size = 0;
  // Text and size are dependable only after a flush or close, so the stream is closed before they
  // are read. The buffer then belongs to the caller and is freed once copied.
  std::FILE* out = open_memstream(&text, &size);
  qs::ReportOptions o = options();
  o.progress = out;
  EXPECT_EQ(qs::write_report(store, o).error, "");
  std::fclose(out);
  std::string log(text, size);
  std::free(text);
  // A line for each 10000 events and a closing one with the total, so 25000 events give three
  // lines.
  EXPECT_NE(log.find("report: 10000 events read\nreport: 20000 events read\nreport: 25000 events read in all"),
            std::string::npos)
      << log;
  // The events repeat with the same time and attributes under different ids, and each must still
  // be counted.
  EXPECT_EQ(read(dir + "/ads_by_kind.csv"), "ad_type,shown\n开屏,25000\n");
}

TEST_F(ReportTest, ChartsDrawnWhenMatplotlibIsPresent) {
  // A non-zero status covers both a missing interpreter and a failing import, and either one skips
  // the test.
  if (std::system("/usr/bin/python3 -c 'import matplotlib' 2>/dev/null") != 0)
    GTEST_SKIP() << "matplotlib is not installed";
  fill_sessions();
  qs::ReportOptions o = options();
  o.python = "";
  qs::ReportResult r = qs::write_report(store, o);
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.charts) << r.charts_note;
  for (const char* png :
       {"daily.png", "level_funnel.png", "props_by_level.png", "ads_by_kind.png", "shop_purchases.png"}) {
    // A PNG file starts with a non-ASCII byte followed by these three letters. For a missing file
    // substr throws, because position 1 lies past the end of the empty text, and googletest
    // reports that as a failure.
    EXPECT_EQ(read(dir + "/" + png).substr(1, 3), "PNG") << png;
    EXPECT_NE(read(dir + "/summary.md").find(std::string("](") + png + ")"), std::string::npos) << png;
  }
}

TEST_F(ReportTest, NoChartsYetCsvFilesAndSummarySayWhy) {
  fill_sessions();
  qs::ReportResult r = qs::write_report(store, options());
  // Charts are optional: failing to run Python leaves error empty and goes into charts_note, which
  // the summary must repeat.
  EXPECT_EQ(r.error, "");
  EXPECT_FALSE(r.charts);
  EXPECT_NE(r.charts_note.find("could not be run"), std::string::npos) << r.charts_note;
  EXPECT_TRUE(std::filesystem::exists(dir + "/level_funnel.csv"));
  std::string md = read(dir + "/summary.md");
  EXPECT_NE(md.find(r.charts_note), std::string::npos) << md;
  // The summary must not link to images that were not drawn.
  EXPECT_EQ(md.find(".png"), std::string::npos) << md;
}

TEST_F(ReportTest, FlagsAndStoreErrorsGiveExitCodes) {
  // Code 2 stands for a wrong command line: no flags, a flag without its value, no --out, an
  // unknown flag. Code 1 stands for a database that cannot be opened, be it a missing file or an
  // unknown kind.
  const struct {
    std::vector<std::string> args;
    int code;
  } cases[] = {
      {{}, 2},
      {{"--db"}, 2},
      {{"--db", "sqlite:x.db"}, 2},
      {{"--out", dir, "--colour"}, 2},
      {{"--db", "sqlite:" + dir + "-none.db", "--out", dir}, 1},
      {{"--db", "nosuch:thing", "--out", dir}, 1},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    EXPECT_EQ(qs::report_main(c.args), c.code) << joined;
  }
  // SQLite by default creates a file that is missing, so this checks that a mistyped path leaves
  // no empty database behind.
  EXPECT_FALSE(std::filesystem::exists(dir + "-none.db"));
}

// The command reads what the SQLite store holds, in the form the collector stores it.
TEST_F(ReportTest, CommandReadsTheSqliteStore) {
  std::string db = dir + ".db";
  {
    // The inner block closes this store before report_main opens the same file.
    qs::SqliteStore s(db);
    s.add_events({{"a", "Level", R"([["UserId","5"],["LevelType","普通关卡"],["LevelState","Start"],["LevelId","2"]])",
                   "2026-12-23 10:00:00", 5},
                  {"b", "ShowAD", R"([["UserId","5"],["AdType","插屏"]])", "2026-12-23 10:01:00", 5}});
  }
  // The charts script does not exist, and the command must still succeed with 0.
  EXPECT_EQ(qs::report_main({"--db", "sqlite:" + db, "--out", dir, "--charts", dir + "-none.py"}), 0);
  EXPECT_EQ(read(dir + "/level_funnel.csv"), "level,players,starts,wins,win_rate\n2,1,1,0,0.000\n");
  EXPECT_EQ(read(dir + "/ads_by_kind.csv"), "ad_type,shown\n插屏,1\n");
  // The database lies beside the report folder, so TearDown does not remove it. SQLite may leave
  // the -wal and -shm files next to it; removing one that is absent is no error.
  for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(db + tail);
}

}  // namespace report_test
