// The leaderboard screen on the shipped scene, with a stand-in for the score server client behind
// the hooks: what opening starts and on which component, when the rows are rebuilt, the rows'
// names, places and texts, the own line, and the leaderboard's time format.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "engine/routine.h"
#include "progression/phgzkz.h"
#include "progression/phjmkz.h"
#include "tests/screens/menu_scene.h"

namespace game::test {
namespace {

WJ row(int rank, int id, int fs, int sj) {
  return WJ{std::to_string(rank), id, fs, sj};
}

class LeaderboardTest : public VeteranMenuTest {
 protected:
  void SetUp() override {
    VeteranMenuTest::SetUp();
    saved_ = hooks();
    GameHooks& h = hooks();
    h.upload_best = [this](eng::Component& c) { started.push_back({"upload", &c}); };
    h.fetch_ranking = [this](eng::Component& c) {
      started.push_back({"download", &c});
      if (reply) c.start_routine(download());
    };
    h.ranking_ready = [this] { return finished; };
    h.ranking_taken = [this] { finished = false; };
    h.ui_sound = [this](const std::string& mc) { sounds.push_back(mc); };
    jd->id = 123456;
    screen = xt::phjm;
  }
  void TearDown() override {
    hooks() = saved_;
    VeteranMenuTest::TearDown();
  }

  // A download as the client runs it: rows and the finished flag only once the reply is in.
  eng::Routine download() {
    co_await eng::wait_until([this] { return replied; });
    yxsj::phb = *reply;
    co_await eng::next_frame();
    finished = true;
  }
  // A download that has just finished with these rows, and the frame that polls it.
  void arrive(std::vector<WJ> rows) {
    yxsj::phb = std::move(rows);
    finished = true;
    frames(1);
  }
  std::vector<std::string> row_names() {
    std::vector<std::string> out;
    for (const auto& c : in("phjm", "gzbj").children())
      if (!c->destroyed()) out.push_back(c->name());
    return out;
  }

  struct Start {
    std::string what;
    eng::Component* owner;
  };
  std::vector<Start> started;
  std::vector<std::string> sounds;
  bool finished = false;                 // the client's "download finished" flag
  std::optional<std::vector<WJ>> reply;  // set: downloads run as routines answering these rows
  bool replied = false;
  phjmkz* screen = nullptr;

 private:
  GameHooks saved_;
};

TEST_F(LeaderboardTest, OpeningUploadsTheBestScoreThenDownloadsOnTheScreenItself) {
  xt::show("phjm");
  ASSERT_TRUE(shown("phjm"));
  EXPECT_EQ(place("phjm"), last_place());
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].what, "upload");
  EXPECT_EQ(started[1].what, "download");
  for (const Start& s : started) EXPECT_EQ(s.owner, screen);

  // A refresh while shown downloads again; hidden, it starts nothing.
  screen->sjgx();
  EXPECT_EQ(started.size(), 3u);
  ASSERT_TRUE(press_in("phjm", "gb"));
  EXPECT_FALSE(shown("phjm"));
  EXPECT_EQ(place("phjm"), 0);
  EXPECT_EQ(sounds, std::vector<std::string>{"Click"});
  screen->sjgx();
  EXPECT_EQ(started.size(), 3u);
}

TEST_F(LeaderboardTest, ClosingBeforeTheReplyFillsNothing) {
  reply = std::vector<WJ>{row(1, 200000, 900, 30)};
  xt::show("phjm");
  frames(2);
  ASSERT_TRUE(press_in("phjm", "gb"));
  replied = true;
  frames(3);
  EXPECT_TRUE(yxsj::phb.empty());
  EXPECT_FALSE(finished);

  // Open again and let the reply come: the rows are built and taken out of phb.
  xt::show("phjm");
  frames(3);
  EXPECT_EQ(row_names(), std::vector<std::string>{"phgz0"});
  EXPECT_TRUE(yxsj::phb.empty());
  EXPECT_FALSE(finished);
}

TEST_F(LeaderboardTest, RowsAreRebuiltOnlyWhenADownloadFinishedWithRows) {
  xt::show("phjm");
  arrive({row(1, 200000, 900, 30), row(2, 300000, 800, 40)});
  ASSERT_EQ(row_names(), (std::vector<std::string>{"phgz0", "phgz1"}));

  struct Case {
    const char* name;
    bool finished;
    std::vector<WJ> rows;
    std::vector<std::string> after;
    bool flag_after;
  };
  const Case cases[] = {
      {"finished, empty", true, {}, {"phgz0", "phgz1"}, true},
      {"rows, not finished", false, {row(1, 400000, 5, 5)}, {"phgz0", "phgz1"}, false},
      {"finished with one row", true, {row(1, 400000, 5, 5)}, {"phgz0"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    yxsj::phb = c.rows;
    finished = c.finished;
    frames(1);
    EXPECT_EQ(row_names(), c.after);
    EXPECT_EQ(finished, c.flag_after);
  }
  EXPECT_EQ(text_in("phjm", "phgz0/idwz"), "400000");
  EXPECT_TRUE(yxsj::phb.empty());
}

TEST_F(LeaderboardTest, RowsShowTheirEntryInRankOrderOnePitchApart) {
  std::vector<WJ> rows;
  for (int i = 0; i < 20; ++i) rows.push_back(row(i + 1, 100000 + i, 5000 - i, 3725 + i));
  xt::show("phjm");
  arrive(rows);

  EXPECT_EQ(in("phjm", "gzbj").transform().size().y, 1600);
  ASSERT_EQ(screen->gzlb.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    const std::string r = "phgz" + std::to_string(i);
    SCOPED_TRACE(r);
    EXPECT_EQ(in("phjm", "gzbj").transform().child(i).game_object().name(), r);
    EXPECT_FLOAT_EQ(in("phjm", r).transform().local_position().y, 800 - 40 - 80 * i);
    EXPECT_EQ(text_in("phjm", r + "/mcwz"), std::to_string(i + 1));
    EXPECT_EQ(text_in("phjm", r + "/idwz"), std::to_string(100000 + i));
    EXPECT_EQ(text_in("phjm", r + "/fswz"), std::to_string(5000 - i));
  }
  EXPECT_EQ(text_in("phjm", "phgz0/sjwz"), "1:02:05");

  // Closing and opening again keeps the last rows until a new download brings others.
  ASSERT_TRUE(press_in("phjm", "gb"));
  xt::show("phjm");
  EXPECT_EQ(row_names().size(), 20u);
}

TEST_F(LeaderboardTest, TheOwnLineShowsTheRankOrUnrankedWithTheOwnBest) {
  struct Case {
    const char* name;
    int own_place;  // the player's place in the download, 0 for absent
    const char* rank;
  };
  const Case cases[] = {{"absent", 0, "未上榜"}, {"fifth", 5, "5"}, {"first", 1, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    yxsj::wj = WJ{"", 123456, 777, 65};
    std::vector<WJ> rows;
    for (int i = 1; i <= 6; ++i) rows.push_back(row(i, i == c.own_place ? 123456 : 200000 + i, 1000 - i, 10));
    xt::show("phjm");
    arrive(rows);
    EXPECT_EQ(text_in("phjm", "wjmcwz"), c.rank);
    EXPECT_EQ(yxsj::wj.mc, c.rank);
    EXPECT_EQ(text_in("phjm", "wjidwz"), "123456");
    EXPECT_EQ(text_in("phjm", "wjfswz"), "777");
    EXPECT_EQ(text_in("phjm", "wjsjwz"), "01:05");
  }
}

TEST_F(LeaderboardTest, BeforeAnyDownloadTheOwnLineShowsTheBestTheUploadRaised) {
  yxsj::wj = WJ{"", 123456, 42, 7};
  // The upload's first step runs at once and raises the own best to this game's score.
  hooks().upload_best = [](eng::Component&) { yxsj::wj.fs = 4096; };
  xt::show("phjm");
  EXPECT_EQ(text_in("phjm", "wjmcwz"), "未上榜");
  EXPECT_EQ(text_in("phjm", "wjfswz"), "4096");
  EXPECT_EQ(text_in("phjm", "wjsjwz"), "00:07");
  EXPECT_TRUE(shown_in("phjm", "kbts"));
  arrive({row(1, 200000, 900, 30)});
  EXPECT_FALSE(shown_in("phjm", "kbts"));
}

TEST_F(LeaderboardTest, WithoutAScoreServerClientNothingIsBuilt) {
  hooks().upload_best = nullptr;
  hooks().fetch_ranking = nullptr;
  hooks().ranking_ready = nullptr;
  hooks().ranking_taken = nullptr;
  xt::show("phjm");
  yxsj::phb = {row(1, 200000, 900, 30)};
  frames(2);
  EXPECT_TRUE(row_names().empty());
  EXPECT_EQ(yxsj::phb.size(), 1u);
}

TEST(LeaderboardTime, HoursShowFromOneHourOnMinutesAndSecondsBelow) {
  struct Case {
    int s;
    const char* text;
  };
  const Case cases[] = {{0, "00:00"},        {59, "00:59"},     {61, "01:01"},
                        {3599, "59:59"},     {3600, "1:00:00"}, {3725, "1:02:05"},
                        {86400, "24:00:00"}, {-5, "00:00"},     {2147483647, "596523:14:07"}};
  for (const Case& c : cases) EXPECT_EQ(phsjgs(c.s), c.text) << c.s;
}

}  // namespace
}  // namespace game::test
