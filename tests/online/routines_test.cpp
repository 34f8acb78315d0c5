// The client's routines against the fake server: each reply shape, refusals, failures and time-outs.
#include <gtest/gtest.h>

#include "tests/online/client_fixture.h"

namespace game::test {
namespace {

// Runs the client's routines against scripted replies and checks what they leave behind: idky, the
// rows in yxsj::phb, the own record in yxsj::wj, the counters and xt::qqzgf. Starting a routine
// runs it to its first wait, so a request can be out before a frame passes; the frames stepped
// afterwards let the reply be read. Further tests cover which routine waits for which, the form
// fields and the log. Table rows share one fixture, so state carries over unless the loop resets
// it.
struct CheckCase {
  const char* name;
  net::FakeHttp::Reply reply;
  int idky;  // 1 free, 2 held
};

TEST_F(ClientTest, IdCheckReadsOnlyWhetherTheReplyHoldsWu) {
  // Only a successful reply containing 无 means free. Everything else, failures included, reads as
  // held, so a broken check cannot make an id look free.
  const CheckCase cases[] = {
      {"plain", says(200, "无此玩家"), 1},
      {"inside a sentence", says(200, "服务器上无记录。\n"), 1},
      {"digits only", says(200, "123456"), 2},
      {"empty", says(200, ""), 2},
      {"error page with the word", says(500, "<html>无</html>"), 2},
      {"transport failure", fails("Couldn't connect to server"), 2},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    fake->answer("czid", c.reply);
    client().start_routine(client().czid());
    // Starting a check clears the last result: after the first row left 1, this must be 0 again.
    EXPECT_EQ(client().idky, 0);  // in flight
    frames(3);
    EXPECT_EQ(client().idky, c.idky);
  }
  ASSERT_EQ(sent("czid").size(), std::size(cases));
  EXPECT_EQ(sent("czid")[0].field("id"), "123456");
}

TEST_F(ClientTest, ARequestWithoutAnAnswerFailsAfterTheTimeOut) {
  php_sql::pz({"http://127.0.0.1:1/tesselar/php_sql.php", 2});
  fake->answer("czid", silent());
  client().start_routine(client().czid());
  // 1.5 s lies inside the 2 s limit set above; the next second takes it past.
  seconds(1.5);
  EXPECT_EQ(client().idky, 0);
  seconds(1);
  EXPECT_EQ(client().idky, 2);  // failed like any failed request
  EXPECT_EQ(sent("czid")[0].timeout_s, 2);
  // The timed-out request must also leave the backend, not just the routine.
  EXPECT_EQ(fake->in_flight(), 0u);
}

// finished tells whether the reply was read to its end, not whether it brought rows.
struct BoardCase {
  const char* reply;
  std::vector<WJ> rows;
  bool finished;  // phxzjs
};

TEST_F(ClientTest, LeaderboardRowsFromTheReply) {
  // The reply is a flat list of id, score and time, and mc is the row's position counted from 1. A
  // lone number gives no row, while "7,80" gives one with time 0. In "1,2,3,4,zz" the complete
  // first row stays, the begun second one is dropped and the flag stays false. 99999999999 does
  // not fit an int and counts as a bad field.
  const BoardCase cases[] = {
      {"", {}, true},
      {"654321", {}, true},
      {"1,200,30,2,100,40,", {{"1", 1, 200, 30}, {"2", 2, 100, 40}}, true},
      {"7,80", {{"1", 7, 80, 0}}, true},
      {" 5 , 9 ,\t3\r\n", {{"1", 5, 9, 3}}, true},
      {"1,x,3", {}, false},
      {"1,2,3,4,zz", {{"1", 1, 2, 3}}, false},
      {"1,2,99999999999", {}, false},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.reply);
    fake->answer("xzphb", says(200, c.reply));
    client().start_routine(client().phpxzphb());
    frames(4);
    // phb is not cleared between cases, so this also shows that each download replaces the old
    // rows. Stopping on a mismatch keeps the loop below within bounds.
    ASSERT_EQ(yxsj::phb.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(yxsj::phb[i].mc, c.rows[i].mc);
      EXPECT_EQ(yxsj::phb[i].id, c.rows[i].id);
      EXPECT_EQ(yxsj::phb[i].fs, c.rows[i].fs);
      EXPECT_EQ(yxsj::phb[i].sj, c.rows[i].sj);
    }
    EXPECT_EQ(client().phxzjs, c.finished);
  }
}

TEST_F(ClientTest, LeaderboardFinishesOneFrameAfterTheReply) {
  fake->answer("xzphb", says(200, "1,2,3", 0.5));
  client().start_routine(client().phpxzphb());
  int frames_to_rows = 0, frames_to_flag = 0;
  for (int f = 1; f < 60 && !client().phxzjs; ++f) {
    frames(1);
    // Zero means not seen yet, so only the first frame with rows is kept.
    if (!frames_to_rows && !yxsj::phb.empty()) frames_to_rows = f;
    if (client().phxzjs) frames_to_flag = f;
  }
  ASSERT_GT(frames_to_rows, 0);
  EXPECT_EQ(frames_to_flag, frames_to_rows + 1);
}

TEST_F(ClientTest, ALeaderboardAsksAfterTheBestScoreUploadAnswered) {
  // The score has to beat the stored best, or no upload would be sent for the leaderboard to wait
  // on.
  xt::dqfs = 300;
  fake->answer("scsj", says(200, "", 0.5));
  fake->answer("xzphb", says(200, "123456,300,0"));
  client().start_routine(client().phpscsj());
  client().start_routine(client().phpxzphb());
  EXPECT_TRUE(sent("xzphb").empty());
  // The upload answers at 0.5 s: at 0.4 s the leaderboard must still be waiting, at 0.7 s it must
  // have asked.
  seconds(0.4);
  EXPECT_TRUE(sent("xzphb").empty());
  seconds(0.3);
  EXPECT_EQ(sent("xzphb").size(), 1u);
  frames(3);
  EXPECT_TRUE(client().phxzjs);
  ASSERT_EQ(yxsj::phb.size(), 1u);
}

TEST_F(ClientTest, ALeaderboardOpenedDuringTheCreateAsksAfterTheUpload) {
  fake->answer("czid", says(200, "无", 0.2));
  fake->answer("xjsj", says(200, "00112233445566778899aabbccddeeff", 0.2));
  fake->answer("scsj", says(200, "", 0.3));
  client().xzsj();
  xt::dqfs = 300;
  client().start_routine(client().phpscsj());
  // The upload it has to wait for is itself unsent, held back by the create. Check, create and
  // upload take about 0.7 s together.
  client().start_routine(client().phpxzphb());
  seconds(2);
  ASSERT_EQ(sent("scsj").size(), 1u);
  ASSERT_EQ(sent("xzphb").size(), 1u);
  const auto order = [&](const char* cz) {
    for (std::size_t i = 0; i < fake->sent.size(); ++i)
      if (fake->sent[i].field("cz") == cz) return i;
    // A missing command yields the list's size, which would pass the comparison below if xzphb
    // were the missing one; the two size checks above rule that out.
    return fake->sent.size();
  };
  EXPECT_LT(order("scsj"), order("xzphb"));
}

TEST_F(ClientTest, ALeaderboardWhoseOwnerClosesFillsNothing) {
  eng::GameObject& panel = scene_->create("panel");
  eng::Component& owner = panel.add_component<eng::Component>();
  fake->answer("xzphb", says(200, "1,2,3", 0.2));
  // The panel's component owns the routine, so hiding the panel ends it although the client stays
  // active.
  owner.start_routine(client().phpxzphb());
  frames(2);
  panel.set_active(false);
  seconds(1);
  EXPECT_TRUE(yxsj::phb.empty());
  EXPECT_FALSE(client().phxzjs);
}

// The numbers follow the reply's order: score, time, then kpggcs, cpggcs and jlggcs.
struct RestoreCase {
  const char* reply;
  int fs, sj, kp, cp, jl;
};

TEST_F(ClientTest, RestoreTakesTheFirstFiveFieldsUntilABadOne) {
  // Reading stops at the first bad field: in "900,x,3" the 3 is valid but never used. Fields past
  // the fifth are ignored.
  const RestoreCase cases[] = {
      {"900,75,3,4,5", 900, 75, 3, 4, 5},
      {"900,75,3,4,5,6,7", 900, 75, 3, 4, 5},
      {"900,x,3", 900, 0, 0, 0, 0},
      {"900,75", 900, 75, 0, 0, 0},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(c.reply);
    // Reset so that a value from the previous row cannot pass for one read from this reply.
    yxsj::wj = WJ{};
    yxsj::kpggcs = yxsj::cpggcs = yxsj::jlggcs = 0;
    yxsj::dbggcs = 8;
    fake->answer("xzsj", says(200, c.reply));
    client().start_routine(client().phpxzsj());
    frames(3);
    EXPECT_EQ(yxsj::wj.fs, c.fs);
    EXPECT_EQ(yxsj::wj.sj, c.sj);
    EXPECT_EQ(yxsj::kpggcs, c.kp);
    EXPECT_EQ(yxsj::cpggcs, c.cp);
    EXPECT_EQ(yxsj::jlggcs, c.jl);
    EXPECT_EQ(yxsj::dbggcs, 8);  // the banner counter is never restored
  }
}

TEST_F(ClientTest, HighestScoreIsTheSecondField) {
  // The order matters: once 6000 is set, the last three replies must leave it alone. The 503 has a
  // readable second field, yet its status rules it out.
  const std::pair<Reply, int> cases[] = {{says(200, "12,5000"), 5000},
                                         {says(200, "13,6000,9"), 6000},
                                         {says(200, "7"), 6000},
                                         {says(200, "1,abc"), 6000},
                                         {says(503, "1,9"), 6000}};
  for (const auto& [reply, top] : cases) {
    SCOPED_TRACE(reply.body);
    fake->answer("xzzgf", reply);
    client().xzzgf();
    frames(3);
    EXPECT_EQ(xt::qqzgf, top);
  }
}

TEST_F(ClientTest, BestScoreUploadOnlyWhenBeaten) {
  yxsj::wj.fs = 500;
  // An equal score does not count as beaten.
  xt::dqfs = 500;
  client().start_routine(client().phpscsj());
  frames(2);
  EXPECT_TRUE(sent("scsj").empty());
  EXPECT_EQ(yxsj::wj.id, 123456);

  // Beaten: the local best rises before the answer, even though the upload fails.
  xt::dqfs = 800;
  xt::sj = 95;
  fake->answer("scsj", fails("Connection refused"));
  client().start_routine(client().phpscsj());
  frames(3);
  ASSERT_EQ(sent("scsj").size(), 1u);
  EXPECT_EQ(sent("scsj")[0].field("fs"), "800");
  EXPECT_EQ(sent("scsj")[0].field("sj"), "95");
  EXPECT_EQ(yxsj::wj.fs, 800);
  EXPECT_EQ(yxsj::wj.sj, 95);
  // wj.fs is 800 by now, so the same score no longer beats it.
  client().start_routine(client().phpscsj());
  frames(2);
  EXPECT_EQ(sent("scsj").size(), 1u);  // the lost upload is not repeated for the same score
}

TEST_F(ClientTest, FormsCarryTheirFieldsInOrder) {
  // The stored newline must not reach the key field.
  ASSERT_TRUE(eng::Storage::write(php_sql::kKeyFile, "0123456789abcdef0123456789abcdef\n"));
  yxsj::kpggcs = 1, yxsj::cpggcs = 2, yxsj::jlggcs = 3, yxsj::dbggcs = 4;
  xt::dqfs = 10;
  client().scggcs();
  client().start_routine(client().phpscsj());
  client().start_routine(client().phpxjsj());
  using V = std::vector<std::string>;
  EXPECT_EQ(names(sent("scggcs")[0]), (V{"cz", "id", "kpggcs", "cpggcs", "jlggcs", "dbggcs", "key"}));
  EXPECT_EQ(names(sent("scsj")[0]), (V{"cz", "id", "fs", "sj", "key"}));
  // The create carries no key, since its answer is what brings one.
  EXPECT_EQ(names(sent("xjsj")[0]), (V{"cz", "id", "fs", "sj", "kpggcs", "cpggcs", "jlggcs", "dbggcs"}));
  EXPECT_EQ(sent("scggcs")[0].field("key"), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(sent("scggcs")[0].field("dbggcs"), "4");
  EXPECT_EQ(sent("scsj")[0].field("key"), "0123456789abcdef0123456789abcdef");
}

TEST_F(ClientTest, FailuresAreLoggedWithoutKeyOrForm) {
  const std::string key = "fedcba9876543210fedcba9876543210";
  ASSERT_TRUE(eng::Storage::write(php_sql::kKeyFile, key));
  fake->answer("scsj", says(403, "密钥不对\n"));
  xt::dqfs = 10;
  client().start_routine(client().phpscsj());
  frames(3);
  bool reported = false;
  for (const std::string& line : log) {
    EXPECT_EQ(line.find(key), std::string::npos) << line;
    // This is how the score would stand in the encoded form, so finding it would mean the body was
    // logged.
    EXPECT_EQ(line.find("fs=10"), std::string::npos) << line;
    // Command, status and server text must share one line; a match in any line is enough.
    reported |= line.find("scsj") != std::string::npos && line.find("403") != std::string::npos &&
                line.find("密钥不对") != std::string::npos;
  }
  EXPECT_TRUE(reported);
}

TEST_F(ClientTest, WithoutABackendEveryRequestFailsQuietly) {
  // With no backend a check ends like a failed one, with idky at 2, and nothing is logged as an
  // error.
  php_sql::use_http(nullptr);
  client().start_routine(client().czid());
  client().start_routine(client().phpxzsj());
  client().xzzgf();
  frames(2);
  EXPECT_EQ(client().idky, 2);
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(ClientTest, AFailedRestoreOrHighestScoreLogsOneLineEach) {
  // No answer is a warning (offline is ordinary); an answer refusing is an error.
  const std::pair<Reply, bool> cases[] = {{fails("Connection refused"), false}, {says(500, "down"), true}};
  for (const auto& [reply, is_error] : cases) {
    SCOPED_TRACE(reply.status);
    log.clear();
    errors.clear();
    // The fallback serves both commands, so one reply covers the restore and the highest score.
    fake->fallback = reply;
    client().start_routine(client().phpxzsj());
    client().xzzgf();
    frames(3);
    // One line from each of the two requests; clearing both lists per case keeps the counts
    // separate.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(errors.size(), is_error ? 2u : 0u);
  }
}

}  // namespace
}  // namespace game::test
