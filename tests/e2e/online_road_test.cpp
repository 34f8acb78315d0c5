// The score server road through the driver, against the real server on a free loopback port with
// its SQLite store in a temporary folder: a first start registers the player and keeps the key the
// server issued, an endless game's best score reaches the leaderboard screen, and a second start
// restores the record from the server.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

#include "road_fixture.h"

extern char** environ;

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// ScoreServer — the built quillaby-server as a child process, stopped with SIGTERM at the end.
class ScoreServer {
 public:
  explicit ScoreServer(const std::string& dir) : log_(dir + "/server.log") {
    const std::vector<std::string> args = {QUILLABY_SERVER_BINARY, "--listen", "127.0.0.1:0", "--db",
                                           "sqlite:" + dir + "/scores.db"};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
    // The server names the port it picked once it listens.
    const std::regex listening(R"(listening on 127\.0\.0\.1:(\d+))");
    for (const auto end = Clock::now() + std::chrono::seconds(10); pid_ > 0 && Clock::now() < end && !port;) {
      std::smatch m;
      const std::string text = read_text(log_);
      if (std::regex_search(text, m, listening)) port = std::stoi(m[1]);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~ScoreServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  ScoreServer(const ScoreServer&) = delete;
  ScoreServer& operator=(const ScoreServer&) = delete;
  std::string log() const { return read_text(log_); }

  int port = 0;

 private:
  std::string log_;
  pid_t pid_ = -1;
};

class OnlineRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(server.port, 0) << server.log();
    settings = dir + "/settings.json";
    std::ofstream(settings) << json{
        {"server_url", "http://127.0.0.1:" + std::to_string(server.port) + "/tesselar/php_sql.php"},
        {"ads",
         {{"standin",
           {{"load_delay", 0}, {"splash_length", 0.2}, {"video_length", 1}, {"interstitial_length", 0.2}}}}}};
  }
  std::unique_ptr<e2e::DriverProcess> start(const std::vector<std::string>& flags = {}) {
    auto args = e2e::drive_args(road.data_dir);
    args.insert(args.end(), {"--resources", road.resource_dir, "--settings", settings});
    args.insert(args.end(), flags.begin(), flags.end());
    return std::make_unique<e2e::DriverProcess>(args);
  }
  // Plays a few frames at a time until done(snapshot) or ten seconds of real time (the server
  // answers in real time, not in game frames); the last snapshot.
  static json play_until(e2e::DriverProcess& g, const std::function<bool(const json&)>& done) {
    json s = e2e::state(g);
    for (const auto end = Clock::now() + std::chrono::seconds(10); !s.is_null() && !done(s) && Clock::now() < end;) {
      e2e::step(g, 2);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      s = e2e::state(g);
    }
    return s;
  }
  std::string key_file() const { return road.data_dir + "/wjkey.txt"; }

  std::string dir = e2e::fresh_folder();
  ScoreServer server{dir};
  e2e::RoadFixture road;
  std::string settings;
};

// The endless board: one row of numbers in front of the launcher, so that a launched block can
// merge, and five empty rows behind it.
constexpr const char* kEndlessBoard = "0,0,0,0,0\n0,0,0,0,0\n0,0,0,0,0\n0,0,0,0,0\n0,0,0,0,0\n2,4,8,16,32\n";

TEST_F(OnlineRoad, FirstStartRegistersTheBestReachesTheLeaderboardASecondStartRestores) {
  // A first start: through the agreement; the drawn id is checked, then the record created.
  auto g = start();
  e2e::step(*g, 2);
  ASSERT_EQ(e2e::tap(*g, "xyjm/qykg")["ok"], true);
  ASSERT_EQ(e2e::tap(*g, "xyjm/tykg")["ok"], true);
  json s = play_until(*g, [&](const json& t) {
    return t["php"]["idzt"] == 2 && t["php"]["idky"] == 3 && std::filesystem::exists(key_file());
  });
  ASSERT_TRUE(std::filesystem::exists(key_file())) << s["php"] << g->error_output() << server.log();
  const int id = s["jd"]["id"];
  EXPECT_GE(id, 100000);
  EXPECT_LE(id, 999999);
  const std::string key = read_text(key_file());
  EXPECT_TRUE(std::regex_match(key, std::regex("[0-9a-f]{32}"))) << key;
  EXPECT_FALSE(s["php"].contains("key"));
  EXPECT_EQ(g->finish(), 0);
  EXPECT_EQ(g->error_output().find("score server"), std::string::npos) << g->error_output();
  EXPECT_EQ(server.log().find(key), std::string::npos);

  // A veteran's endless game with no revive left: a merge scores, the approach ends the game and
  // the leaderboard opens over the result with the player ranked first.
  road.level(2, "sink");
  const std::string grid = road.resource_dir + "/gksj/tsgk2.txt";
  std::filesystem::remove(grid);
  std::ofstream(grid) << kEndlessBoard;
  road.save({{"id", id}, {"fhcs", 0}});
  g = start({"--play-endless"});
  s = play_until(*g, [](const json& t) { return t["xt"]["yxzt"] == 1; });
  ASSERT_EQ(e2e::tap(*g, "ydjm/wjwfyd/gb")["ok"], true);
  s = e2e::state(*g);
  const std::map<int, int> lane_of = {{2, 0}, {4, 1}, {8, 2}, {16, 3}, {32, 4}};
  const auto next = lane_of.find(s["previews"][0]["fs"].get<int>());
  ASSERT_NE(next, lane_of.end()) << s["previews"];
  ASSERT_EQ(e2e::launch(*g, next->second)["ok"], true);
  // Then a stack in one lane until it reaches the launcher.
  for (int i = 0; i < 60 && s["xt"]["yxzt"] == 1; ++i) {
    s = e2e::step_until(*g, 40, [](const json& t) { return t["xt"]["yxzt"] != 1; });
    if (s["xt"]["yxzt"] == 1) e2e::launch(*g, 4);
  }
  ASSERT_EQ(s["xt"]["yxzt"], 2) << s["xt"];
  const int score = s["xt"]["dqfs"];
  ASSERT_GT(score, 0);
  s = play_until(*g, [](const json& t) { return t["screens"]["phjm"] == true && t["php"]["phxzjs"] == false; });
  ASSERT_EQ(s["screens"]["phjm"], true);
  s = play_until(*g, [&](const json&) { return e2e::shown(*g, "phjm/gzsk/gzbj/phgz0"); });
  EXPECT_EQ(e2e::find(*g, "phjm/gzsk/gzbj/phgz0/idwz")["text"], std::to_string(id)) << server.log();
  EXPECT_EQ(e2e::find(*g, "phjm/gzsk/gzbj/phgz0/fswz")["text"], std::to_string(score));
  EXPECT_EQ(e2e::find(*g, "phjm/wjh/wjmcwz")["text"], "1");
  EXPECT_EQ(s["php"]["wj"]["fs"], score);
  EXPECT_EQ(g->finish(), 0);

  // A second start: the stored id is known to the server, so the record is restored (the own row
  // is not saved by the game: its best comes back from the server).
  g = start();
  s = play_until(*g, [](const json& t) { return t["php"]["idky"] == 4 && t["php"]["wj"]["fs"] != 0; });
  EXPECT_EQ(s["php"]["idzt"], 2);
  EXPECT_EQ(s["php"]["idky"], 4);
  EXPECT_EQ(s["php"]["wj"]["fs"], score);
  EXPECT_EQ(s["jd"]["id"], id);
  EXPECT_EQ(read_text(key_file()), key);
  EXPECT_EQ(g->finish(), 0);
  EXPECT_EQ(g->error_output().find("score server"), std::string::npos) << g->error_output();
  // Every upload carried the key: the server refused nothing.
  EXPECT_EQ(server.log().find(" 403 "), std::string::npos) << server.log();
  EXPECT_NE(server.log().find("cz=scggcs 200"), std::string::npos) << server.log();
}

}  // namespace
