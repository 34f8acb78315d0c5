// The usage reports of GameAnalytics: the start-up call, each event's name and attributes in order,
// the Singleton accessor, and every place in the game that sends one — through a fake SDK that
// keeps what it was handed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/ggxt.h"
#include "ads/standin_network.h"
#include "board/yxjmkz.h"
#include "core/game_analytics.h"
#include "core/rw.h"
#include "progression/qdgzkz.h"
#include "progression/sdgzkz.h"
#include "progression/skin_cell.h"
#include "screens/szjmkz.h"
#include "screens/zbjmkz.h"
#include "tests/screens/menu_scene.h"

namespace game::test {
namespace {

// One event as the SDK received it.
struct Sent {
  std::string name;
  AnalyticsAttrs attrs;
  // Attributes compare as a sequence of name and value pairs, so the same pairs in another order
  // count as a different event.
  bool operator==(const Sent&) const = default;
};

// RecordingSdk — keeps the start-up call and every event, in order.
class RecordingSdk : public AnalyticsSdk {
 public:
  void start(const std::string& key, const std::string& channel) override { starts.emplace_back(key, channel); }
  void record(const std::string& name, const AnalyticsAttrs& attrs) override { events.push_back({name, attrs}); }
  std::vector<std::pair<std::string, std::string>> starts;
  std::vector<Sent> events;
};

// Puts the recorder in place of the real SDK on top of the menu scene. Tests act on the game's own
// objects and then compare what landed in sdk.events, mostly through named().
class Events : public VeteranMenuTest {
 protected:
  void SetUp() override {
    VeteranMenuTest::SetUp();
    GameAnalytics::set_sdk(&sdk, "a3f9e1b07d5c28e4b6f0a91d");
    ga = GameAnalytics::on_main_camera();
    // The expected events, level() included, spell this number out as text, so a change here has
    // to be made there too.
    jd->id = 123456;
  }
  void TearDown() override {
    // Detached while sdk still exists: it is a member of the fixture and is destroyed after
    // TearDown, and the pointer handed over in SetUp would dangle.
    GameAnalytics::set_sdk(nullptr, "");
    VeteranMenuTest::TearDown();
  }
  // The events of this name sent so far.
  std::vector<Sent> named(const std::string& name) const {
    std::vector<Sent> out;
    // Keeps the order of sending and skips other names, so a test can compare one kind of event
    // exactly, whatever else the same action reports.
    for (const Sent& e : sdk.events)
      if (e.name == name) out.push_back(e);
    return out;
  }
  static Sent level(const char* type, const char* state, int id) {
    return {"Level",
            {{"UserId", "123456"}, {"LevelType", type}, {"LevelState", state}, {"LevelId", std::to_string(id)}}};
  }

  RecordingSdk sdk;
  GameAnalytics* ga = nullptr;
};

TEST_F(Events, TheMainCameraCarriesTheComponentWhichStartsTheSdkWithKeyAndChannel) {
  ASSERT_NE(ga, nullptr);
  // The recorder's starts are never cleared, so the count of one below covers the set-up and this
  // second component together: a start call from each would make it 2.
  eng::GameObject& o = scene().create("probe");
  o.add_component<GameAnalytics>();
  frames(1);
  ASSERT_EQ(sdk.starts.size(), 1u);
  EXPECT_EQ(sdk.starts[0], std::make_pair(std::string("a3f9e1b07d5c28e4b6f0a91d"), std::string("Quillaby")));
}

TEST_F(Events, EachOperationSendsItsNameAndAttributesInOrder) {
  struct Case {
    std::function<void(GameAnalytics&)> call;
    Sent want;
  };
  // Numbers are expected as decimal text and enumerations as member names: 2000 becomes "2000",
  // ItemType::Coin becomes "Coin". The second argument of OpenInterface and CloseInterface appears
  // in no attribute.
  const Case cases[] = {
      {[](GameAnalytics& g) { g.OpenInterface("Shop", "7"); }, {"OpenInterface", {{"PageName", "Shop"}}}},
      {[](GameAnalytics& g) { g.CloseInterface("Shop", "7"); }, {"CloseInterface", {{"PageName", "Shop"}}}},
      {[](GameAnalytics& g) { g.ShowAD(7, "插屏"); }, {"ShowAD", {{"UserId", "7"}, {"AdType", "插屏"}}}},
      {[](GameAnalytics& g) { g.LevelInfo(7, "普通关卡", LevelState::Finish, 3); },
       {"Level", {{"UserId", "7"}, {"LevelType", "普通关卡"}, {"LevelState", "Finish"}, {"LevelId", "3"}}}},
      {[](GameAnalytics& g) { g.ShopInfo(7, "体力", 5); },
       {"ShopInfo", {{"UserId", "7"}, {"ItemType", "体力"}, {"ItemNumber", "5"}}}},
      {[](GameAnalytics& g) { g.TaskInfo(7, "闯关6次"); }, {"TaskInfo", {{"UserId", "7"}, {"TaskDesc", "闯关6次"}}}},
      {[](GameAnalytics& g) { g.SignInInfo(7, "金币x100", 2); },
       {"SignInInfo", {{"UserId", "7"}, {"RewardInfo", "金币x100"}, {"RewardNum", "2"}}}},
      {[](GameAnalytics& g) { g.UseItem(7, "Magic", 1, "-1"); },
       {"UseItem", {{"UserId", "7"}, {"ItemType", "Magic"}, {"ItemNumber", "1"}, {"LevelType", "-1"}}}},
      {[](GameAnalytics& g) { g.BuyItem(7, ItemType::BlockSkin, 4, 1, ItemType::Coin, 2000); },
       {"BuyItem",
        {{"UserId", "7"},
         {"ItemType", "BlockSkin"},
         {"ItemId", "4"},
         {"ItemNumber", "1"},
         {"CostItemType", "Coin"},
         {"CostItemNumber", "2000"}}}},
      {[](GameAnalytics& g) { g.ClearData(-7); }, {"ClearData", {{"UserId", "-7"}}}},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so the size check means that this one call sent exactly one event.
    sdk.events.clear();
    c.call(*ga);
    ASSERT_EQ(sdk.events.size(), 1u) << c.want.name;
    EXPECT_EQ(sdk.events[0], c.want) << c.want.name;
  }
}

TEST_F(Events, EnumerationsSendTheirMembersNames) {
  EXPECT_EQ(member_name(LevelState::None), "None");
  EXPECT_EQ(member_name(LevelState::Fail), "Fail");
  EXPECT_EQ(member_name(ItemType::ThemeSkin), "ThemeSkin");
  EXPECT_EQ(member_name(ItemType::Pushup), "Pushup");
  EXPECT_EQ(member_name(UILabel::RankingList), "RankingList");
  EXPECT_EQ(member_name(UILabel::ShowFullScreenAD), "ShowFullScreenAD");
  EXPECT_EQ(member_name(RewardADType::FinishSignIn), "FinishSignIn");
  EXPECT_EQ(member_name(RewardSource::Buy), "Buy");
  // A value read from outside the vocabulary names nothing rather than a neighbour.
  EXPECT_EQ(member_name(static_cast<LevelState>(4)), "");
  EXPECT_EQ(member_name(static_cast<ItemType>(-1)), "");
}

TEST_F(Events, WithoutAnSdkNothingIsSentAndNothingFails) {
  // Undoes the hook-up made in SetUp. One report is then called directly and one path starts a
  // game, so both have to cope with a null SDK.
  GameAnalytics::set_sdk(nullptr, "");
  ga->ClearData(1);
  xt::yxjm->yxks();
  EXPECT_TRUE(sdk.events.empty());
}

TEST_F(Events, LevelStartsAndWinsCarryTheModeAndTheLevel) {
  jd->dqgk = 3;
  xt::yxms = 0;
  xt::yxjm->yxks();
  xt::zbjm->yxsl();  // winning level 3 reports the level it opened
  // In mode 1 both the start and the win report -1 in place of a level number, whatever dqgk
  // holds.
  xt::yxms = 1;
  xt::yxjm->yxks();
  xt::zbjm->yxsl();
  const std::vector<Sent> want{level("普通关卡", "Start", 3), level("普通关卡", "Finish", 4),
                               level("无尽模式", "Start", -1), level("无尽模式", "Finish", -1)};
  EXPECT_EQ(named("Level"), want);
}

// xyg already reports a start and yxks reports another, both with dqgk as set here, 5. Dropping
// either report breaks the exact comparison.
TEST_F(Events, NextLevelThenStartSendsTwoStartsForTheSameLevel) {
  jd->dqgk = 5;
  xt::yxms = 0;
  xt::zbjm->xyg();
  xt::yxjm->yxks();
  const std::vector<Sent> want{level("普通关卡", "Start", 5), level("普通关卡", "Start", 5)};
  EXPECT_EQ(named("Level"), want);
}

TEST_F(Events, ReplayStartsTheModeInPlay) {
  jd->dqgk = 2;
  for (int mode : {0, 1}) {
    xt::yxms = mode;
    xt::zbjm->cxks();
  }
  const auto levels = named("Level");
  // Guards the two indexed reads below. Only the first two events are pinned down, so further ones
  // after them would not fail the test.
  ASSERT_GE(levels.size(), 2u);
  EXPECT_EQ(levels[0], level("普通关卡", "Start", 2));
  EXPECT_EQ(levels[1], level("无尽模式", "Start", -1));
}

TEST_F(Events, PropsCarryTheClassicLevelEvenInEndlessPlay) {
  xt::yxms = 1;
  jd->dqgk = 7;
  jd->tl = jd->hc = 2;
  xt::yxjm->jndjs = 0;
  xt::yxjm->sytl();
  xt::yxjm->jndjs = 0;
  xt::yxjm->syhc();
  // LevelType carries dqgk as text, "7", although mode 1 is in play; the Level event sends -1 in
  // that mode.
  const std::vector<Sent> want{
      {"UseItem", {{"UserId", "123456"}, {"ItemType", "Pushup"}, {"ItemNumber", "1"}, {"LevelType", "7"}}},
      {"UseItem", {{"UserId", "123456"}, {"ItemType", "Magic"}, {"ItemNumber", "1"}, {"LevelType", "7"}}}};
  EXPECT_EQ(named("UseItem"), want);
}

TEST_F(Events, AShopGrantSendsTheGoodsNameAndAmount) {
  sdgzkz* cell = nullptr;
  for (eng::GameObject* o : scene().all_objects())
    if (!cell) cell = o->get_component<sdgzkz>();
  ASSERT_NE(cell, nullptr);
  // Picked from the live list, with the expected name and amount read from the same entry, so the
  // test does not depend on particular goods.
  const SP* good = nullptr;
  for (const SP& p : jd->splb)
    if (p.cs > 0 && p.bh != kBlockSkin) good = &p;
  ASSERT_NE(good, nullptr);
  // The pointer leads into splb's own storage, so subtracting the start gives the index that hdsp
  // takes: the third entry gives 2.
  const int gmsp = static_cast<int>(good - jd->splb.data());
  const Sent want{"ShopInfo", {{"UserId", "123456"}, {"ItemType", good->mc}, {"ItemNumber", std::to_string(good->sl)}}};
  cell->hdsp(gmsp);
  EXPECT_EQ(named("ShopInfo"), std::vector<Sent>{want});
}

TEST_F(Events, ATaskReportsItsTextOnceWhenItFirstReachesItsTarget) {
  RW task(1);
  int points = 0;
  // The target is 6: 5 falls short and sends nothing, 6 sends the event, and 9 is past the target
  // but must not send it again.
  task.ztjc(5, points);
  task.ztjc(6, points);
  task.ztjc(9, points);
  const std::vector<Sent> want{{"TaskInfo", {{"UserId", "123456"}, {"TaskDesc", "闯关6次"}}}};
  EXPECT_EQ(named("TaskInfo"), want);
}

TEST_F(Events, SingletonKeepsTheSceneComponentOrMakesOneWhenThereIsNone) {
  EXPECT_EQ(Singleton<GameAnalytics>::Instance(), ga);
  // Once the component is gone, the next lookup has to make its own object. ga must not be used
  // from here on.
  ga->game_object().remove_component(*ga);
  frames(1);
  GameAnalytics* made = Singleton<GameAnalytics>::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->game_object().name(), "(singleton) GameAnalytics");
  EXPECT_EQ(Singleton<GameAnalytics>::Instance(), made);
}

TEST_F(Events, ASignInSendsTheRewardLabelAndTheDaysSigned) {
  // Copied before the sign-in, so a change qrqd makes to qdts cannot shift the expectation. The
  // event counts the day being signed: with qdts at 2, RewardNum is "3".
  const int day = jd->qdts;
  qdgzkz* cell = nullptr;
  for (eng::GameObject* o : scene().all_objects())
    if (auto* q = o->get_component<qdgzkz>(); q && q->bh == day) cell = q;
  ASSERT_NE(cell, nullptr);
  const std::string label = cell->jlwz ? cell->jlwz->text : std::string();
  cell->qrqd(1);
  const std::vector<Sent> want{
      {"SignInInfo", {{"UserId", "123456"}, {"RewardInfo", label}, {"RewardNum", std::to_string(day + 1)}}}};
  EXPECT_EQ(named("SignInInfo"), want);
}

TEST_F(Events, OnlyABlockSkinPurchaseIsReportedWithAllSixAttributes) {
  jd->jb = 100000;
  // Opened from the menu as a player does: the screen builds its cells when it opens.
  auto buy = [&](const char* button, const char* screen, const char* cell) {
    xt::uigb();
    xt::zjmxs();
    // A failed ASSERT in here leaves the lambda only and the test body goes on, so each purchase
    // needs its own check afterwards.
    ASSERT_TRUE(press_in("zjm", button));
    pfgzkz* c = in(screen, cell).get_component<pfgzkz>();
    ASSERT_NE(c, nullptr);
    c->gmpf();
  };
  buy("ztpfkg", "ztpfjm", "ztpfgz3");
  // Without this check, the empty list on the next line could just as well come from a purchase
  // that never happened.
  ASSERT_EQ(jd->ztpflb[3].zt, 1);
  EXPECT_TRUE(named("BuyItem").empty());
  buy("fkpfkg", "fkpfjm", "fkpfgz3");
  const std::vector<Sent> want{{"BuyItem",
                                {{"UserId", "123456"},
                                 {"ItemType", "BlockSkin"},
                                 {"ItemId", "3"},
                                 {"ItemNumber", "1"},
                                 {"CostItemType", "Coin"},
                                 {"CostItemNumber", std::to_string(jd->fkpflb[3].jg)}}}};
  EXPECT_EQ(named("BuyItem"), want);
}

TEST_F(Events, AdvertisementsReportTheirLabels) {
  xt::gg->kpggcsjs();
  xt::gg->cpggbfjs();
  // The banner and the rewarded video take their labels from bannerType and rewardType, so these
  // are set before the calls; the first two calls bring labels of their own.
  xt::gg->bannerType = "横幅_结算";
  xt::gg->hfggbfjs();
  // The first rewarded request of a fresh record pays at once: one report with the start label.
  next_video_pays();
  xt::gg->rewardType = "激励视频_签到_开始";
  xt::gg->jlgg([] {});
  std::vector<std::string> labels;
  for (const Sent& e : named("ShowAD")) {
    ASSERT_EQ(e.attrs.size(), 2u);
    EXPECT_EQ(e.attrs[0], std::make_pair(std::string("UserId"), std::string("123456")));
    labels.push_back(e.attrs[1].second);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"开屏", "插屏", "横幅_结算", "激励视频_签到_开始"}));
}

TEST_F(Events, AWatchedVideoReportsItsStartLabelAtTheRequestAndItsEndLabelAtThePayment) {
  frames(300);  // the stand-in network has a video ready
  // With xaz false the request has to show a video instead of paying at once, which would leave
  // only the start label.
  jd->xaz = false;
  xt::gg->rewardType = "激励视频_商店金币_开始";
  int paid = 0;
  xt::gg->jlgg([&paid] { ++paid; });
  ASSERT_EQ(named("ShowAD").size(), 1u);
  frames(2);
  ASSERT_EQ(standin_on_screen(scene()).showing, "rewarded");
  frames(1000);  // watched to its end, then closed by the player
  eng::GameObject* close = scene().root().find_descendant("AdClose");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(eng::Input::click(*close));
  frames(60);
  ASSERT_EQ(paid, 1);
  std::vector<std::string> labels;
  for (const Sent& e : named("ShowAD")) labels.push_back(e.attrs.at(1).second);
  // The test sets only the start label; the second one has to be its match, with 结束 in place of
  // 开始.
  EXPECT_EQ(labels, (std::vector<std::string>{"激励视频_商店金币_开始", "激励视频_商店金币_结束"}));
}

TEST_F(Events, ResettingTheDataReportsTheKeptId) {
  // The report has to carry the id held before the reset; a new or zeroed one would not match.
  xt::szjm->cshsj();
  EXPECT_EQ(named("ClearData"), (std::vector<Sent>{{"ClearData", {{"UserId", "123456"}}}}));
}

}  // namespace
}  // namespace game::test
