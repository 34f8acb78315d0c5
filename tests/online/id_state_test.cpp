// The player id's state machine: drawing, checking, creating or restoring the server record, the
// key the server issues, and the back-off of checks that fail.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/online/client_fixture.h"

namespace game::test {
namespace {

// Plays whole start-ups against scripted replies: queue answers, call idsc or xzsj, step frames,
// then read idzt, idky, the key file and the requests sent. idsc draws ids until one is free; xzsj
// checks the current id, then creates its record or restores it. The create's key goes into
// kKeyFile, where later uploads find it. Replies to one command are used up in the order they were
// queued.
constexpr const char* kKey = "00112233445566778899aabbccddeeff";

TEST_F(ClientTest, FirstRunDrawsAFreeIdThenCreatesTheRecordWithTheKey) {
  fake->answer("czid", says(200, "无此玩家"));
  // The second reply serves the check that xzsj starts; the first one settles the draw.
  fake->answer("czid", says(200, "无此玩家"));
  // The newline must be cut off before the key is stored.
  fake->answer("xjsj", says(200, std::string(kKey) + "\n"));
  yxsj::kpggcs = 1;
  client().idsc();
  const int id = yxsj::jd->id;
  EXPECT_GE(id, 100000);
  EXPECT_LE(id, 999999);
  EXPECT_EQ(client().idzt, 1);
  frames(4);
  EXPECT_EQ(client().idzt, 2);
  EXPECT_EQ(client().idky, 3);
  // The loading screen checks again; the server still does not hold it: create.
  client().xzsj();
  frames(6);
  ASSERT_EQ(sent("xjsj").size(), 1u);
  EXPECT_EQ(sent("xjsj")[0].field("id"), std::to_string(id));
  EXPECT_EQ(sent("xjsj")[0].field("kpggcs"), "1");
  EXPECT_EQ(yxsj::wj.id, id);
  EXPECT_EQ(eng::Storage::read(php_sql::kKeyFile).value_or(""), kKey);
  for (const std::string& line : log) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

TEST_F(ClientTest, AFreeDrawnIdIsSaved) {
  fake->answer("czid", says(200, "无"));
  client().idsc();
  frames(4);
  const auto saved = eng::Storage::read("wjsj.json");
  ASSERT_TRUE(saved);
  EXPECT_NE(saved->find(std::to_string(yxsj::jd->id)), std::string::npos);
}

TEST_F(ClientTest, ATakenIdIsDrawnAgainAtOnce) {
  fake->answer("czid", says(200, "有"));
  fake->answer("czid", says(200, "无"));
  client().idsc();
  // The draw happens inside idsc, before any frame, so the id must be copied now; the redraw
  // overwrites it.
  const int first = yxsj::jd->id;
  frames(6);
  ASSERT_EQ(sent("czid").size(), 2u);
  EXPECT_NE(sent("czid")[1].field("id"), std::to_string(first));
  EXPECT_EQ(sent("czid")[1].field("id"), std::to_string(yxsj::jd->id));
  EXPECT_EQ(client().idzt, 2);
  EXPECT_EQ(client().idky, 3);
}

TEST_F(ClientTest, AKnownIdRestoresTheRecordOnce) {
  fake->answer("czid", says(200, "有"));
  fake->answer("xzsj", says(200, "900,75,3,4,5"));
  client().xzsj();
  // More frames than one restore needs, so a repeated one would show in the count.
  frames(10);
  EXPECT_EQ(client().idky, 4);
  EXPECT_EQ(sent("xzsj").size(), 1u);
  EXPECT_TRUE(sent("xjsj").empty());
  EXPECT_EQ(yxsj::wj.fs, 900);
}

TEST_F(ClientTest, ACreateRefusedAsTakenStartsOverWithANewId) {
  fake->answer("czid", says(200, "无"));
  // The 409 must lead to a new draw, whose check takes the second czid reply.
  fake->answer("xjsj", says(409, "已存在"));
  fake->answer("czid", says(200, "无"));
  client().xzsj();
  frames(6);
  ASSERT_EQ(sent("xjsj").size(), 1u);
  EXPECT_NE(yxsj::jd->id, 123456);
  EXPECT_FALSE(eng::Storage::exists(php_sql::kKeyFile));
  frames(4);
  EXPECT_EQ(client().idzt, 2);  // the new id was free: settled in mode 2
  EXPECT_EQ(client().idky, 3);
  EXPECT_EQ(sent("czid")[1].field("id"), std::to_string(yxsj::jd->id));
}

TEST_F(ClientTest, ACreateAnswerThatIsNoKeyIsNotKept) {
  // A key is 32 lower-case hex digits; the last two replies fail by upper case and by having only
  // 16 digits.
  for (const char* reply : {"", "ok", "00112233445566778899AABBCCDDEEFF", "0011223344556677"}) {
    SCOPED_TRACE(reply);
    fake->answer("xjsj", says(200, reply));
    client().start_routine(client().phpxjsj());
    frames(3);
    EXPECT_FALSE(eng::Storage::exists(php_sql::kKeyFile));
  }
}

TEST_F(ClientTest, FailedChecksBackOffDoublingToAMinute) {
  fake->fallback = fails("Couldn't resolve host");
  std::vector<double> at;  // game time of every check sent
  const auto run = [&](double s) {
    for (int f = 0; f < static_cast<int>(s * 60); ++f) {
      while (at.size() < fake->sent.size()) at.push_back(eng::Time::time());
      frames(1);
    }
  };
  const auto gaps = [&] {
    std::vector<double> g;
    // Rounding hides the few frames a check takes to fail.
    for (std::size_t i = 1; i < at.size(); ++i) g.push_back(std::round(at[i] - at[i - 1]));
    return g;
  };
  client().idsc();
  run(200);
  // These gaps add up to 183 s, so the ninth wait is still running when the 200 s end.
  EXPECT_EQ(gaps(), (std::vector<double>{1, 2, 4, 8, 16, 32, 60, 60}));
  EXPECT_EQ(client().idzt, 1);

  // The server answers again: the taken id is drawn anew at once, and a failure after that
  // success waits 1 s again.
  fake->answer("czid", says(200, "有"));
  run(64);
  const std::vector<double> g = gaps();
  ASSERT_GE(g.size(), 11u);
  // Index 8 is that ninth wait. The redrawn id's check follows within the same rounded second,
  // meets the fallback failure, and is retried after 1 s.
  EXPECT_EQ(std::vector<double>(g.begin() + 8, g.begin() + 11), (std::vector<double>{60, 0, 1}));
}

TEST_F(ClientTest, UploadsWaitForTheCreateThatBringsTheKey) {
  fake->answer("czid", says(200, "无", 0.3));
  fake->answer("xjsj", says(200, kKey, 0.3));
  client().xzsj();
  client().scggcs();
  xt::dqfs = 50;
  client().start_routine(client().phpscsj());
  // The check ends at about 0.3 s and the create at about 0.6 s, so at 0.5 s the key is still on
  // its way.
  seconds(0.5);
  EXPECT_TRUE(sent("scggcs").empty());
  EXPECT_TRUE(sent("scsj").empty());
  seconds(0.5);
  ASSERT_EQ(sent("scggcs").size(), 1u);
  ASSERT_EQ(sent("scsj").size(), 1u);
  EXPECT_EQ(sent("scggcs")[0].field("key"), kKey);
  EXPECT_EQ(sent("scsj")[0].field("key"), kKey);
}

TEST_F(ClientTest, CountersAndBestScoreCarryTheStoredKey) {
  ASSERT_TRUE(eng::Storage::write(php_sql::kKeyFile, kKey));
  client().scggcs();
  // No frame is stepped: with no create under way, the request is out before scggcs returns.
  EXPECT_EQ(sent("scggcs")[0].field("key"), kKey);
  // Without a key file the field is still sent, empty: the server refuses it.
  ASSERT_TRUE(eng::Storage::remove(php_sql::kKeyFile));
  client().scggcs();
  EXPECT_EQ(sent("scggcs")[1].field("key"), "");
}

}  // namespace
}  // namespace game::test
