// The daily task screen: task rows, activity boxes, the activity bar and the speed-up, opened from
// the main menu's task button, and kept right across a day start while it is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/yxjmkz.h"
#include "core/rw.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "progression/rwjmkz.h"
#include "tests/screens/menu_scene.h"

namespace game::test {
namespace {

// Changes counters, points, diamonds or the clock, then opens or refreshes the task screen and
// reads its rows, boxes and dialogs. Counting alone pays nothing: a finished task adds its 20
// activity points when the screen opens or a refresh runs, and the points in turn make boxes
// ready. jd->hyd holds the day's points, lblb[i].zt is 2 once box i is opened, and jscs holds the
// speed-ups left today. Opening with a box ready raises a dialog of its own, so a test that
// expects other dialogs closes it first.
class TasksTest : public VeteranMenuTest {
 protected:
  void SetUp() override {
    VeteranMenuTest::SetUp();
    // The rows' places as the scene lays them out (nothing has reordered them yet).
    for (int k = 0; k < 5; ++k) places.push_back(row(k).transform().local_position());
  }

  eng::GameObject& row(int bh) { return in("rwjm", "rwgz" + std::to_string(bh)); }
  std::string row_text(int bh, const char* part) { return text_in("rwjm", "rwgz" + std::to_string(bh) + "/" + part); }
  bool box_shows(int bh, const char* part) { return shown_in("rwjm", "lbgz" + std::to_string(bh) + "/" + part); }

  void open() { ASSERT_TRUE(press_in("zjm", "rwkg")); }
  // The open dialogs, bottom to top.
  std::vector<qrjmkz*> open_dialogs() {
    std::vector<qrjmkz*> out;
    for (const auto& child : xt::uihb->game_object().children())
      if (auto* d = child->destroyed() ? nullptr : child->get_component<qrjmkz>()) out.push_back(d);
    return out;
  }
  void close_dialogs() {
    // Closes without confirming, so an open question costs nothing. The dialogs are collected
    // beforehand because closing one changes the list of children.
    for (qrjmkz* d : open_dialogs()) d->gb();
  }
  // Presses the confirm button of the top dialog.
  void confirm_top() {
    const std::vector<qrjmkz*> ds = open_dialogs();
    // An assertion, since back() on an empty list is undefined.
    ASSERT_FALSE(ds.empty());
    ASSERT_TRUE(eng::Input::click(*ds.back()->game_object().find_descendant("qdkg")));
  }
  void count(Cz c, int n) {
    // Goes through jd at the time of the call, so after a test swaps the record the counts land in
    // the new one.
    for (int i = 0; i < n; ++i) jd->count(c);
  }
  void set_clock(const char* t) { eng::Clock::set(*eng::LocalTime::parse(t)); }

  // Indexed by position in the list, not by task: places[0] is the first place, whichever row
  // stands there.
  std::vector<eng::Vec2> places;
};

TEST_F(TasksTest, TheFirstTaskDoneMakesTheFirstBoxGlowAndTheScreenSaysSo) {
  count(Cz::Videos, 3);
  // Three videos complete the task, and this refresh pays its 20 points, just enough for the first
  // box.
  xt::sjgx();
  EXPECT_EQ(jd->hyd, 20);
  open();
  EXPECT_TRUE(box_shows(0, "zstx"));
  EXPECT_TRUE(box_shows(0, "lbsd"));
  EXPECT_FALSE(box_shows(1, "zstx"));
  EXPECT_EQ(dialogs(), std::vector<std::string>{"点击宝箱领取活跃奖励"});
  // The bar spans 100 points, so 20 fill a fifth of it.
  EXPECT_FLOAT_EQ(in("rwjm", "hydjd").get_component<eng::Image>()->fill_amount, 0.2f);
}

TEST_F(TasksTest, BoxStatesShowTheirParts) {
  struct Case {
    int hyd, zt;  // the day's points and the box's state before the screen opens
    bool lbsd, zstx, lbkq;
  };
  // Ready is not stored: the second row has the same zt as the locked one and differs by its
  // points alone, which reach the box's threshold of 20.
  const Case cases[] = {
      {0, 0, true, false, false},   // locked
      {20, 0, true, true, false},   // ready
      {20, 2, false, false, true},  // opened
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hyd * 10 + c.zt);
    xt::rwjm->gb();
    // Set between closing and opening, because opening is what brings the box's parts in line with
    // the record.
    jd->hyd = c.hyd;
    jd->lblb[0].zt = c.zt;
    open();
    close_dialogs();
    EXPECT_EQ(box_shows(0, "lbsd"), c.lbsd);
    EXPECT_EQ(box_shows(0, "zstx"), c.zstx);
    EXPECT_EQ(box_shows(0, "lbkq"), c.lbkq);
    EXPECT_EQ(text_in("rwjm", "lbgz0/hydwz"), "20");
  }
}

TEST_F(TasksTest, ALockedBoxGivesNothing) {
  open();
  const auto before = jd->jb;
  // The press reaches the locked box and is refused silently: no dialog, no coins and no change of
  // state.
  ASSERT_TRUE(press_in("rwjm", "lbgz0/lbsd"));
  EXPECT_EQ(jd->jb, before);
  EXPECT_EQ(jd->lblb[0].zt, 0);
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(TasksTest, TheBoxesSitAlongTheBarAtTheirThresholds) {
  const eng::Rect bar = in("rwjm", "hydjd").transform().world_rect();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const float x = in("rwjm", "lbgz" + std::to_string(i)).transform().position().x;
    // The threshold tj is out of the bar's 100 points, so the 60-point box stands at 0.6 of the
    // width. One unit of difference is allowed.
    EXPECT_NEAR(x, bar.x + bar.w * jd->lblb[static_cast<std::size_t>(i)].tj / 100.0f, 1.0f);
  }
}

TEST_F(TasksTest, TheSixtyPointBoxGivesOneOfItsTwoRewardsAndIsSavedOpened) {
  bool push_up = false, merge = false;
  // A seed gives one draw; over the eight of them both rewards must turn up, which the two flags
  // collect for the checks after the loop.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    eng::Random::seed(seed);
    // Makes the box available again after the previous seed opened it. The points are set
    // afterwards, so the reset cannot clear them.
    jd->xyt();
    jd->hyd = 60;
    const int tl = jd->tl, hc = jd->hc;
    open();
    close_dialogs();
    ASSERT_TRUE(press_in("rwjm", "lbgz2/lbsd"));
    // The sum catches a box that gives both props or neither.
    EXPECT_EQ((jd->tl - tl) + (jd->hc - hc), 1);
    push_up |= jd->tl > tl;
    merge |= jd->hc > hc;
    EXPECT_EQ(dialogs(), std::vector<std::string>{jd->tl > tl ? "恭喜获得!\n推力器:1" : "恭喜获得!\n合成器:1"});
    EXPECT_TRUE(box_shows(2, "lbkq"));
    const auto file = saved();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->lblb[2].zt, 2);
    EXPECT_EQ(file->tl + file->hc, jd->tl + jd->hc);
    close_dialogs();
    xt::rwjm->gb();
  }
  EXPECT_TRUE(push_up);
  EXPECT_TRUE(merge);
}

TEST_F(TasksTest, SpeedUpIsPaidOnceADayWithTwoDiamonds) {
  // Exactly the price of one speed-up, so the confirm below leaves 0.
  jd->zs = 2;
  open();
  EXPECT_FALSE(shown_in("rwjm", "wfjs"));
  ASSERT_TRUE(press_in("rwjm", "jskg"));
  ASSERT_EQ(dialogs(), std::vector<std::string>{"消耗2钻石\n换取20点活跃度？"});
  confirm_top();
  EXPECT_EQ(jd->zs, 0);
  EXPECT_EQ(jd->jscs, 0);
  EXPECT_EQ(jd->hyd, 20);
  EXPECT_TRUE(box_shows(0, "zstx"));  // the boxes follow at the refresh
  EXPECT_TRUE(shown_in("rwjm", "wfjs"));
  ASSERT_TRUE(saved());
  EXPECT_EQ(saved()->hyd, 20);
  EXPECT_EQ(saved()->zs, 0);

  jd->zs = 50;  // whatever the diamonds, the second one the same day is refused
  ASSERT_TRUE(press_in("rwjm", "jskg"));
  EXPECT_EQ(dialogs().back(), "今日已达兑换上限\n请明天再来！");
  EXPECT_EQ(jd->zs, 50);
  EXPECT_EQ(jd->hyd, 20);
}

TEST_F(TasksTest, SpeedUpRefusalsAndTheGreyLook) {
  struct Case {
    int zs, jscs;
    bool wfjs;
    const char* dialog;
  };
  // Either reason alone greys the button: too few diamonds in the first two rows, no speed-up left
  // in the third.
  const Case cases[] = {
      {1, 1, true, "钻石不足，无法加速"},
      {0, 1, true, "钻石不足，无法加速"},
      {10, 0, true, "今日已达兑换上限\n请明天再来！"},
      {2, 1, false, "消耗2钻石\n换取20点活跃度？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    xt::rwjm->gb();
    jd->zs = c.zs;
    jd->jscs = c.jscs;
    open();
    EXPECT_EQ(shown_in("rwjm", "wfjs"), c.wfjs);
    ASSERT_TRUE(press_in("rwjm", "jskg"));  // the grey look lets the press through
    EXPECT_EQ(dialogs(), std::vector<std::string>{c.dialog});
    // Closed and not confirmed, so the last row, which could pay, keeps its 2 diamonds.
    close_dialogs();
    EXPECT_EQ(jd->zs, c.zs);
  }
}

TEST_F(TasksTest, AConfirmLeftOpenPaysNoSecondSpeedUp) {
  // Enough for two speed-ups, so the daily limit and not the price has to stop the second confirm.
  jd->zs = 4;
  open();
  ASSERT_TRUE(press_in("rwjm", "jskg"));
  ASSERT_TRUE(press_in("rwjm", "jskg"));  // two questions open at once
  confirm_top();
  // The limit is checked again on confirming: the first confirm takes the diamonds from 4 to 2 and
  // uses up the day, and this one ends in the refusal dialog.
  confirm_top();
  EXPECT_EQ(jd->zs, 2);
  EXPECT_EQ(jd->hyd, 20);
  EXPECT_EQ(dialogs(), std::vector<std::string>{"今日已达兑换上限\n请明天再来！"});
}

TEST_F(TasksTest, TheJumpButtonsLeadWhereTheTaskIsDone) {
  for (int bh = 0; bh < 5; ++bh) {
    SCOPED_TRACE(bh);
    // A jump leaves the task screen and its target open, so the loop goes back to a plain menu
    // before trying the next row.
    xt::uigb();
    xt::zjmxs();
    open();
    ASSERT_TRUE(press_in("rwjm", "rwgz" + std::to_string(bh) + "/jxz"));
    const bool video = bh == 0;  // "观看视频3次"
    EXPECT_EQ(shown("sdjm"), video);
    EXPECT_EQ(shown("zbjm"), !video);
    EXPECT_TRUE(shown("rwjm"));  // left open underneath
  }
}

TEST_F(TasksTest, ADoneTaskKeepsTheCountItWasDoneAt) {
  open();
  // Six wins finish the task. The three added later make nine, yet the row keeps 6/6 and no
  // further points come.
  count(Cz::LevelsWon, 6);
  xt::sjgx();
  EXPECT_EQ(row_text(1, "jdwz"), "6/6");
  EXPECT_EQ(row_text(1, "mcwz"), "闯关6次");
  EXPECT_TRUE(shown_in("rwjm", "rwgz1/ywc"));
  EXPECT_FALSE(shown_in("rwjm", "rwgz1/jxz"));
  count(Cz::LevelsWon, 3);
  xt::sjgx();
  EXPECT_EQ(row_text(1, "jdwz"), "6/6");
  EXPECT_EQ(jd->hyd, 20);  // paid once
  EXPECT_EQ(row_text(3, "mcwz"), "合出10次128");
}

TEST_F(TasksTest, OpenTasksComeBeforeDoneOnesInPlaceAndPosition) {
  // Finishes tasks 0 and 2, so rows 1, 3 and 4 lead; within both groups the rows stay in ascending
  // order.
  count(Cz::Videos, 3);
  count(Cz::BlocksAbsorbed, 6);
  open();
  close_dialogs();
  const eng::Transform& list = *row(0).transform().parent();
  const std::vector<std::string> order{"rwgz1", "rwgz3", "rwgz4", "rwgz0", "rwgz2"};
  ASSERT_EQ(list.child_count(), 5);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(list.child(k).name(), order[static_cast<std::size_t>(k)]);
    // The order of the children does not prove that the rows moved on screen, so the child at k
    // must also stand at the k-th place of the untouched layout.
    EXPECT_EQ(list.child(k).local_position(), places[static_cast<std::size_t>(k)]);
  }
}

TEST_F(TasksTest, ThePlayLoopsScanRefreshesTheOpenScreenOnly) {
  ASSERT_NE(xt::yxjm, nullptr);
  count(Cz::Videos, 3);
  xt::yxjm->fsjc(true);  // hidden: nothing is refreshed
  // The three videos are counted, but no refresh has turned them into points yet.
  EXPECT_EQ(jd->hyd, 0);
  open();
  // Two wins out of six pay nothing; the 20 points checked below come from the videos counted
  // earlier.
  count(Cz::LevelsWon, 2);
  xt::yxjm->fsjc(true);
  EXPECT_EQ(row_text(1, "jdwz"), "2/6");
  EXPECT_EQ(jd->hyd, 20);
}

TEST_F(TasksTest, AMidnightDayStartWhileTheScreenIsOpen) {
  count(Cz::Videos, 3);
  open();
  close_dialogs();
  // Establishes that the box was ready, so finding it locked later is the work of the day start.
  ASSERT_TRUE(box_shows(0, "zstx"));
  set_clock("2026-12-24T00:00:05");
  xt::sjgx();  // the save runs the day start: tasks, templates and boxes are built anew
  EXPECT_EQ(jd->hyd, 0);
  EXPECT_EQ(row_text(0, "jdwz"), "0/3");
  EXPECT_TRUE(shown_in("rwjm", "rwgz0/jxz"));
  EXPECT_FALSE(box_shows(0, "zstx"));
  const auto coins = jd->jb;
  ASSERT_TRUE(press_in("rwjm", "lbgz0/lbsd"));  // today's box is locked
  EXPECT_EQ(jd->jb, coins);

  // A row still tied to yesterday's counter would stay at 0/3 after this, and its task would pay
  // no points.
  count(Cz::Videos, 3);  // the new day's counter
  xt::sjgx();
  EXPECT_EQ(row_text(0, "jdwz"), "3/3");
  EXPECT_EQ(jd->hyd, 20);
  ASSERT_TRUE(press_in("rwjm", "lbgz0/lbsd"));
  EXPECT_EQ(jd->jb, coins + 200);
}

TEST_F(TasksTest, ANewRecordReplacesTheOneTheRowsFirstRead) {
  open();
  close_dialogs();
  yxsj::jd = std::make_unique<JD>();  // as deleting the save from the settings does
  // The assignment above destroyed the record the fixture pointed at, and count() below goes
  // through this pointer.
  jd = yxsj::jd.get();
  count(Cz::LevelsWon, 2);
  xt::sjgx();
  EXPECT_EQ(row_text(1, "jdwz"), "2/6");
  EXPECT_EQ(row_text(0, "jdwz"), "0/3");
}

TEST_F(TasksTest, ASpeedUpAfterMidnightCountsForTheNewDay) {
  jd->zs = 4;
  jd->jscs = 0;  // used up yesterday
  open();
  // The clock moves but no refresh is run, so the press itself has to start the new day before it
  // looks at the limit.
  set_clock("2026-12-24T00:00:05");
  ASSERT_TRUE(press_in("rwjm", "jskg"));
  // Getting the question and not the refusal shows that yesterday's empty jscs was refilled.
  ASSERT_EQ(dialogs(), std::vector<std::string>{"消耗2钻石\n换取20点活跃度？"});
  confirm_top();
  EXPECT_EQ(jd->zs, 2);
  // A day start sets the points to 0, so 20 here means it ran before the speed-up was paid, not
  // after.
  EXPECT_EQ(jd->hyd, 20);
  EXPECT_EQ(saved()->hyd, 20);
  // Used up once more, this time against the new day's allowance.
  EXPECT_EQ(saved()->jscs, 0);
}

}  // namespace
}  // namespace game::test
