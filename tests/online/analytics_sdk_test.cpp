// The analytics SDK against a scripted collector: batches and what they carry, acknowledged
// events leaving the queue, offline waiting then delivery exactly once, the queue bound, consent,
// and the queue file surviving a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <tuple>

#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "game/reset.h"
#include "online/analytics/sdk.h"

namespace game::analytics {
namespace {

using json = nlohmann::json;

// ScriptedCollector — answers each POST with the next queued reply (offline when none is queued)
// at the next poll, and keeps every body it received.
class ScriptedCollector : public JsonPost {
 public:
  struct Sent {
    std::string url;
    json body;
  };
  std::shared_ptr<net::Request> post(const std::string& url, const std::string& body, double) override {
    sent.push_back({url, json::parse(body)});
    pending.push_back({std::make_shared<net::Request>(), sent.back().body["events"].size()});
    return pending.back().first;
  }
  void poll() override {
    for (auto& [r, events] : pending) {
      if (judge) {
        std::tie(r->status, r->body) = judge(sent[sent.size() - 1]);
      } else if (replies.empty()) {
        r->error = "could not connect";
      } else {
        r->status = replies.front().first;
        r->body = replies.front().second;
        if (r->status == 200 && r->body.empty())
          r->body = R"({"stored": )" + std::to_string(events) + R"(, "duplicates": 0})";
        replies.pop_front();
      }
      r->done = true;
      net::settle_status(*r);
    }
    pending.clear();
  }
  // Acknowledges every event of the last batch.
  void accept() { replies.push_back({200, ""}); }
  std::deque<std::pair<long, std::string>> replies;  // status and body; an empty body acknowledges all
  std::vector<Sent> sent;
  std::function<std::pair<long, std::string>(const Sent&)> judge;              // when set, answers every batch
  std::vector<std::pair<std::shared_ptr<net::Request>, std::size_t>> pending;  // with its number of events
};

class AnalyticsSdk : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_state();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ =
        std::filesystem::temp_directory_path() / ("quillaby_asdk_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    eng::Storage::set_root(dir_.string());
    eng::Clock::set(*eng::LocalTime::parse("2026-12-23T10:00:00"));
    eng::Time::reset();
    eng::Log::set_sink([this](eng::LogLevel, std::string_view m) { log.emplace_back(m); });
    yxsj::jd = std::make_unique<JD>();
    yxsj::jd->id = 123456;
    yxsj::jd->qdxy = true;
    restart();
  }
  void TearDown() override {
    eng::Log::set_sink(nullptr);
    reset_run_state();
    std::filesystem::remove_all(dir_);
  }
  // A new SDK over the same data folder, as the next run of the game.
  void restart(std::size_t max = 10000) {
    sdk = std::make_unique<Sdk>();
    sdk->configure({"a3f9e1b07d5c28e4b6f0a91d", "http://127.0.0.1:8765/tesselar/php_sql.php", max, 15});
    sdk->use_transport(net);
    sdk->start("a3f9e1b07d5c28e4b6f0a91d", "Quillaby");
  }
  void record(int n, const std::string& name = "Level") {
    for (int i = 0; i < n; ++i) sdk->record(name, {{"UserId", "123456"}, {"LevelId", std::to_string(i)}});
  }
  // Frames with the sender polled.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      eng::Time::tick();
      sdk->update();
    }
  }
  std::vector<std::string> queued_ids() const {
    std::vector<std::string> ids;
    for (const Event& e : sdk->queue().events()) ids.push_back(e.id);
    return ids;
  }
  std::size_t file_lines() const {
    const std::string text = eng::Storage::read(EventQueue::kFile).value_or("");
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  }

  std::filesystem::path dir_;
  std::vector<std::string> log;
  std::shared_ptr<ScriptedCollector> net = std::make_shared<ScriptedCollector>();
  std::unique_ptr<Sdk> sdk;
};

TEST_F(AnalyticsSdk, ABatchCarriesTheKeyAndEveryFieldOfItsEvents) {
  sdk->record("Level", {{"UserId", "123456"}, {"LevelType", "普通关卡"}, {"LevelState", "Start"}, {"LevelId", "3"}});
  frames(1);
  ASSERT_EQ(net->sent.size(), 1u);
  EXPECT_EQ(net->sent[0].url, "http://127.0.0.1:8765/analytics/v1/events");
  const json& b = net->sent[0].body;
  EXPECT_EQ(b["key"], "a3f9e1b07d5c28e4b6f0a91d");
  ASSERT_EQ(b["events"].size(), 1u);
  const json& e = b["events"][0];
  EXPECT_TRUE(std::regex_match(e["id"].get<std::string>(),
                               std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  EXPECT_EQ(e["name"], "Level");
  EXPECT_EQ(e["attrs"],
            json::parse(R"([["UserId","123456"],["LevelType","普通关卡"],["LevelState","Start"],["LevelId","3"]])"));
  EXPECT_EQ(e["time"], "2026-12-23 10:00:00");
  EXPECT_EQ(e["player"], 123456);
}

TEST_F(AnalyticsSdk, TextsThatNeedEscapingArriveAsTheyWere) {
  const std::string odd = "quote \" backslash \\ line\nfeed \x01 签到";
  sdk->record(odd, {{odd, odd}});
  restart();  // through the file, too
  frames(1);
  ASSERT_EQ(net->sent.size(), 1u);
  EXPECT_EQ(net->sent[0].body["events"][0]["name"], odd);
  EXPECT_EQ(net->sent[0].body["events"][0]["attrs"][0][1], odd);
}

TEST_F(AnalyticsSdk, TheCollectorUrlIsTheServersOrigin) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://127.0.0.1:8765/tesselar/php_sql.php", "http://127.0.0.1:8765/analytics/v1/events"},
      {"https://scores.example", "https://scores.example/analytics/v1/events"},
      {"https://scores.example:9000?x=1", "https://scores.example:9000/analytics/v1/events"},
      {"/tesselar/php_sql.php", "/analytics/v1/events"},  // the web game: the page's own server
      {"//elsewhere.example/x", ""},
      {"no-scheme", ""},
  };
  for (const auto& [from, to] : cases) EXPECT_EQ(Sdk::collector_url(from), to) << from;
}

TEST_F(AnalyticsSdk, BatchesHoldAtMost500AndAcknowledgedOnesLeaveTheQueueAndFile) {
  record(1203);
  EXPECT_EQ(file_lines(), 1203u);  // no scene frame: written at once
  for (int i = 0; i < 3; ++i) net->accept();
  frames(4);
  ASSERT_EQ(net->sent.size(), 3u);
  EXPECT_EQ(net->sent[0].body["events"].size(), 500u);
  EXPECT_EQ(net->sent[1].body["events"].size(), 500u);
  EXPECT_EQ(net->sent[2].body["events"].size(), 203u);
  EXPECT_EQ(net->sent[1].body["events"][0]["attrs"][1][1], "500");  // oldest first, no gap
  EXPECT_TRUE(sdk->queue().events().empty());
  EXPECT_EQ(file_lines(), 0u);
}

TEST_F(AnalyticsSdk, AcknowledgedEventsLeaveTheFileAtACleanQuitAndAreOnlyResentAfterACrash) {
  for (const bool clean : {true, false}) {
    SetUp();
    record(600);
    net->accept();
    frames(3);  // the first batch acknowledged, the second offline
    ASSERT_EQ(sdk->queue().events().size(), 100u);
    if (clean) sdk->close();
    restart();
    // After a crash the acknowledged 500 go again; the server skips ids it has.
    EXPECT_EQ(sdk->queue().events().size(), clean ? 100u : 600u) << clean;
    TearDown();
  }
}

TEST_F(AnalyticsSdk, APartialOrRefusedAnswerKeepsTheBatch) {
  const std::pair<long, const char*> cases[] = {
      {200, R"({"stored": 1, "duplicates": 0})"},  // two sent, one acknowledged
      {200, "not json"},
      {403, R"({"error": "wrong key"})"},
      {500, ""},
  };
  for (const auto& [status, body] : cases) {
    SetUp();
    record(2);
    net->replies.push_back({status, body});
    frames(2);
    EXPECT_EQ(sdk->queue().events().size(), 2u) << body;
    EXPECT_EQ(file_lines(), 2u) << body;
    TearDown();
  }
}

TEST_F(AnalyticsSdk, AnEventTheServerRefusesIsFoundAloneAndDroppedTheRestArrive) {
  record(5);
  sdk->record("bad", {});
  record(4);
  std::vector<json> stored;
  net->judge = [&](const ScriptedCollector::Sent& s) -> std::pair<long, std::string> {
    for (const json& e : s.body["events"])
      if (e["name"] == "bad") return {400, R"({"error": "bad field"})"};
    for (const json& e : s.body["events"]) stored.push_back(e);
    return {200, R"({"stored": )" + std::to_string(s.body["events"].size()) + R"(, "duplicates": 0})"};
  };
  frames(40);
  EXPECT_TRUE(sdk->queue().events().empty());
  EXPECT_EQ(stored.size(), 9u);
  for (std::size_t i = 1; i < stored.size(); ++i) EXPECT_NE(stored[i]["id"], stored[i - 1]["id"]);
  EXPECT_LE(net->sent.back().body["events"].size(), 4u);  // grows back after the refusal
}

TEST_F(AnalyticsSdk, OfflineEventsWaitWithBackOffThenArriveExactlyOnce) {
  record(3);
  frames(60 * 10);  // ten seconds offline: retries 1, 2, 4 s apart, not every frame
  const std::size_t tries = net->sent.size();
  EXPECT_GE(tries, 3u);
  EXPECT_LE(tries, 5u);
  EXPECT_EQ(sdk->queue().events().size(), 3u);
  net->accept();
  frames(60 * 70);  // the back-off never exceeds a minute
  ASSERT_EQ(net->sent.size(), tries + 1);
  EXPECT_TRUE(sdk->queue().events().empty());
  // The same three ids every time: the collector can tell a repeat.
  for (std::size_t i = 0; i < net->sent.size(); ++i)
    EXPECT_EQ(net->sent[i].body["events"], net->sent.back().body["events"]);
}

TEST_F(AnalyticsSdk, AFullQueueDropsTheOldestAndSaysHowManyOnce) {
  restart(5);
  eng::Scene scene;  // in a frame: eight events, one write and one log line at its end
  // Burst — records eight events in one update.
  struct Burst : eng::Component {
    std::function<void()> fn;
    void update() override { fn(); }
  };
  scene.create("burst").add_component<Burst>().fn = [&] {
    if (sdk->queue().events().empty()) record(8);
  };
  scene.update();
  ASSERT_EQ(sdk->queue().events().size(), 5u);
  EXPECT_EQ(sdk->queue().events().front().attrs[1].second, "3");
  EXPECT_EQ(file_lines(), 5u);
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& m) { return m.find("dropped the 3 oldest") != std::string::npos; }),
            1);
  record(20);  // the file may lag the bound, never by more than twice it
  EXPECT_LE(file_lines(), 10u);
  restart(5);
  ASSERT_EQ(sdk->queue().events().size(), 5u);
  EXPECT_EQ(sdk->queue().events().front().attrs[1].second, "15");
  restart(2);  // a smaller bound at the next start keeps the newest
  ASSERT_EQ(sdk->queue().events().size(), 2u);
  EXPECT_EQ(sdk->queue().events().front().attrs[1].second, "18");
  EXPECT_EQ(file_lines(), 2u);
}

TEST_F(AnalyticsSdk, NothingIsSentBeforeThePlayerAgrees) {
  yxsj::jd->qdxy = false;
  record(2);
  frames(120);
  EXPECT_TRUE(net->sent.empty());
  EXPECT_EQ(sdk->queue().events().size(), 2u);
  yxsj::jd->qdxy = true;
  net->accept();
  frames(2);  // sent, then answered
  ASSERT_EQ(net->sent.size(), 1u);
  EXPECT_TRUE(sdk->queue().events().empty());
}

TEST_F(AnalyticsSdk, TheQueueSurvivesARestartAndATornLastLine) {
  record(3);
  const auto ids = queued_ids();
  ASSERT_TRUE(eng::Storage::write(EventQueue::kFile, eng::Storage::read(EventQueue::kFile).value() + "{\"id\":\"x"));
  restart();
  EXPECT_EQ(queued_ids(), ids);
  EXPECT_EQ(file_lines(), 3u);
  record(1);
  EXPECT_EQ(file_lines(), 4u);
}

TEST_F(AnalyticsSdk, InAFrameTheWriteWaitsForTheFrameEndAndIsDoneOnce) {
  eng::Scene scene;
  bool checked = false;
  auto& probe = scene.create("probe");
  // ProbeRecorder — records two events during a frame and looks at the file before the frame ends.
  struct ProbeRecorder : eng::Component {
    Sdk* sdk = nullptr;
    std::function<void()> during;
    void update() override { during(); }
  };
  auto& p = probe.add_component<ProbeRecorder>();
  p.sdk = sdk.get();
  p.during = [&] {
    if (checked) return;
    sdk->record("ShowAD", {{"UserId", "1"}, {"AdType", "插屏"}});
    sdk->record("ShowAD", {{"UserId", "1"}, {"AdType", "开屏"}});
    EXPECT_EQ(file_lines(), 0u);
    checked = true;
  };
  scene.update();
  scene.update();
  ASSERT_TRUE(checked);
  EXPECT_EQ(file_lines(), 2u);
  ASSERT_EQ(sdk->recent().size(), 2u);
  EXPECT_EQ(sdk->recent().back().attrs[1].second, "开屏");
}

TEST_F(AnalyticsSdk, IdsDoNotRepeat) {
  std::set<std::string> ids;
  for (int i = 0; i < 10000; ++i) ids.insert(sdk->new_id());
  EXPECT_EQ(ids.size(), 10000u);
  EXPECT_NE(Sdk().new_id(), Sdk().new_id());  // two runs draw from different seeds
}

}  // namespace
}  // namespace game::analytics
