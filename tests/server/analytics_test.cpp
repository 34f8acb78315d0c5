// The analytics collector: a batch's checks (every refusal stores nothing), events stored once by
// id in both backends, the schema 1 → 2 migration, and the route over HTTP with its own limits.
#include "server/http/analytics.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "server/http/server.h"
#include "tests/server/pg_cluster.h"
#include "tests/server/protocol_suite.h"

// Named, not anonymous: the test files of this folder are compiled together in unity batches.
namespace analytics_test {

using nlohmann::json;
using qstest::Answer;
using qstest::DbCase;

// The key the tests send by default. It has to equal the built-in default of the settings: the
// route tests start their server without setting a key, and the last test expects an empty command
// line to give this text.
const char kKey[] = "a3f9e1b07d5c28e4b6f0a91d";

// Each call returns a new path, events0.db, events1.db and so on, in one folder per process. The
// folder is emptied once, on the first call, so files left by an earlier process with the same id
// cannot leak in. The unused parameter gives the function the same signature as fresh_postgresql.
std::string fresh_sqlite(std::string&) {
  static std::atomic<int> n{0};
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("quillaby-analytics-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
  }();
  return "sqlite:" + (dir / ("events" + std::to_string(n++) + ".db")).string();
}

// Turns "nothing" into an empty text, which SetUp reads as the signal to skip with the reason in
// why_not.
std::string fresh_postgresql(std::string& why_not) {
  return qstest::fresh_postgresql(why_not).value_or("");
}

// The number is padded to the twelve digits of the last group, so uuid_of(1) ends in 000000000001.
// Decimal digits are valid hex, and the 36 characters with their NUL fit the buffer.
std::string uuid_of(int n) {
  char id[40];
  std::snprintf(id, sizeof id, "0f8e2a4c-1b3d-4e5f-9a7b-%012d", n);
  return id;
}

// A well-formed event whose id ends in the number n.
json event(int n, const std::string& name = "Level") {
  // The pairs are built with json::array because a plain braced list of pairs starting with a text
  // would become a JSON object. The "33 attrs" case below counts on there being exactly two pairs
  // here.
  return {{"id", uuid_of(n)},
          {"name", name},
          {"attrs", json::array({json::array({"UserId", "123456"}), json::array({"LevelType", "普通关卡"})})},
          {"time", "2026-12-23 10:00:00"},
          {"player", 123456}};
}

std::string batch(const json& events, const std::string& key = kKey) {
  return json{{"key", key}, {"events", events}}.dump();
}

// Copies the events in the order the store hands them out; the tests compare by index, so that
// order matters.
std::vector<qs::Event> stored(qs::Store& s) {
  std::vector<qs::Event> all;
  s.each_event([&](const qs::Event& e) { all.push_back(e); });
  return all;
}

// A refused batch: how the second of two good events is spoiled, and the status it must get.
struct BadCase {
  const char* what;
  // Changes the whole body in place, so a case can spoil the key or the list as well as one event.
  std::function<void(json& body)> spoil;
  int status;
};

// Returns a reference into the body, so edits reach the batch that is sent. The first event stays
// good in these cases, which would expose a collector that stores events before it has checked
// them all.
json& second(json& body) {
  return body["events"][1];
}

// Each case spoils one thing, so the status can be traced to it: 403 for the key, 400 for a
// malformed body or event, 413 for too many events.
const BadCase kBadCases[] = {
    {"wrong key", [](json& b) { b["key"] = "a3f9e1b07d5c28e4b6f0a91e"; }, 403},
    {"missing key", [](json& b) { b.erase("key"); }, 403},
    {"key not a text", [](json& b) { b["key"] = 5; }, 403},
    {"events missing", [](json& b) { b.erase("events"); }, 400},
    {"events not a list", [](json& b) { b["events"] = json::object(); }, 400},
    {"event not an object", [](json& b) { second(b) = "x"; }, 400},
    {"unknown field", [](json& b) { second(b)["extra"] = 1; }, 400},
    {"id missing", [](json& b) { second(b).erase("id"); }, 400},
    {"id too short", [](json& b) { second(b)["id"] = "0f8e2a4c-1b3d-4e5f-9a7b-00000000000"; }, 400},
    {"id not hex", [](json& b) { second(b)["id"] = "0f8e2a4c-1b3d-4e5f-9a7b-00000000000g"; }, 400},
    {"id dashes misplaced", [](json& b) { second(b)["id"] = "0f8e2a4c1-b3d-4e5f-9a7b-000000000001"; }, 400},
    {"name empty", [](json& b) { second(b)["name"] = ""; }, 400},
    {"name 65 characters", [](json& b) { second(b)["name"] = std::string(65, 'n'); }, 400},
    {"name a number", [](json& b) { second(b)["name"] = 7; }, 400},
    {"name with NUL", [](json& b) { second(b)["name"] = std::string("Le\0vel", 6); }, 400},
    {"attrs not a list", [](json& b) { second(b)["attrs"] = json::object(); }, 400},
    {"attr a triple",
     [](json& b) {
       // Replaces the first pair by three texts, so only the number of elements is wrong.
       second(b)["attrs"][0] = json::array({"a", "b", "c"});
     },
     400},
    {"attr value a number", [](json& b) { second(b)["attrs"][0][1] = 123456; }, 400},
    {"attr 257 characters", [](json& b) { second(b)["attrs"][0][1] = std::string(257, 'v'); }, 400},
    {"33 attrs",
     [](json& b) {
       // event() already gives two pairs, so 31 more make 33.
       for (int i = 0; i < 31; ++i) second(b)["attrs"].push_back(json::array({"k", "v"}));
     },
     400},
    {"time without seconds", [](json& b) { second(b)["time"] = "2026-12-23 10:00"; }, 400},
    {"time in ISO form", [](json& b) { second(b)["time"] = "2026-12-23T10:00:00"; }, 400},
    {"month 13", [](json& b) { second(b)["time"] = "2026-13-23 10:00:00"; }, 400},
    {"hour 24", [](json& b) { second(b)["time"] = "2026-12-23 24:00:00"; }, 400},
    {"player below the ids", [](json& b) { second(b)["player"] = 99999; }, 400},
    {"player above the ids", [](json& b) { second(b)["player"] = 1000000; }, 400},
    {"player a fraction", [](json& b) { second(b)["player"] = 123456.5; }, 400},
    {"player a text", [](json& b) { second(b)["player"] = "123456"; }, 400},
    {"501 events",
     [](json& b) {
       // The batch starts with events 0 and 1; adding 2 to 500 makes 501, all with different ids,
       // so duplicates play no part in the refusal.
       for (int i = 2; i < 501; ++i) b["events"].push_back(event(i));
     },
     413},
};

class AnalyticsStore : public testing::TestWithParam<DbCase> {
 protected:
  // Each test gets its own empty database. A skip here also keeps the test body from running, so
  // the bodies may use store without checking it for null.
  void SetUp() override {
    std::string why_not;
    db = GetParam().fresh_db(why_not);
    if (db.empty()) GTEST_SKIP() << why_not;
    store = qs::open_store(db);
  }
  // Kept after opening because the migration test closes the store and opens the same database
  // again.
  std::string db;
  std::unique_ptr<qs::Store> store;
};

TEST_P(AnalyticsStore, EveryRefusedBatchStoresNothing) {
  qs::Analytics collector(*store, kKey);
  for (const BadCase& c : kBadCases) {
    // Built anew for each case, so the damage of one case does not carry over into the next.
    json body = {{"key", kKey}, {"events", json::array({event(0), event(1)})}};
    c.spoil(body);
    qs::Reply r = collector.handle(body.dump());
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
    EXPECT_EQ(r.body.find('\n'), std::string::npos) << c.what;
  }
  // Three of these do not parse, the last for want of its closing brace. "[1,2]" is valid JSON but
  // no object, and must get 400 too, not the 403 of a missing key.
  for (const char* body : {"", "not json", "[1,2]", "{\"key\": \"a3f9e1b07d5c28e4b6f0a91d\""}) {
    EXPECT_EQ(collector.handle(body).status, 400) << body;
  }
  // One check covers all the cases, since they share the store: a single event kept from any
  // refused batch would show here.
  EXPECT_TRUE(stored(*store).empty());
}

TEST_P(AnalyticsStore, ABatchSentTwiceIsStoredOnceAndKeepsItsText) {
  qs::Analytics collector(*store, kKey);
  json events = json::array({event(1, "ShowAD"), event(2, "BuyItem"), event(1, "ShowAD")});  // the first twice
  // Quotes and backslashes need escaping in JSON, and the braces, comma and non-ASCII text must
  // also come back unchanged from both backends.
  events[1]["attrs"] = json::array({json::array({"AdType", "插屏 \"quoted\" back\\slash {a,b}"})});
  // Zero is accepted although 99999 is refused as below the ids, so it is a permitted value
  // outside the id range.
  events[1]["player"] = 0;
  qs::Reply first = collector.handle(batch(events));
  ASSERT_EQ(first.status, 200) << first.body;
  // The repeat inside the batch counts as a duplicate: three events give 2 stored and 1 duplicate.
  // Sent again, all three are duplicates.
  EXPECT_EQ(json::parse(first.body), (json{{"stored", 2}, {"duplicates", 1}}));
  qs::Reply again = collector.handle(batch(events));
  EXPECT_EQ(json::parse(again.body), (json{{"stored", 0}, {"duplicates", 3}}));
  // An id sent in capitals is the same event.
  json upper = event(2, "BuyItem");
  // The same id as the second event, which is kept in small letters, as the check on all[1].id
  // below confirms.
  upper["id"] = "0F8E2A4C-1B3D-4E5F-9A7B-000000000002";
  EXPECT_EQ(json::parse(collector.handle(batch(json::array({upper}))).body)["stored"], 0);

  auto all = stored(*store);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].name, "ShowAD");
  EXPECT_EQ(all[0].player, 123456);
  EXPECT_EQ(all[0].time, "2026-12-23 10:00:00");
  EXPECT_EQ(json::parse(all[0].attrs_json), events[0]["attrs"]);
  EXPECT_EQ(all[1].id, "0f8e2a4c-1b3d-4e5f-9a7b-000000000002");
  EXPECT_EQ(all[1].player, 0);
  EXPECT_EQ(json::parse(all[1].attrs_json), events[1]["attrs"]);
  // An empty list is a valid batch: it gets counts of zero, not a refusal.
  EXPECT_EQ(json::parse(collector.handle(batch(json::array())).body), (json{{"stored", 0}, {"duplicates", 0}}));
}

TEST_P(AnalyticsStore, AReaderStoppingPartWayLeavesTheStoreWorking) {
  qs::Analytics collector(*store, kKey);
  ASSERT_EQ(collector.handle(batch(json::array({event(1), event(2), event(3)}))).status, 200);
  int seen = 0;
  EXPECT_THROW(store->each_event([&](const qs::Event&) {
    // Throws at the second of three events, while one is still unread. The exception must pass out
    // of each_event and leave nothing behind that blocks the writes below.
    if (++seen == 2) throw std::runtime_error("reader gave up");
  }),
               std::runtime_error);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(store->add_events({qs::Event{uuid_of(10 + i), "Level", "[]", "2026-12-23 10:00:00", 0}}), 1);
  // Three events from the batch and the four added after the exception, with ids 10 to 13.
  EXPECT_EQ(stored(*store).size(), 7u);
}

// Runs SQL on the store's database outside the store (to make it look like an older schema).
void raw_sql(const std::string& db, const std::string& sql) {
  // The prefix has seven characters, so substr(7) leaves the file path. Any other text goes to
  // libpq as a connection URI.
  if (db.rfind("sqlite:", 0) == 0) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.substr(7).c_str(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
    return;
  }
  PGconn* c = PQconnectdb(db.c_str());
  // PQexec takes several statements in one text and returns the result of the last one run; it
  // stops at the first failure, so one status check covers them all.
  PGresult* r = PQexec(c, sql.c_str());
  EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(c);
  PQclear(r);
  PQfinish(c);
}

TEST_P(AnalyticsStore, AStoreAtSchemaOneGainsTheEventsAndKeepsItsPlayers) {
  qs::Player p;
  p.id = 123456;
  p.fs = 50;
  ASSERT_TRUE(store->create(p, "hash"));
  // The store is closed before the tables change under it, so it is the next open_store that meets
  // the old schema and migrates it.
  store.reset();
  raw_sql(db, "DROP TABLE events; UPDATE schema_version SET version = 1;");
  store = qs::open_store(db);
  EXPECT_EQ(store->schema_version(), 2);
  EXPECT_EQ(store->load(123456)->fs, 50);
  // A count of 1 shows that the events table exists again and takes new rows.
  EXPECT_EQ(
      store->add_events({qs::Event{"0f8e2a4c-1b3d-4e5f-9a7b-000000000001", "Level", "[]", "2026-12-23 10:00:00", 0}}),
      1);
}

// Runs every test of the fixture once per backend. Only the functions are passed here; a database
// is made when SetUp calls them.
INSTANTIATE_TEST_SUITE_P(Backends, AnalyticsStore,
                         testing::Values(DbCase{"sqlite", fresh_sqlite}, DbCase{"postgresql", fresh_postgresql}),
                         qstest::db_case_name);

// The route over HTTP on loopback (the SQLite store: the route does not depend on the backend).
class AnalyticsRoute : public testing::Test {
 protected:
  std::string why_not;
  // Declared after why_not, because members are initialised in order and this one passes it on.
  std::string db = fresh_sqlite(why_not);
  qs::Settings settings = [] {
    qs::Settings s;
    s.rate = 0;
    return s;
  }();
  // Each call opens a connection of its own. The client labels the body as a form although it is
  // JSON, so the route has to accept it whatever the content type says.
  Answer send(qstest::LiveServer& server, const std::string& body) {
    return qstest::HttpClient(server.port()).post("/analytics/v1/events", body);
  }
};

TEST_F(AnalyticsRoute, StoresABatchAndRefusesOneOverItsLimitsWhileTheFormKeepsItsOwn) {
  qstest::LiveServer server(db, settings);
  Answer ok = send(server, batch(json::array({event(1), event(2)})));
  EXPECT_EQ(ok.status, 200) << ok.body;
  EXPECT_NE(ok.head.find("application/json"), std::string::npos);
  // Compared as exact text, spaces included, unlike the parsed comparisons above.
  EXPECT_EQ(ok.body, R"({"stored": 2, "duplicates": 0})");
  EXPECT_EQ(send(server, batch(json::array({event(3)}), "wrong")).status, 403);

  // 500 events of about 2 KiB each: under the count, over the bytes.
  json big = json::array();
  for (int i = 10; i < 510; ++i) {
    big.push_back(event(i));
    // Eight pairs of 250 characters make about 2,000 per event, each value shorter than the 257
    // that is refused, so only the total size can be at fault.
    big.back()["attrs"] = json::array({json::array({"k", std::string(250, 'x')})});
    for (int k = 0; k < 7; ++k) big.back()["attrs"].push_back(json::array({"k", std::string(250, 'x')}));
  }
  std::string body = batch(big);
  ASSERT_GT(body.size(), qs::Analytics::kBodyLimit);
  EXPECT_EQ(send(server, body).status, 413);
  big.erase(big.begin() + 400, big.end());  // now under 1 MiB, far over the form's 4 KiB
  body = batch(big);
  ASSERT_LT(body.size(), qs::Analytics::kBodyLimit);
  ASSERT_GT(body.size(), settings.body_limit);
  Answer large = send(server, body);
  EXPECT_EQ(large.status, 200) << large.body;
  EXPECT_EQ(json::parse(large.body)["stored"], 400);
  // The padding alone is as long as the form's limit, so the fields before it push the body over.
  // The larger limit of the analytics route must not apply here.
  EXPECT_EQ(server.post("cz=czid&id=123456&pad=" + std::string(settings.body_limit, 'x')).status, 413);
  // Two from the first batch and 400 from the shortened one; the batches refused with 403 and 413
  // added nothing.
  EXPECT_EQ(stored(server.store()).size(), 402u);
}

TEST_F(AnalyticsRoute, IsRateLimitedLikeTheScoreOperations) {
  // Set before the server is built from the settings. The burst of two is used up by one batch and
  // one score request, so the refusal of the third shows that both kinds draw on the same
  // allowance.
  settings.rate = 1;
  settings.burst = 2;
  qstest::LiveServer server(db, settings);
  EXPECT_EQ(send(server, batch(json::array({event(1)}))).status, 200);
  EXPECT_EQ(server.post("cz=czid&id=123456").status, 200);
  Answer limited = send(server, batch(json::array({event(2)})));
  EXPECT_EQ(limited.status, 429);
  EXPECT_EQ(stored(server.store()).size(), 1u);
}

TEST(AnalyticsKeySetting, ComesFromTheFlagOrTheConfigFileAndIsNeverEmpty) {
  EXPECT_EQ(qs::parse_command_line({}).settings.analytics_key, kKey);
  EXPECT_EQ(qs::parse_command_line({"--analytics-key", "00112233445566778899aabb"}).settings.analytics_key,
            "00112233445566778899aabb");
  qs::Settings s;
  // An empty return value means success; otherwise it is the error text, as the empty key below
  // must produce.
  EXPECT_EQ(qs::apply_config_text(R"({"analytics_key": "ffeeddccbbaa998877665544"})", s), "");
  EXPECT_EQ(s.analytics_key, "ffeeddccbbaa998877665544");
  EXPECT_NE(qs::parse_command_line({"--analytics-key="}).error, "");
  EXPECT_NE(qs::apply_config_text(R"({"analytics_key": ""})", s), "");
}

}  // namespace analytics_test
