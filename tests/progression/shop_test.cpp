// The shop on the shipped scene: its texts, the purchases for coins and for videos with their
// refusals, the daily counts and the day start, and rewards that arrive after the list changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/ggxt.h"
#include "engine/clock.h"
#include "progression/sdgzkz.h"
#include "progression/sdjmkz.h"
#include "screens/qrjmkz.h"
#include "screens/syjmkz.h"
#include "tests/screens/menu_scene.h"
#include "tests/screens/recording_audio.h"

namespace game::test {
namespace {

// Drives the shop by pressing named children of its cells, then compares dialogs, labels, sounds,
// the live record and the saved one. Cell bh owns two entries of jd->splb: 2 * bh holds what is
// left to buy for videos and 2 * bh + 1 what is left for coins, so cell 1 uses entries 2 and 3.
// buy and watch report whether the press reached the button, not whether a purchase went through;
// refusals are read from the dialogs. A test that writes to the record directly calls xt::sjgx()
// before it reads labels.
class ShopTest : public VeteranMenuTest {
 protected:
  // Leaves the shop open, reached through the coin bar's button. With the free video cleared, a
  // request stays under way until the test reports it watched; next_video_pays() sets the flag
  // again for tests that want the reward at once.
  void SetUp() override {
    VeteranMenuTest::SetUp();
    jd->xaz = false;  // past the fresh install's free video
    ASSERT_TRUE(press_in("jbxxjm", "sdkg"));
    ASSERT_TRUE(shown("sdjm"));
  }
  static std::string cell(int bh, const std::string& child) { return "sdgz" + std::to_string(bh) + "/" + child; }
  bool buy(int bh) { return press_in("sdjm", cell(bh, "jblqkg")); }
  bool watch(int bh) { return press_in("sdjm", cell(bh, "gglqkg")); }
  std::string cell_text(int bh, const std::string& child) { return text_in("sdjm", cell(bh, child)); }
  // Dereferences the lookup unchecked, so bh must name a cell of the scene that carries an sdgzkz.
  sdgzkz& cell_of(int bh) { return *in("sdjm", "sdgz" + std::to_string(bh)).get_component<sdgzkz>(); }
  // Confirms every open dialog.
  void confirm_all() {
    std::vector<qrjmkz*> open;
    for (const auto& child : xt::uihb->game_object().children())
      if (auto* d = child->destroyed() ? nullptr : child->get_component<qrjmkz>()) open.push_back(d);
    for (qrjmkz* d : open) d->qd();  // closing one changes the list of children
  }
  // The icon template shown in the top dialog, "" for none.
  std::string top_icon() {
    // Later children lie on top, so a dialog found later overwrites the result and the last one
    // decides; a top dialog without an icon resets it to "".
    std::string icon;
    for (const auto& child : xt::uihb->game_object().children())
      if (auto* d = child->destroyed() ? nullptr : child->get_component<qrjmkz>())
        icon = d->jpbj->child_count() ? d->jpbj->child(0).name() : "";
    return icon;
  }
  // The clock on the next morning, and a refresh that saves (the day start runs in the save).
  void next_day() {
    eng::Clock::set(*eng::LocalTime::parse("2026-12-24T08:00:00"));
    xt::sjgx();
  }
  RecordingAudio audio;
};

TEST_F(ShopTest, ANewDayShowsTheRecordAndEveryGoodWithItsFullCount) {
  jd->zs = 12;
  jd->hc = 0;
  // The values above were written straight into the record, so the labels show them after this
  // refresh.
  xt::sjgx();
  EXPECT_EQ(xt::sdjm->hpwz->text, "25");
  EXPECT_EQ(xt::sdjm->tlwz->text, "2");
  EXPECT_EQ(xt::sdjm->hcwz->text, "0");
  EXPECT_EQ(xt::sdjm->zswz->text, "12");
  struct Case {
    int bh;
    const char* slwz;
    const char* ggztwz;
    const char* jbztwz;  // null: the cell sells nothing for coins
  };
  const Case cases[] = {
      {0, "+5", "观看次数:10", "花费金币:200\n次数:5"},
      {1, "+1", "观看次数:3", "花费金币:500\n次数:5"},
      {2, "+1", "观看次数:3", "花费金币:500\n次数:5"},
      {3, "+500", "观看次数:5", nullptr},
  };
  // An assertion, because the loop below indexes gzsz and a shorter list would be read past its
  // end.
  ASSERT_EQ(xt::sdjm->gzsz.size(), 4u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bh);
    EXPECT_EQ(xt::sdjm->gzsz[static_cast<std::size_t>(c.bh)]->bh, c.bh);
    EXPECT_EQ(cell_text(c.bh, "slwz"), c.slwz);
    EXPECT_EQ(cell_text(c.bh, "ggztwz"), c.ggztwz);
    // The lookup gives null for a child that is not there, so it serves cells with and without a
    // coin offer.
    eng::GameObject* jb = eng::Binder(in("sdjm", "sdgz" + std::to_string(c.bh)), "test").find("jbztwz");
    if (c.jbztwz)
      EXPECT_EQ(cell_text(c.bh, "jbztwz"), c.jbztwz);
    else
      EXPECT_EQ(jb, nullptr);
  }
}

TEST_F(ShopTest, ACoinPurchaseChecksCoinsAndHeartsPaysGrantsCountsAndSavesAtOnce) {
  struct Case {
    const char* name;
    int bh;
    long coins;
    int hp;
    const char* dialog;
    long coins_after;
    int hp_after;
    int tl_after;
    bool bought;
  };
  // In the first row 22 + 5 would be 27, so the cap cuts the gain to 3, while the full 200 is
  // still paid and the dialog still names 5. The refused rows expect coins, hearts, props and
  // counts unchanged.
  const Case cases[] = {
      {"200 coins buy 5 hearts at 22, capped at 25", 0, 200, 22, "已获得\n生命:5", 0, 25, 2, true},
      {"199 coins are too few", 0, 199, 22, "金币不足，无法购买", 199, 22, 2, false},
      {"hearts full", 0, 1000, 25, "当前生命值已满", 1000, 25, 2, false},
      {"a push-up prop for 500", 1, 500, 25, "已获得\n推力器:1", 0, 25, 3, true},
      {"499 coins are too few for a prop", 1, 499, 25, "金币不足，无法购买", 499, 25, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one record, so what a purchase can change is put back first. Otherwise the
    // first row would leave 4 hearts purchases where the second expects 5.
    jd->jb = c.coins;
    jd->hp = c.hp;
    jd->tl = 2;
    jd->splb[static_cast<std::size_t>(2 * c.bh + 1)].cs = 5;
    jd->czlb[0].cs = 0;
    const int clicks = audio.of(xt::syjm->uiyx).starts;
    // True for refused purchases as well: the button stays on when coins are short or hearts are
    // full, and the refusal comes as a dialog.
    ASSERT_TRUE(buy(c.bh));
    EXPECT_EQ(dialogs(), std::vector<std::string>{c.dialog});
    EXPECT_EQ(jd->jb, c.coins_after);
    EXPECT_EQ(jd->hp, c.hp_after);
    EXPECT_EQ(jd->tl, c.tl_after);
    EXPECT_EQ(jd->splb[static_cast<std::size_t>(2 * c.bh + 1)].cs, c.bought ? 4 : 5);
    EXPECT_EQ(jd->czlb[0].cs, c.bought ? 1 : 0);  // a purchase counts toward the video task
    EXPECT_GT(audio.of(xt::syjm->uiyx).starts, clicks);
    if (c.bought) {
      EXPECT_EQ(top_icon(), c.bh == 0 ? "hp" : "tl");
      EXPECT_EQ(cell_text(c.bh, "jbztwz"), std::string("花费金币:") + (c.bh == 0 ? "200" : "500") + "\n次数:4");
      // Nothing here asks for a refresh or a save after the press, so the file matches only if the
      // purchase itself saved.
      const auto saved_now = saved();
      ASSERT_TRUE(saved_now);
      EXPECT_EQ(saved_now->jb, c.coins_after);
      EXPECT_EQ(saved_now->hp, c.hp_after);
      EXPECT_EQ(saved_now->splb[static_cast<std::size_t>(2 * c.bh + 1)].cs, 4);
    }
    // A dialog left open would be counted by dialogs() in the next row.
    confirm_all();
  }
}

TEST_F(ShopTest, AVideoPurchaseGrantsItsGoodWithADialog) {
  struct Case {
    int bh;
    const char* dialog;
    const char* icon;
    // Reads the counter through the fixture when called, so the same function gives the amount
    // before and after the reward.
    std::function<long()> owned;
    long gain;
  };
  const Case cases[] = {
      {0, "已获得\n生命:5", "hp", [this] { return jd->hp; }, 5},
      {1, "已获得\n推力器:1", "tl", [this] { return jd->tl; }, 1},
      {2, "已获得\n合成器:1", "hc", [this] { return jd->hc; }, 1},
      {3, "已获得\n金币:500", "jb", [this] { return jd->jb; }, 500},
  };
  // Three hearts leave room for the whole gain, 3 + 5 = 8; at the cap the video would be refused.
  jd->hp = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bh);
    const long before = c.owned();
    const int cs = jd->splb[static_cast<std::size_t>(2 * c.bh)].cs;
    next_video_pays();
    ASSERT_TRUE(watch(c.bh));
    EXPECT_EQ(dialogs(), std::vector<std::string>{c.dialog});
    EXPECT_EQ(top_icon(), c.icon);
    EXPECT_EQ(c.owned(), before + c.gain);
    EXPECT_EQ(jd->splb[static_cast<std::size_t>(2 * c.bh)].cs, cs - 1);
    EXPECT_EQ(cell_text(c.bh, "ggztwz"), "观看次数:" + std::to_string(cs - 1));
    EXPECT_EQ(saved()->splb[static_cast<std::size_t>(2 * c.bh)].cs, cs - 1);
    confirm_all();
  }
  // Four videos were watched, and each added one to the video task.
  EXPECT_EQ(jd->czlb[0].cs, 4);
}

TEST_F(ShopTest, FullHeartsRefuseTheVideoBeforeAnyIsAskedFor) {
  // A video is on offer on purpose: had the request gone out, the free video would be spent and
  // the flag checked below would be false.
  next_video_pays();
  ASSERT_TRUE(watch(0));
  EXPECT_EQ(dialogs(), std::vector<std::string>{"当前生命值已满"});
  EXPECT_TRUE(jd->xaz);  // the free video is still there
  EXPECT_TRUE(xt::gg->jlggjs);
  EXPECT_EQ(jd->splb[0].cs, 10);
}

TEST_F(ShopTest, TheTenthHeartsVideoSellsOutUntilTheNextDay) {
  for (int i = 0; i < 10; ++i) {
    // Emptied before each video, since 5 hearts a time would reach the cap of 25 and the later
    // requests would be refused for full hearts.
    jd->hp = 0;
    next_video_pays();
    ASSERT_TRUE(watch(0)) << i;
    confirm_all();
  }
  EXPECT_EQ(jd->splb[0].cs, 0);
  EXPECT_EQ(cell_text(0, "ggztwz"), "今日已售完");
  // A video is on offer again, so a request that slipped past the empty count would spend it and
  // fail the checks below.
  next_video_pays();
  EXPECT_FALSE(watch(0));  // switched off
  cell_of(0).gglqsp();     // and nothing even when asked directly
  EXPECT_TRUE(jd->xaz);
  EXPECT_TRUE(dialogs().empty());

  next_day();
  EXPECT_EQ(jd->splb[0].cs, 10);
  EXPECT_EQ(cell_text(0, "ggztwz"), "观看次数:10");
  // The last reward left 5 hearts, so full hearts do not stand in the way.
  EXPECT_TRUE(watch(0));
}

TEST_F(ShopTest, ASoldOutCoinGoodIsSwitchedOffAndSellsNothing) {
  // Plenty of coins, so the empty count is the one reason left to refuse. Entry 3 is cell 1's coin
  // offer.
  jd->jb = 10000;
  jd->splb[3].cs = 0;
  xt::sjgx();
  EXPECT_EQ(cell_text(1, "jbztwz"), "今日已售完");
  EXPECT_FALSE(buy(1));
  cell_of(1).jblqsp();
  EXPECT_EQ(jd->jb, 10000);
  EXPECT_EQ(jd->tl, 2);
  EXPECT_TRUE(dialogs().empty());
}

// A video's reward comes frames after the request; what happened meanwhile must not change which
// good it pays, nor make it pay from a list that is gone.
TEST_F(ShopTest, AVideoPaysTheGoodItWasAskedForWhateverHappenedMeanwhile) {
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    // A value of -1 marks the row whose list is empty, where there is no entry to compare.
    int video_cs;  // hearts-by-video purchases left after the reward
    int coin_cs;   // hearts-by-coins purchases left
    int hp;
    std::size_t dialogs;
  };
  // In the second row the day start refills the counts, so the reward lands on a full 10 and
  // leaves 9. In the third, coins give 5 hearts and the video 5 more, hence 10 hearts, one coin
  // purchase gone and two dialogs.
  const Case cases[] = {
      {"nothing", [] {}, 9, 5, 5, 1},
      {"a new day rebuilt the list", [this] { next_day(); }, 9, 5, 5, 1},
      {"the same hearts bought with coins", [this] { buy(0); }, 9, 4, 10, 2},
      {"the list lost its goods", [this] { jd->splb.clear(); }, -1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier rows move the clock on and use up purchases, so a row begins on the same evening
    // with fresh counts. Hearts and coins are set after xyt(), so nothing it does to the record
    // can overwrite them.
    eng::Clock::set(*eng::LocalTime::parse("2026-12-23T23:59:00"));
    jd->xyt();
    jd->hp = 0;
    jd->jb = 200;
    xt::sjgx();
    // The free video is not set here, so the request stays open while meanwhile() runs.
    ASSERT_TRUE(watch(0));
    ASSERT_FALSE(xt::gg->jlggjs);  // the video is under way
    c.meanwhile();
    xt::gg->jlggbfjs();  // the network reports it watched
    if (c.video_cs >= 0) {
      EXPECT_EQ(jd->splb[0].cs, c.video_cs);
      EXPECT_EQ(jd->splb[1].cs, c.coin_cs);
    }
    EXPECT_EQ(jd->hp, c.hp);
    EXPECT_EQ(dialogs().size(), c.dialogs);
    confirm_all();
  }
}

TEST_F(ShopTest, ASecondVideoRequestWhileOneIsUnderWayKeepsTheFirstOnesLabel) {
  ASSERT_TRUE(watch(1));
  ASSERT_EQ(xt::gg->rewardType, "激励视频_商店助推_开始");
  // The press lands, but a video is already under way: the label and the pending reward stay with
  // cell 1.
  ASSERT_TRUE(watch(3));
  EXPECT_EQ(xt::gg->rewardType, "激励视频_商店助推_开始");
  xt::gg->jlggbfjs();
  EXPECT_EQ(jd->tl, 3);
  // Paying cell 3 instead would have given 500 coins.
  EXPECT_EQ(jd->jb, 0);
}

TEST_F(ShopTest, TheInfoButtonsExplainEachCounter) {
  const std::pair<const char*, const char*> cases[] = {
      {"hpkg", "体力\n进入关卡的消耗品"},
      {"zskg", "钻石\n可在任务界面中\n进行活跃度加速"},
      {"tlkg", "推力道具\n在关卡中使用可以\n使所有方块向上\n移动一段距离"},
      {"hckg", "合成道具\n在关卡中使用可以\n使接触到的方块\n上的数字翻倍"},
  };
  for (const auto& [button, wz] : cases) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(press_in("sdjm", button));
    EXPECT_EQ(dialogs(), std::vector<std::string>{wz});
    // An explanation grants nothing, so its dialog holds no icon.
    EXPECT_EQ(top_icon(), "");
    confirm_all();
  }
}

TEST_F(ShopTest, TheCloseButtonHidesTheShopAndBringsTheCoinBarBack) {
  const int clicks = audio.of(xt::syjm->uiyx).starts;
  ASSERT_TRUE(press_in("sdjm", "gb"));
  EXPECT_FALSE(shown("sdjm"));
  EXPECT_TRUE(shown("jbxxjm"));
  EXPECT_FALSE(shown("kggb"));
  EXPECT_EQ(place("jbxxjm"), last_place());
  EXPECT_EQ(audio.of(xt::syjm->uiyx).starts, clicks + 1);
}

}  // namespace
}  // namespace game::test
