// The seven-day sign-in on the shipped scene: what each day grants once or doubled, the dialogs,
// a day signed only once, the streak past its seventh day, the close button, and the tutorial
// steps around the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ggxt.h"
#include "core/jd_json.h"
#include "engine/clock.h"
#include "progression/qdjmkz.h"
#include "screens/qrjmkz.h"
#include "screens/syjmkz.h"
#include "screens/ydjmkz.h"
#include "tests/screens/menu_scene.h"
#include "tests/screens/recording_audio.h"

namespace game::test {
namespace {

class SignInTest : public VeteranMenuTest {
 protected:
  void SetUp() override {
    VeteranMenuTest::SetUp();
    open();
  }
  void open() {
    xt::uigb();
    xt::zjmxs();
    ASSERT_TRUE(press_in("zjm", "qdkg"));
    ASSERT_TRUE(shown("qdjm"));
  }
  // Signs today in with the button a player taps; a video sign-in is paid at once.
  void sign(bool by_video) {
    if (by_video) next_video_pays();
    ASSERT_TRUE(press_in("qdjm", by_video ? "spqd" : "ptqd"));
  }
  // The open message dialogs, bottom to top.
  std::vector<qrjmkz*> open_dialogs() {
    std::vector<qrjmkz*> out;
    for (const auto& child : xt::uihb->game_object().children())
      if (auto* d = child->destroyed() ? nullptr : child->get_component<qrjmkz>()) out.push_back(d);
    return out;
  }
  // The icon template each open dialog shows.
  std::vector<std::string> dialog_icons() {
    std::vector<std::string> out;
    for (const qrjmkz* d : open_dialogs())
      out.push_back(d->jpbj && d->jpbj->child_count() > 0 ? d->jpbj->child(0).name() : "");
    return out;
  }
  // Confirms every open dialog, the top one first.
  void confirm_dialogs() {
    std::vector<qrjmkz*> ds = open_dialogs();
    for (auto it = ds.rbegin(); it != ds.rend(); ++it)
      ASSERT_TRUE(eng::Input::click(*(*it)->game_object().find_descendant("qdkg")));
  }
  // Moves the clock to the next calendar day; the save that follows runs its day start and the
  // streak check, and every screen refreshes.
  void next_day() {
    eng::Clock::advance(24 * 3600.0);
    xt::sjgx();
  }
  int clicks() { return audio.of(xt::syjm->uiyx).starts; }
  int videos_counted() { return jd->czlb[0].cs; }
  int owned(const std::vector<PF>& skins) {
    int n = 0;
    for (const PF& p : skins) n += p.zt;
    return n;
  }

  RecordingAudio audio;
};

// What every reward line of a day is called on its cell, as the record builds the line.
std::string wording(const SP& p) {
  const bool skin = p.bh == kBlockSkin || p.bh == kThemeSkin;
  return p.mc + "x" + std::to_string(skin ? 1 : p.sl);
}

TEST_F(SignInTest, EachCellNamesItsDaysRewards) {
  for (const QD& day : jd->qdlb) {
    std::string want;
    for (const SP& p : day.jl) want += (want.empty() ? "" : " ") + wording(p);
    EXPECT_EQ(text_in("qdjm", "qdgz" + std::to_string(day.bh) + "/jlwz"), want);
  }
}

TEST_F(SignInTest, EachDayGrantsItsRewardsOnceOrDoubledWithOneDialogPerReward) {
  struct Case {
    int day;
    bool by_video;
    std::int64_t coins;
    int tl, hc;
    std::vector<std::string> icons;
    std::string text;
  };
  const Case cases[] = {
      {0, false, 500, 0, 0, {"jb"}, "恭喜获得!\n金币x500"},
      {0, true, 1000, 0, 0, {"jb"}, "恭喜获得!\n金币x500x2"},
      {3, true, 0, 2, 0, {"tl"}, "恭喜获得!\n推力器x1x2"},
      {4, false, 800, 0, 0, {"jb"}, "恭喜获得!\n金币x800"},
      {5, false, 0, 0, 1, {"hc"}, "恭喜获得!\n合成器x1"},
      {6, false, 1500, 2, 2, {"tl", "hc", "jb"}, "恭喜获得!\n推力器x2 合成器x2 金币x1500"},
      {6, true, 3000, 4, 4, {"tl", "hc", "jb"}, "恭喜获得!\n推力器x2 合成器x2 金币x1500x2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + (c.by_video ? " by video" : ""));
    jd->kyqd = true;
    jd->qdts = c.day;
    for (QD& d : jd->qdlb) d.qd = false;
    const std::int64_t jb = jd->jb;
    const int tl = jd->tl, hc = jd->hc;
    open();
    sign(c.by_video);
    EXPECT_EQ(jd->jb - jb, c.coins);
    EXPECT_EQ(jd->tl - tl, c.tl);
    EXPECT_EQ(jd->hc - hc, c.hc);
    EXPECT_EQ(dialog_icons(), c.icons);
    EXPECT_EQ(dialogs(), std::vector<std::string>(c.icons.size(), c.text));
    EXPECT_TRUE(jd->qdlb[c.day].qd);
    EXPECT_TRUE(shown_in("qdjm", "qdgz" + std::to_string(c.day) + "/qd"));
    EXPECT_TRUE(shown_in("qdjm", "yjqd"));
    EXPECT_FALSE(shown_in("qdjm", "ptqd"));
    EXPECT_EQ(xt::qdjm->bs, 1);
    confirm_dialogs();
    EXPECT_FALSE(shown("qdjm"));  // confirming a reward closes the sign-in
    EXPECT_TRUE(dialogs().empty());
  }
}

TEST_F(SignInTest, DayTwoByVideoDrawsTwoBlockSkinsOrPaysForEachThatCannotBeDrawn) {
  struct Case {
    int locked;  // block skins still locked before the sign-in
    int new_skins;
    std::int64_t coins;
  };
  const Case cases[] = {{9, 2, 0}, {1, 1, 8192}, {0, 0, 2 * 8192}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locked);
    for (PF& p : jd->fkpflb) p.zt = p.bh == 0 || p.bh > c.locked ? 1 : 0;
    jd->kyqd = true;
    jd->qdts = 1;
    const std::int64_t jb = jd->jb;
    const int skins = owned(jd->fkpflb);
    open();
    sign(true);
    EXPECT_EQ(owned(jd->fkpflb) - skins, c.new_skins);
    EXPECT_EQ(jd->jb - jb, c.coins);
    EXPECT_EQ(dialogs(), std::vector<std::string>{"恭喜获得!\n方块皮肤x1x2"});
    EXPECT_EQ(jd->qdlb[1].jl[0].sl, 0);  // the day's reward line stays as built
    confirm_dialogs();
  }
}

TEST_F(SignInTest, ASecondPressTheSameDayOnlyClicks) {
  sign(false);
  confirm_dialogs();
  open();
  EXPECT_FALSE(press_in("qdjm", "ptqd"));  // hidden once signed
  EXPECT_FALSE(press_in("qdjm", "spqd"));
  next_video_pays();
  const std::string before = to_save_text(*jd);
  const int c = clicks();
  xt::qdjm->qdjl();
  xt::qdjm->jbqdjl();
  EXPECT_EQ(clicks(), c + 2);
  EXPECT_EQ(to_save_text(*jd), before);  // the free video of a fresh install is not spent either
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(SignInTest, AVideoThatNeverPaysSignsNothingAndLeavesTheNextSignInSingle) {
  jd->xaz = false;
  ASSERT_TRUE(press_in("qdjm", "spqd"));
  EXPECT_FALSE(xt::gg->jlggjs);  // the video is asked for, and no frame runs: it never pays
  EXPECT_EQ(xt::gg->rewardType, "激励视频_签到_开始");
  EXPECT_TRUE(jd->kyqd);
  const std::int64_t jb = jd->jb;
  sign(false);
  EXPECT_EQ(jd->jb - jb, 500);
}

TEST_F(SignInTest, ASignInIsSavedAtOnce) {
  sign(false);
  const auto s = saved();
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->kyqd);
  EXPECT_EQ(s->qdts, 1);
  EXPECT_TRUE(s->qdlb[0].qd);
  EXPECT_EQ(s->jb, 500);
  EXPECT_EQ(s->qdsj, jd->qdsj);
  EXPECT_EQ(s->czlb[0].cs, 1);
}

// Seven days in a row, then the day after grants nothing but still counts the video task once,
// and the streak starts again from day 1 only after that day.
TEST_F(SignInTest, PastTheSeventhDayTheStreakStartsAgainAfterADayWithoutASignIn) {
  for (int day = 0; day < 7; ++day) {
    if (day > 0) next_day();
    EXPECT_EQ(jd->qdts, day);
    sign(false);
    confirm_dialogs();
    open();
  }
  const std::string last_sign_in = jd->qdsj;
  next_day();
  EXPECT_EQ(jd->qdts, 7);
  EXPECT_TRUE(shown_in("qdjm", "ptqd"));
  EXPECT_TRUE(shown_in("qdjm", "spqd"));
  const std::int64_t jb = jd->jb;
  sign(false);
  EXPECT_EQ(jd->jb, jb);
  EXPECT_TRUE(dialogs().empty());
  EXPECT_EQ(videos_counted(), 1);
  EXPECT_FALSE(jd->kyqd);  // today is over: a further press counts nothing
  EXPECT_TRUE(shown_in("qdjm", "yjqd"));
  xt::qdjm->qdjl();
  EXPECT_EQ(videos_counted(), 1);
  EXPECT_EQ(jd->qdsj, last_sign_in);
  EXPECT_FALSE(saved()->kyqd);

  next_day();
  EXPECT_EQ(jd->qdts, 0);
  for (int day = 0; day < 7; ++day) EXPECT_FALSE(shown_in("qdjm", "qdgz" + std::to_string(day) + "/qd"));
  sign(false);
  EXPECT_EQ(jd->jb - jb, 500);
}

// The settings' delete puts a new record in place: the cells read the days of the record there is.
TEST_F(SignInTest, CellsFollowARecordPutInPlaceAfterTheirFirstRefresh) {
  auto fresh = std::make_unique<JD>();
  fresh->qdts = 1;
  fresh->qdlb[0].qd = true;
  yxsj::jd = std::move(fresh);
  jd = yxsj::jd.get();
  xt::sjgx();
  EXPECT_TRUE(shown_in("qdjm", "qdgz0/qd"));
  sign(false);
  EXPECT_TRUE(jd->qdlb[1].qd);
  EXPECT_TRUE(shown_in("qdjm", "qdgz1/qd"));
}

TEST_F(SignInTest, ClosingEndsThePopUpsOfThisRunAndShowsTheTasksHintWhilePending) {
  for (const bool pending : {true, false}) {
    SCOPED_TRACE(pending);
    jd->ydlb[17].wc = !pending;
    xt::uigb();
    xt::qdts = true;
    xt::zjmxs();
    ASSERT_TRUE(shown("qdjm"));
    const int c = clicks();
    ASSERT_TRUE(press_in("qdjm", "gb"));
    EXPECT_FALSE(shown("qdjm"));
    EXPECT_FALSE(xt::qdts);
    EXPECT_TRUE(shown("jbxxjm"));
    EXPECT_EQ(clicks(), c + 1);
    EXPECT_EQ(shown("ydjm"), pending);
    if (pending) {
      EXPECT_TRUE(shown_in("ydjm", "rwyd"));
    }
    if (shown("ydjm")) xt::ydjm->gb();
    xt::uigb();
    xt::zjmxs();
    EXPECT_TRUE(jd->kyqd);
    EXPECT_FALSE(shown("qdjm"));
  }
}

TEST_F(SignInTest, TheEndlessIntroductionClosesTheSignInTheMenuOpened) {
  jd->wjms = true;
  jd->ydlb[15].wc = false;
  xt::uigb();
  xt::qdts = true;
  xt::zjmxs();
  EXPECT_FALSE(shown("qdjm"));
  EXPECT_TRUE(shown("ydjm"));
  EXPECT_TRUE(shown_in("ydjm", "wjmsyd"));
}

}  // namespace
}  // namespace game::test
