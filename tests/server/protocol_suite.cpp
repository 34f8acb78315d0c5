/*
 * Runs the score server in-process and checks its form protocol, pages, rate limit and request log
 * through real HTTP requests. Each test gets an empty database from its DbCase in SetUp, and the
 * first call to server() starts a LiveServer on it with the settings as they stand then, so a test
 * that needs other limits sets them first. LiveServer binds a free port, serves on its own thread
 * and stops when destroyed. The tests look at replies, and at the log once it holds the expected
 * lines, rather than at the store, so the same cases fit any backend.
 */
#include "tests/server/protocol_suite.h"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "server/secret.h"

namespace qstest {

// googletest appends the returned name to the test names, so it has to be unique among the cases
// and made of letters, digits and underscores.
std::string db_case_name(const testing::TestParamInfo<DbCase>& info) {
  return info.param.name;
}

LiveServer::LiveServer(const std::string& db, qs::Settings settings) : store_(qs::open_store(db)) {
  log_file_ = std::tmpfile();
  log_ = std::make_unique<qs::RequestLog>(log_file_);
  settings.host = "127.0.0.1";
  // Port 0 lets the system pick a free port. bind() returns the real one, which is stored before
  // the thread starts, so it is known by the time the constructor returns.
  settings.port = 0;
  server_ = std::make_unique<qs::HttpServer>(*store_, settings, *log_);
  port_ = server_->bind();
  thread_ = std::thread([this] { server_->run(); });
}

// The order matters: stop() lets run() return, or join() would wait forever, and the server is
// destroyed before the log file closes so that it cannot write to a closed stream.
LiveServer::~LiveServer() {
  server_->stop();
  thread_.join();
  server_.reset();
  std::fclose(log_file_);
}

Answer LiveServer::post(const std::string& form, const std::string& from) const {
  return HttpClient(port_, from).post(qs::HttpServer::kFormPath, form);
}

Answer LiveServer::get(const std::string& path) const {
  return HttpClient(port_).get(path);
}

// Reads the whole file afresh up to 300 times, 10 ms apart, about three seconds in all. Counting
// newlines rather than text means that a line still being written does not count.
std::string LiveServer::log_text(std::size_t lines) const {
  std::string text;
  for (int tries = 0; tries < 300; ++tries) {
    std::fflush(log_file_);
    std::rewind(log_file_);
    text.clear();
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, log_file_)) text.append(buf, n);
    // The log writes through the same FILE, which is not in append mode; without going back to the
    // end, the next line could land over earlier ones.
    std::fseek(log_file_, 0, SEEK_END);
    if (std::size_t(std::count(text.begin(), text.end(), '\n')) >= lines) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return text;
}

void ProtocolSuite::SetUp() {
  std::string why_not;
  db = GetParam().fresh_db(why_not);
  if (db.empty()) GTEST_SKIP() << why_not;
  settings.rate = 0;
}

LiveServer& ProtocolSuite::server() {
  if (!server_) server_ = std::make_unique<LiveServer>(db, settings);
  return *server_;
}

// The key is the reply body itself. A failed create is recorded as a failure but does not stop the
// test, and its error text is then returned in place of a key.
std::string ProtocolSuite::create(int id) {
  Answer a = server().post("cz=xjsj&id=" + std::to_string(id) + "&fs=0&sj=0&kpggcs=0&cpggcs=0&jlggcs=0&dbggcs=0");
  EXPECT_EQ(a.status, 200) << a.body;
  return a.body;
}

namespace {

// A form case: the body sent to a fresh server holding only player 123456 (best 50 in 70 s,
// counters 1,2,3,4; its key stands in the body as KEY), what it must answer, and the player's
// record afterwards (unchanged unless the case changes it).
struct FormCase {
  // The record in after is score, seconds and the first three counters; dbggcs is not part of that
  // reply. So "counters with key" sends 5, 6, 7, 8 and expects 50,70,5,6,7.
  const char* what;
  std::string body;
  int status;
  std::string reply;  // exact reply, or a regular expression when it starts with '^'
  std::string after = "50,70,1,2,3";
};

// Ids run from 100000 to 999999, hence the refusals of 99999 and 1000000. A bad or missing number
// answers 400 with the field's name in the reply, a held player with a bad key 403, and an unknown
// player 404.
const FormCase kFormCases[] = {
    {"known id", "cz=czid&id=123456", 200, "有"},
    {"unknown id", "cz=czid&id=654321", 200, "无此玩家"},
    {"record", "cz=xzsj&id=123456", 200, "50,70,1,2,3"},
    {"record of unknown id", "cz=xzsj&id=654321", 404, "无此玩家"},
    {"leaderboard", "cz=xzphb&id=654321", 200, "123456,50,70"},
    {"highest", "cz=xzzgf&id=654321", 200, "1,50"},
    {"replayed create", "cz=xjsj&id=123456&fs=0&sj=0&kpggcs=0&cpggcs=0&jlggcs=0&dbggcs=0", 409, "已存在"},
    {"create", "cz=xjsj&id=200000&fs=0&sj=0&kpggcs=0&cpggcs=0&jlggcs=0&dbggcs=0", 200, "^[0-9a-f]{32}$"},
    {"best with key", "cz=scsj&id=123456&fs=60&sj=80&key=KEY", 200, "ok", "60,80,1,2,3"},
    {"lower best with key", "cz=scsj&id=123456&fs=49&sj=10&key=KEY", 200, "ok"},
    {"equal best with key", "cz=scsj&id=123456&fs=50&sj=10&key=KEY", 200, "ok"},
    {"counters with key", "cz=scggcs&id=123456&kpggcs=5&cpggcs=6&jlggcs=7&dbggcs=8&key=KEY", 200, "ok", "50,70,5,6,7"},
    {"forged best without key", "cz=scsj&id=123456&fs=60&sj=80", 403, "^.+$"},
    {"forged best with wrong key", "cz=scsj&id=123456&fs=60&sj=80&key=00000000000000000000000000000000", 403, "^.+$"},
    {"forged best with empty key", "cz=scsj&id=123456&fs=60&sj=80&key=", 403, "^.+$"},
    {"forged counters without key", "cz=scggcs&id=123456&kpggcs=5&cpggcs=6&jlggcs=7&dbggcs=8", 403, "^.+$"},
    {"best of unknown id", "cz=scsj&id=654321&fs=60&sj=80&key=KEY", 404, "无此玩家"},
    {"unknown operation", "cz=drop&id=123456", 400, "^.+$"},
    {"no operation", "id=123456", 400, "^.+$"},
    {"empty body", "", 400, "^.+$"},
    {"id too small", "cz=czid&id=99999", 400, "^.*id.*$"},
    {"id too large", "cz=czid&id=1000000", 400, "^.*id.*$"},
    {"id not a number", "cz=czid&id=12345a", 400, "^.*id.*$"},
    {"id with sign", "cz=czid&id=+123456", 400, "^.*id.*$"},
    {"id with space", "cz=czid&id=%20123456", 400, "^.*id.*$"},
    {"id missing", "cz=xzphb", 400, "^.*id.*$"},
    {"score negative", "cz=scsj&id=123456&fs=-1&sj=80&key=KEY", 400, "^.*fs.*$"},
    {"score past 2^31-1", "cz=scsj&id=123456&fs=2147483648&sj=80&key=KEY", 400, "^.*fs.*$"},
    {"score 2^31-1", "cz=scsj&id=123456&fs=2147483647&sj=0&key=KEY", 200, "ok", "2147483647,0,1,2,3"},
    {"score fraction", "cz=scsj&id=123456&fs=60.5&sj=80&key=KEY", 400, "^.*fs.*$"},
    {"seconds missing", "cz=scsj&id=123456&fs=60&key=KEY", 400, "^.*sj.*$"},
    {"counter not a number", "cz=scggcs&id=123456&kpggcs=x&cpggcs=6&jlggcs=7&dbggcs=8&key=KEY", 400, "^.*kpggcs.*$"},
    {"create counter missing", "cz=xjsj&id=200000&fs=0&sj=0&kpggcs=0&cpggcs=0&jlggcs=0", 400, "^.*dbggcs.*$"},
    {"field twice", "cz=scsj&id=123456&fs=60&fs=90&sj=80&key=KEY", 400, "^.+$"},
    {"bad escape", "cz=czid&id=%zz", 400, "^.+$"},
};

}  // namespace

TEST_P(ProtocolSuite, EveryFormCaseAnswersAndChangesOnlyWhatItSays) {
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(c.what);
    std::string why_not;
    // A database and server for each case, so that no case sees what an earlier one changed.
    LiveServer live(GetParam().fresh_db(why_not), settings);
    std::string key = live.post("cz=xjsj&id=123456&fs=50&sj=70&kpggcs=1&cpggcs=2&jlggcs=3&dbggcs=4").body;
    // The match is case-sensitive, so the field name "key=" stays and only the placeholder is
    // replaced.
    Answer a = live.post(std::regex_replace(c.body, std::regex("KEY"), key));
    EXPECT_EQ(a.status, c.status) << a.body;
    if (!c.reply.empty() && c.reply[0] == '^')
      EXPECT_TRUE(std::regex_match(a.body, std::regex(c.reply))) << a.body;
    else
      EXPECT_EQ(a.body, c.reply);
    // Read after refused requests too: a 403 or 400 must leave the record as it was.
    EXPECT_EQ(live.post("cz=xzsj&id=123456").body, c.after);
  }
}

}  // namespace qstest

namespace qstest {
namespace {

// Leaderboard players as (id, score, seconds), in creation order.
struct Seed {
  int id, fs, sj;
};

// ASSERT_EQ returns only from this function, which must therefore be void; the calling test goes
// on after a failure.
void seed(LiveServer& live, const std::vector<Seed>& players) {
  for (const Seed& p : players)
    ASSERT_EQ(live.post("cz=xjsj&id=" + std::to_string(p.id) + "&fs=" + std::to_string(p.fs) +
                        "&sj=" + std::to_string(p.sj) + "&kpggcs=0&cpggcs=0&jlggcs=0&dbggcs=0")
                  .status,
              200);
}

}  // namespace

TEST_P(ProtocolSuite, LeaderboardRanksScoreThenSecondsThenIdAndLeavesOutScoreZero) {
  // 300001 leads with 20. Of the three with 10, 300004 comes first with 4 seconds, then 300002
  // before 300003 by id although it was created later. 300005 has no score, so four are counted.
  seed(server(), {{300003, 10, 5}, {300001, 20, 9}, {300002, 10, 5}, {300004, 10, 4}, {300005, 0, 1}});
  EXPECT_EQ(server().post("cz=xzphb&id=300001").body, "300001,20,9,300004,10,4,300002,10,5,300003,10,5");
  EXPECT_EQ(server().post("cz=xzzgf&id=300001").body, "4,20");
}

TEST_P(ProtocolSuite, EmptyLeaderboardAnswersNoRowsAndHighestZero) {
  EXPECT_EQ(server().post("cz=xzphb&id=300001").body, "");
  EXPECT_EQ(server().post("cz=xzzgf&id=300001").body, "0,0");
}

TEST_P(ProtocolSuite, LeaderboardHoldsTheBestHundredAndCountsEveryRankedPlayer) {
  std::vector<Seed> players;
  for (int i = 0; i < 130; ++i) players.push_back({400000 + i, 1000 - i, 1});
  seed(server(), players);
  std::string rows = server().post("cz=xzphb&id=400000").body;
  // A hundred rows of three numbers, all joined by commas, have 299 commas.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), ','), 100 * 3 - 1);
  // The last two commas stand before the seconds and the score; six characters back from the
  // earlier one starts the six-digit id. The hundredth player is i = 99, with score 1000 - 99 =
  // 901.
  EXPECT_EQ(rows.substr(rows.rfind(',', rows.rfind(',') - 1) - 6), "400099,901,1");
  EXPECT_EQ(server().post("cz=xzzgf&id=400000").body, "130,1000");
}

TEST_P(ProtocolSuite, KeyOfAnotherPlayerChangesNothing) {
  std::string mine = create(500001);
  create(500002);
  // The key is genuine but belongs to 500001, so these refusals show that it is checked against
  // the player named in the form.
  EXPECT_EQ(server().post("cz=scsj&id=500002&fs=99&sj=1&key=" + mine).status, 403);
  EXPECT_EQ(server().post("cz=scggcs&id=500002&kpggcs=9&cpggcs=9&jlggcs=9&dbggcs=9&key=" + mine).status, 403);
  EXPECT_EQ(server().post("cz=xzsj&id=500002").body, "0,0,0,0,0");
  EXPECT_EQ(server().post("cz=scsj&id=500001&fs=99&sj=1&key=" + mine).status, 200);
  EXPECT_EQ(server().post("cz=xzsj&id=500001").body, "99,1,0,0,0");
}

TEST_P(ProtocolSuite, EveryCreateHandsOutItsOwnKey) {
  std::set<std::string> keys;
  for (int id = 600000; id < 600020; ++id) keys.insert(create(id));
  EXPECT_EQ(keys.size(), 20u);
}

TEST_P(ProtocolSuite, OversizedBodyIsRefusedUnread) {
  std::string key = create(700001);
  // The padding alone is 4096 bytes, while the key and values before it are valid, so an accepted
  // request would change the record to 5,5.
  std::string body = "cz=scsj&id=700001&fs=5&sj=5&key=" + key + "&pad=" + std::string(4096, 'a');
  EXPECT_EQ(server().post(body).status, 413);
  EXPECT_EQ(server().post("cz=xzsj&id=700001").body, "0,0,0,0,0");
}

TEST_P(ProtocolSuite, FloodFromOneAddressIsRefusedWhileAnotherIsServed) {
  settings.rate = 1;
  settings.burst = 5;
  int refused = 0;
  for (int i = 0; i < 20; ++i) refused += server().post("cz=czid&id=123456", "127.0.0.1").status == 429;
  // With a burst of 5 about 15 are refused; asking for only 10 leaves room for allowance regained
  // while the loop runs.
  EXPECT_GE(refused, 10);
  Answer other = server().post("cz=czid&id=123456", "127.0.0.2");
  EXPECT_EQ(other.status, 200);
  EXPECT_EQ(other.body, "无此玩家");
}

TEST_P(ProtocolSuite, PagesAndUnknownPaths) {
  // 3725 seconds are one hour, two minutes and five seconds, which the page must show as 1:02:05.
  seed(server(), {{800001, 42, 3725}});
  Answer health = server().get("/healthz");
  EXPECT_EQ(health.status, 200);
  // rfind from position 0 can match only at the start, so the body must begin with "ok".
  EXPECT_EQ(health.body.rfind("ok", 0), 0u) << health.body;
  Answer page = server().get("/leaderboard");
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("无尽模式排行榜"), std::string::npos);
  EXPECT_NE(page.body.find("1:02:05"), std::string::npos);
  EXPECT_EQ(server().get("/tesselar/other.php").status, 404);
  EXPECT_EQ(server().get(qs::HttpServer::kFormPath).status, 404);
}

TEST_P(ProtocolSuite, RequestLogNamesEachRequestButNeverKeyOrBody) {
  std::string key = create(900001);
  server().post("cz=scsj&id=900001&fs=77777&sj=5&key=" + key);
  // %0A decodes to a newline. Logged as sent, the operation would split its line in two; the log
  // must show "-" instead and hold exactly three lines.
  server().post("cz=%0Aforged%20line&id=900001");
  std::string log = server().log_text(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
  EXPECT_NE(log.find(" POST /tesselar/php_sql.php cz=scsj 200 "), std::string::npos) << log;
  EXPECT_NE(log.find("cz=- 400"), std::string::npos) << log;
  for (const std::string& secret : {key, qs::sha256_hex(key), std::string("77777"), std::string("forged")})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in " << log;
}

}  // namespace qstest

namespace qstest {

TEST_P(ProtocolSuite, ForwardedForCountsOnlyFromATrustedProxy) {
  settings.rate = 1;
  settings.burst = 2;
  settings.trusted_proxies = {"127.0.0.2"};
  // Sent from `from`, naming `client` in X-Forwarded-For; the status.
  auto post = [&](const std::string& from, const std::string& client) {
    return HttpClient(server().port(), from)
        .post(qs::HttpServer::kFormPath, "cz=czid&id=123456", {{"X-Forwarded-For", "10.9.9.9, " + client}})
        .status;
  };
  // Through the proxy each client has its own bucket.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(post("127.0.0.2", "198.51.100.1"), 200);
  EXPECT_EQ(post("127.0.0.2", "198.51.100.1"), 429);
  EXPECT_EQ(post("127.0.0.2", "198.51.100.2"), 200);
  // A peer that is no proxy cannot escape its bucket by naming others.
  EXPECT_EQ(post("127.0.0.1", "198.51.100.3"), 200);
  EXPECT_EQ(post("127.0.0.1", "198.51.100.4"), 200);
  EXPECT_EQ(post("127.0.0.1", "198.51.100.5"), 429);
  // Seven requests were sent, and refused ones are logged as well. The line must name the
  // forwarded client, not the proxy.
  EXPECT_NE(server().log_text(7).find(" 198.51.100.2 POST "), std::string::npos);
}

}  // namespace qstest
