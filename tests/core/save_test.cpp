// The save file: its layout, round trip, lenient reading, damage recovery and the load rules.
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/jd_json.h"
#include "core_fixture.h"

namespace game::test {
namespace {

using SaveTest = CoreTest;
using json = nlohmann::ordered_json;

std::string file(const char* name) {
  return eng::Storage::read(name).value_or("<missing>");
}

// The coins of the record a file holds; -1 when it holds none.
std::int64_t coins_in(const char* name) {
  const auto jd = from_save_text(file(name));
  return jd ? jd->jb : -1;
}

TEST_F(SaveTest, FileHoldsTheThirtyOneKeysInRecordOrder) {
  const json o = json::parse(to_save_text(JD()));
  std::vector<std::string> keys;
  for (const auto& [k, v] : o.items()) keys.push_back(k);
  const std::vector<std::string> expected = {"jlsj",   "qdsj",  "id",   "qdts",   "hyd",    "fhcs", "zs",   "swcs",
                                             "jscs",   "jb",    "zgfs", "fkpfbh", "ztpfbh", "dqgk", "hp",   "tl",
                                             "hc",     "hfdjs", "kyqd", "sykg",   "xaz",    "wjms", "qdxy", "fkpflb",
                                             "ztpflb", "splb",  "qdlb", "rwlb",   "lblb",   "czlb", "ydlb"};
  EXPECT_EQ(keys, expected);
  const auto entry_keys = [](const json& e) {
    std::vector<std::string> k;
    for (const auto& [key, v] : e.items()) k.push_back(key);
    return k;
  };
  using K = std::vector<std::string>;
  EXPECT_EQ(entry_keys(o["fkpflb"][0]), (K{"lx", "bh", "zt", "jg"}));
  EXPECT_EQ(entry_keys(o["splb"][0]), (K{"mc", "wtmc", "bh", "sl", "cs", "xhjb"}));
  EXPECT_EQ(entry_keys(o["qdlb"][0]), (K{"bh", "jl", "qd"}));
  EXPECT_EQ(entry_keys(o["qdlb"][0]["jl"][0]), (K{"mc", "wtmc", "bh", "sl", "cs", "xhjb"}));
  EXPECT_EQ(entry_keys(o["rwlb"][0]), (K{"mc", "czbh", "cs", "tj", "hyd", "zt"}));
  EXPECT_EQ(entry_keys(o["lblb"][0]), (K{"jl", "tj", "zt"}));
  EXPECT_EQ(entry_keys(o["czlb"][0]), (K{"mc", "mc1", "bh", "cs", "fjtj"}));
  EXPECT_EQ(entry_keys(o["ydlb"][0]), (K{"bh", "wc"}));
  EXPECT_EQ(o["splb"][0]["mc"], "生命");
  EXPECT_TRUE(o["hfdjs"].is_number());
  EXPECT_TRUE(o["kyqd"].is_boolean());
}

TEST_F(SaveTest, TextIsIndentedAndRoundTripsExactly) {
  JD jd;
  jd.jlsj = "2024-03-10 12:00:00";
  jd.qdsj = "2024-03-09 08:30:05";
  jd.id = 654321;
  jd.jb = 5'000'000'000;  // beyond 32 bits
  jd.zgfs = 98765;
  jd.hfdjs = 17.3f;
  jd.qdts = 3;
  jd.wjms = true;
  jd.fkpflb[4].zt = 1;
  jd.qdlb[1].jl[0].sl = 4;
  jd.ydlb[20].wc = true;
  const std::string text = to_save_text(jd);
  EXPECT_NE(text.find("\n    \"jlsj\": \"2024-03-10 12:00:00\""), std::string::npos);
  EXPECT_NE(text.find("\"hfdjs\": 17.3,"), std::string::npos);
  const auto back = from_save_text(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->hfdjs, 17.3f);
  EXPECT_EQ(back->jb, 5'000'000'000);
  EXPECT_EQ(to_save_text(*back), text);
}

TEST_F(SaveTest, MissingFieldsReadAsDefaultsAndUnknownOnesAreIgnored) {
  const auto jd = from_save_text(R"({"hp": 7, "future": {"x": 1}, "qdlb": [{"bh": 2, "extra": 5}],
                                      "fkpflb": [{"bh": 0, "zt": 1}, {"bh": 1}]})");
  ASSERT_TRUE(jd);
  EXPECT_EQ(jd->hp, 7);
  EXPECT_EQ(jd->tl, 2);
  EXPECT_EQ(jd->hfdjs, 180.0f);
  EXPECT_EQ(jd->ztpflb.size(), 21u);  // absent list: the new record's list
  EXPECT_EQ(jd->rwlb.size(), 5u);
  ASSERT_EQ(jd->qdlb.size(), 1u);  // present list: exactly the file's entries
  EXPECT_EQ(jd->qdlb[0].bh, 2);
  EXPECT_TRUE(jd->qdlb[0].jl.empty());
  ASSERT_EQ(jd->fkpflb.size(), 2u);
  EXPECT_EQ(jd->fkpflb[1].zt, 0);
  EXPECT_EQ(jd->fkpflb[1].jg, 8192);
  EXPECT_EQ(to_save_text(*jd).find("future"), std::string::npos);
}

TEST_F(SaveTest, WrongTypedFieldsKeepTheirDefaults) {
  const auto jd = from_save_text(
      R"({"hp": "many", "jb": 12.9, "kyqd": 0, "zs": 1e30, "hfdjs": 1e9, "tl": 5, "splb": 3, "rwlb": [7]})");
  ASSERT_TRUE(jd);
  EXPECT_EQ(jd->hp, 25);
  EXPECT_EQ(jd->jb, 12);  // a number in integer form or not: whole part taken
  EXPECT_TRUE(jd->kyqd);
  EXPECT_EQ(jd->zs, kMaxCount);  // a number, only out of range: the nearest bound
  EXPECT_EQ(jd->hfdjs, 180.0f);
  EXPECT_EQ(jd->tl, 5);
  EXPECT_EQ(jd->splb.size(), 7u);
  ASSERT_EQ(jd->rwlb.size(), 1u);
  EXPECT_TRUE(logged("'hp'"));
  EXPECT_TRUE(logged("'splb'"));
}

// A loaded number outside its field's range: the nearest bound, and one warning naming the field.
TEST_F(SaveTest, OutOfRangeValuesTakeTheNearestBound) {
  const json three_entries = json::array({json::object(), json::object(), json::object()});
  auto entry = [&](const char* list, std::size_t i, json fields) {
    json a = three_entries;
    a[i] = std::move(fields);
    return json{{list, a}};
  };
  const struct {
    json file;
    const char* field;  // as the one warning names it; null: inside its range, no warning
    std::function<std::int64_t(const JD&)> value;
    std::int64_t expected;
  } cases[] = {
      {{{"dqgk", -5}}, "dqgk", [](const JD& j) { return j.dqgk; }, 0},
      {{{"dqgk", 2147483647}}, "dqgk", [](const JD& j) { return j.dqgk; }, kMaxLevel},
      {{{"dqgk", 1e300}}, "dqgk", [](const JD& j) { return j.dqgk; }, kMaxLevel},
      {{{"hp", -100}}, "hp", [](const JD& j) { return j.hp; }, 0},
      {{{"hp", 30}}, "hp", [](const JD& j) { return j.hp; }, 25},
      {{{"jb", -1}}, "jb", [](const JD& j) { return j.jb; }, 0},
      {{{"jb", 18446744073709551615u}}, "jb", [](const JD& j) { return j.jb; }, kMaxCoins},
      {{{"zs", -3}}, "zs", [](const JD& j) { return j.zs; }, 0},
      {{{"tl", -2}}, "tl", [](const JD& j) { return j.tl; }, 0},
      {{{"hc", -1e30}}, "hc", [](const JD& j) { return j.hc; }, 0},
      {{{"hc", 5000000000}}, "hc", [](const JD& j) { return j.hc; }, kMaxCount},
      {{{"fhcs", -1}}, "fhcs", [](const JD& j) { return j.fhcs; }, 0},
      {{{"jscs", -1}}, "jscs", [](const JD& j) { return j.jscs; }, 0},
      {{{"hyd", -20}}, "hyd", [](const JD& j) { return j.hyd; }, 0},
      {{{"qdts", 9}}, "qdts", [](const JD& j) { return j.qdts; }, 7},
      {{{"swcs", 12}}, "swcs", [](const JD& j) { return j.swcs; }, 9},
      {{{"swcs", -1}}, "swcs", [](const JD& j) { return j.swcs; }, 0},
      {{{"zgfs", 1e12}}, "zgfs", [](const JD& j) { return j.zgfs; }, std::numeric_limits<int>::max()},
      {{{"fkpfbh", 10}}, "fkpfbh", [](const JD& j) { return j.fkpfbh; }, 0},  // ten block skins: 0–9
      {{{"ztpfbh", -1}}, "ztpfbh", [](const JD& j) { return j.ztpfbh; }, 0},
      {{{"ztpfbh", 1e30}}, "ztpfbh", [](const JD& j) { return j.ztpfbh; }, 0},
      {{{"fkpfbh", 2}, {"fkpflb", three_entries}}, nullptr, [](const JD& j) { return j.fkpfbh; }, 2},
      {{{"fkpfbh", 3}, {"fkpflb", three_entries}}, "fkpfbh", [](const JD& j) { return j.fkpfbh; }, 0},
      {entry("splb", 2, {{"cs", -1}}), "splb[2].cs", [](const JD& j) { return j.splb[2].cs; }, 0},
      {entry("splb", 0, {{"xhjb", -200}}), "splb[0].xhjb", [](const JD& j) { return j.splb[0].xhjb; }, 0},
      {entry("czlb", 1, {{"cs", -4}}), "czlb[1].cs", [](const JD& j) { return j.czlb[1].cs; }, 0},
      {entry("rwlb", 0, {{"hyd", 1e10}}), "rwlb[0].hyd", [](const JD& j) { return j.rwlb[0].hyd; }, kMaxCount},
      {entry("lblb", 1, {{"tj", -20}}), "lblb[1].tj", [](const JD& j) { return j.lblb[1].tj; }, 0},
      {entry("fkpflb", 0, {{"jg", -8192}}), "fkpflb[0].jg", [](const JD& j) { return j.fkpflb[0].jg; }, 0},
      {entry("qdlb", 1, {{"jl", json::array({{{"sl", -500}}})}}), "qdlb[1].jl[0].sl",
       [](const JD& j) { return j.qdlb[1].jl[0].sl; }, 0},
  };
  for (const auto& c : cases) {
    log_.clear();
    const auto jd = from_save_text(c.file.dump());
    ASSERT_TRUE(jd) << c.file;
    EXPECT_EQ(c.value(*jd), c.expected) << c.file;
    ASSERT_EQ(log_.size(), c.field ? 1u : 0u) << c.file;
    if (c.field) {
      EXPECT_NE(log_[0].find("'" + std::string(c.field) + "'"), std::string::npos) << log_[0];
    }
  }
  log_.clear();
  const auto jd = from_save_text(R"({"hfdjs": -3.5})");
  EXPECT_EQ(jd->hfdjs, 0.0f);  // due at once, as it was
  EXPECT_TRUE(logged("'hfdjs' is out of range (-3.5)"));
}

// Whatever the game itself saves (at the bounds too) reads back unchanged and without a word.
TEST_F(SaveTest, ARecordAtItsBoundsReadsBackWithoutAWarning) {
  JD jd;
  jd.dqgk = kMaxLevel;
  jd.jb = kMaxCoins;
  jd.zs = kMaxCount;
  jd.hp = 0;
  jd.hfdjs = 0;
  jd.qdts = 7;
  jd.swcs = 9;
  jd.fkpfbh = 9;
  jd.ztpfbh = 20;
  jd.zgfs = std::numeric_limits<int>::max();
  const std::string text = to_save_text(jd);
  const auto back = from_save_text(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(to_save_text(*back), text);
  EXPECT_TRUE(log_.empty()) << log_[0];
}

TEST_F(SaveTest, NotARecordIsNothing) {
  for (const char* text : {"", "{", "[1, 2]", "\"jd\"", "{\"hp\": 3,}", "\xff\xfe"})
    EXPECT_FALSE(from_save_text(text)) << text;
}

TEST_F(SaveTest, FirstRunCreatesAndSavesANewRecord) {
  yxsj::jzjd();
  ASSERT_TRUE(yxsj::jd);
  EXPECT_EQ(yxsj::jd->jlsj, "2024-03-10 12:00:00");
  EXPECT_EQ(file(yxsj::kSaveFile), to_save_text(*yxsj::jd));
  EXPECT_FALSE(eng::Storage::exists(yxsj::kBackupFile));  // nothing older to keep
  EXPECT_EQ(yxsj::lxsj, 0);
}

TEST_F(SaveTest, EachSaveKeepsThePreviousOneAsBackup) {
  yxsj::jzjd();
  const std::string first = file(yxsj::kSaveFile);
  yxsj::jd->jb = 77;
  yxsj::bcjd();
  EXPECT_EQ(file(yxsj::kBackupFile), first);
  const std::string second = file(yxsj::kSaveFile);
  EXPECT_EQ(coins_in(yxsj::kSaveFile), 77);
  yxsj::jd->jb = 78;
  yxsj::bcjd();
  EXPECT_EQ(file(yxsj::kBackupFile), second);
}

TEST_F(SaveTest, DamagedFileIsKeptAsideAndTheBackupUsed) {
  yxsj::jzjd();
  yxsj::jd->jb = 500;
  yxsj::bcjd();
  yxsj::jd->jb = 900;
  yxsj::bcjd();  // backup now holds jb 500
  const std::string damaged = "{\"jlsj\": \"2024-03-10 12:00:00\", \"jb\": 9";
  ASSERT_TRUE(eng::Storage::write(yxsj::kSaveFile, damaged));

  yxsj::reset();
  yxsj::jzjd();
  ASSERT_TRUE(yxsj::jd);
  EXPECT_EQ(yxsj::jd->jb, 500);
  EXPECT_EQ(file(yxsj::kCorruptFile), damaged);
  EXPECT_TRUE(logged(yxsj::kCorruptFile));
  EXPECT_TRUE(logged("restored"));
  EXPECT_EQ(file(yxsj::kSaveFile), damaged);  // not replaced until the next save

  yxsj::bcjd();
  EXPECT_EQ(coins_in(yxsj::kSaveFile), 500);
  EXPECT_EQ(coins_in(yxsj::kBackupFile), 500);  // the damaged text never becomes the backup
  EXPECT_EQ(file(yxsj::kCorruptFile), damaged);
}

TEST_F(SaveTest, DamagedFileWithoutBackupStartsANewRecord) {
  ASSERT_TRUE(eng::Storage::write(yxsj::kSaveFile, "not json"));
  yxsj::jzjd();
  ASSERT_TRUE(yxsj::jd);
  EXPECT_EQ(yxsj::jd->jb, 0);
  EXPECT_EQ(file(yxsj::kCorruptFile), "not json");
  EXPECT_TRUE(from_save_text(file(yxsj::kSaveFile)));
  EXPECT_TRUE(logged("new progress record"));
}

TEST_F(SaveTest, MissingFileWithABackupRestoresIt) {
  yxsj::jzjd();
  yxsj::jd->zs = 42;
  yxsj::bcjd();
  yxsj::bcjd();  // the backup holds zs 42 too
  ASSERT_TRUE(eng::Storage::remove(yxsj::kSaveFile));
  yxsj::reset();
  yxsj::jzjd();
  EXPECT_EQ(yxsj::jd->zs, 42);
}

// The coins of the record in the file at this path; -1 when it holds none.
std::int64_t coins_at(const std::filesystem::path& path) {
  const auto text = eng::Storage::read_file(path.string());
  const auto jd = text ? from_save_text(*text) : std::nullopt;
  return jd ? jd->jb : -1;
}

void write_record(const std::filesystem::path& path, std::int64_t coins) {
  JD jd;
  jd.jlsj = "2024-03-10 11:00:00";
  jd.jb = coins;
  ASSERT_TRUE(eng::Storage::write_file(path.string(), to_save_text(jd)));
}

// A save kept behind a symbolic link (a synced folder): the file it points to is read and
// replaced in its own place, with the backup and a damaged copy beside it; the link stays.
TEST_F(SaveTest, ALinkedSaveIsReadAndWrittenWhereItPoints) {
  const auto synced = dir_ / "synced";
  std::filesystem::create_directories(synced);
  write_record(synced / "mine.json", 321);
  std::filesystem::create_symlink("synced/mine.json", dir_ / yxsj::kSaveFile);
  yxsj::jzjd();
  EXPECT_EQ(yxsj::jd->jb, 321);
  yxsj::jd->jb = 654;
  yxsj::bcjd();
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / yxsj::kSaveFile));
  EXPECT_EQ(coins_at(synced / "mine.json"), 654);
  EXPECT_EQ(coins_at(synced / "mine.json.bak"), 321);
  EXPECT_FALSE(std::filesystem::exists(dir_ / yxsj::kBackupFile));

  ASSERT_TRUE(eng::Storage::write_file((synced / "mine.json").string(), "{"));
  yxsj::reset();
  yxsj::jzjd();
  EXPECT_EQ(yxsj::jd->jb, 321);  // the backup beside the target
  EXPECT_EQ(eng::Storage::read_file((synced / "mine.json.corrupt").string()), "{");
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / yxsj::kSaveFile));
}

// A link that cannot be followed is an unreadable save: logged, left as it is, the backup used
// if there is one, and no save of the run goes through it, even once its target appears.
TEST_F(SaveTest, ASaveBehindALinkThatLeadsNowhereIsLeftAsItIs) {
  const struct {
    const char* what;
    const char* link;    // the link's text, relative to the data folder
    const char* backup;  // where the last good copy lies, relative to the data folder; "" none
    std::int64_t coins;  // of the record the game then plays
  } cases[] = {
      {"a synced folder not mounted yet", "synced/mine.json", "synced/mine.json.bak", 321},
      {"a link to itself", "wjsj.json", "wjsj.json.bak", 321},
      {"nothing left to recover", "synced/mine.json", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto data = dir_ / c.what;
    std::filesystem::create_directories(data / "synced");
    eng::Storage::set_root(data.string());
    std::filesystem::create_symlink(c.link, data / yxsj::kSaveFile);
    if (*c.backup) write_record(data / c.backup, 321);
    log_.clear();
    yxsj::reset();
    yxsj::jzjd();
    ASSERT_TRUE(yxsj::jd);
    EXPECT_EQ(yxsj::jd->jb, c.coins);
    EXPECT_TRUE(logged("wjsj.json cannot be read"));

    yxsj::jd->jb = 5;
    yxsj::bcjd();
    write_record(data / "synced/mine.json", 999);  // the folder comes back while the game runs
    yxsj::bcjd();
    EXPECT_EQ(std::filesystem::read_symlink(data / yxsj::kSaveFile), c.link);
    EXPECT_EQ(coins_at(data / "synced/mine.json"), 999);
    if (*c.backup)
      EXPECT_EQ(coins_at(data / c.backup), 321);
    else
      EXPECT_FALSE(std::filesystem::exists(data / "synced/mine.json.bak"));
  }
}

// A session across midnight: the save on the new day runs the day start (and the streak check)
// before it stamps the time, so the next start that day has nothing left to run.
TEST_F(SaveTest, ASaveOnALaterDayRunsTheDayStartFirst) {
  eng::Clock::set(at(2024, 3, 10, 23, 50));
  yxsj::jzjd();
  auto played_today = [] {
    JD& jd = *yxsj::jd;
    jd.hyd = 60;
    jd.fhcs = 0;
    jd.kyqd = false;
    jd.splb[0].cs = 0;
  };
  played_today();
  yxsj::jd->qdsj = "2024-03-09 08:00:00";
  yxsj::jd->qdts = 3;
  yxsj::bcjd();
  EXPECT_EQ(yxsj::jd->hyd, 60);  // the same day

  eng::Clock::set(at(2024, 3, 11, 0, 5));
  yxsj::bcjd();
  EXPECT_EQ(yxsj::jd->jlsj, "2024-03-11 00:05:00");
  const auto saved = from_save_text(file(yxsj::kSaveFile));
  ASSERT_TRUE(saved);
  for (const JD* jd : {static_cast<const JD*>(yxsj::jd.get()), &*saved}) {
    EXPECT_EQ(jd->hyd, 0);
    EXPECT_EQ(jd->fhcs, 3);
    EXPECT_TRUE(jd->kyqd);
    EXPECT_EQ(jd->splb[0].cs, 10);
    EXPECT_EQ(jd->qdts, 0);  // the 10th passed without a sign-in
  }

  played_today();
  eng::Clock::set(at(2024, 3, 11, 0, 30));
  yxsj::bcjd();
  eng::Clock::set(at(2024, 3, 10, 22));  // a clock set back is no new day either
  yxsj::bcjd();
  EXPECT_EQ(yxsj::jd->hyd, 60);
  EXPECT_FALSE(yxsj::jd->kyqd);
}

// The day start a load ran is not run again by the first save of the day: a sign-in made in
// between stands, and the fifth task keeps the template the load drew.
TEST_F(SaveTest, ADayStartRunsOncePerDayAcrossLoadAndSave) {
  eng::Clock::set(at(2024, 3, 10, 20));
  yxsj::jzjd();
  yxsj::reset();
  for (int run = 0; run < 8; ++run) {  // the template draw is random: several days
    eng::Clock::set(at(2024, 3, 11 + run, 9));
    yxsj::jzjd();
    const int drawn = yxsj::jd->rwlb[4].czbh;
    yxsj::jd->kyqd = false;
    yxsj::jd->hyd = 20;
    eng::Clock::set(at(2024, 3, 11 + run, 9, 30));
    yxsj::bcjd();
    EXPECT_FALSE(yxsj::jd->kyqd);
    EXPECT_EQ(yxsj::jd->hyd, 20);
    EXPECT_EQ(yxsj::jd->rwlb[4].czbh, drawn);
    yxsj::reset();
  }
}

// A record saved at one moment and loaded at another: absence and day start.
struct LoadCase {
  eng::LocalTime saved, loaded;
  bool day_start;
  int away;
};

TEST_F(SaveTest, DayStartRunsOnALaterCalendarDay) {
  const LoadCase cases[] = {
      {at(2024, 3, 10, 23, 59, 59), at(2024, 3, 11, 0, 0, 0), true, 1},
      {at(2024, 1, 31), at(2024, 2, 1), true, 86400},
      {at(2024, 3, 10, 8), at(2024, 3, 10, 20), false, 43200},
      {at(2024, 3, 10, 8), at(2024, 3, 10, 8), false, 0},      // same second: no absence
      {at(2023, 12, 31, 22), at(2024, 1, 1, 9), true, 39600},  // new year
      {at(2023, 1, 15), at(2024, 1, 10), true, 360 * 86400},   // a later day of an earlier month
      {at(2024, 3, 11, 9), at(2024, 3, 10, 9), false, 86400},  // clock set back: absence, no new day
  };
  for (const auto& c : cases) {
    yxsj::reset();
    eng::Clock::set(c.saved);
    yxsj::jzjd();
    yxsj::jd->hyd = 60;
    yxsj::jd->fhcs = 0;
    yxsj::jd->kyqd = false;
    yxsj::jd->hp = 10;
    yxsj::bcjd();

    yxsj::reset();
    eng::Clock::set(c.loaded);
    yxsj::jzjd();
    const std::string what = c.saved.to_text() + " -> " + c.loaded.to_text();
    EXPECT_EQ(yxsj::lxsj, c.away) << what;
    EXPECT_EQ(yxsj::jd->hyd, c.day_start ? 0 : 60) << what;
    EXPECT_EQ(yxsj::jd->fhcs, c.day_start ? 3 : 0) << what;
    EXPECT_EQ(yxsj::jd->kyqd, c.day_start) << what;
    EXPECT_EQ(yxsj::jd->hp, std::min(25, 10 + (c.away >= 180 ? 1 + (c.away - 180) / 180 : 0))) << what;
  }
}

TEST_F(SaveTest, LoadChecksTheSignInStreak) {
  eng::Clock::set(at(2023, 12, 30, 20));
  yxsj::jzjd();
  yxsj::jd->qdts = 2;
  yxsj::jd->qdsj = eng::Clock::now().to_text();
  yxsj::bcjd();
  yxsj::reset();
  eng::Clock::set(at(2024, 1, 1, 10));  // 31 December passed without a sign-in
  yxsj::jzjd();
  EXPECT_EQ(yxsj::jd->qdts, 0);
  EXPECT_TRUE(yxsj::jd->kyqd);
}

TEST_F(SaveTest, UnreadableSaveTimeSkipsAbsenceAndDayStart) {
  JD jd;
  jd.jlsj = "last tuesday";
  jd.hyd = 40;
  jd.hfdjs = 50;
  ASSERT_TRUE(eng::Storage::write(yxsj::kSaveFile, to_save_text(jd)));
  yxsj::jzjd();
  EXPECT_EQ(yxsj::jd->hyd, 40);
  EXPECT_EQ(yxsj::jd->hfdjs, 50.0f);
  EXPECT_TRUE(logged("not a time"));
}

}  // namespace
}  // namespace game::test
