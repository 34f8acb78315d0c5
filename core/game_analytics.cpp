/*
 * Turns game events into named records with text attributes and passes them to an analytics SDK.
 * The SDK pointer and key are shared by the whole program: set_sdk stores them, start uses them,
 * and the event methods reach the SDK through send. With no SDK set, events are dropped silently
 * rather than queued. Enum values are reported by name through the member_name overloads, and
 * level_report fills in mode, user and level from the global game state.
 */
#include "core/game_analytics.h"

#include <array>

#include "core/jd.h"
#include "core/xt.h"
#include "core/yxsj.h"

namespace game {
namespace {
// A plain pointer that is never deleted here, so the SDK must outlive its use or be replaced
// through set_sdk.
AnalyticsSdk* g_sdk = nullptr;  // the SDK the composition root set (null: nothing is sent)
std::string g_key;              // the application key handed to the SDK at start-up

template <std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& names, int v) {
  // A value outside the table gives an empty view instead of an out-of-range read. The returned
  // views point at string literals, so they stay valid after the call.
  return v >= 0 && v < static_cast<int>(N) ? names[v] : std::string_view{};
}

void send(const std::string& name, AnalyticsAttrs attrs) {
  if (g_sdk) g_sdk->record(name, attrs);
}
}  // namespace

std::string_view member_name(LevelState v) {
  // The position in the table is the enum's numeric value, so 2 gives "Fail". Reordering the enum
  // without the table would report wrong names; the same holds for the tables below.
  static constexpr std::array<std::string_view, 4> k{"None", "Start", "Fail", "Finish"};
  return pick(k, static_cast<int>(v));
}
std::string_view member_name(ItemType v) {
  // Values 0 to 7 have names; 8 or -1 gives an empty name, and the event is still sent with it.
  static constexpr std::array<std::string_view, 8> k{"None",   "Heart", "Gem",       "Coin",
                                                     "Pushup", "Magic", "BlockSkin", "ThemeSkin"};
  return pick(k, static_cast<int>(v));
}
std::string_view member_name(UILabel v) {
  static constexpr std::array<std::string_view, 15> k{
      "None",         "Loading",     "MainUI",       "ShowSplashAD", "ShowFullScreenAD",
      "ShowRewardAD", "NormalLevel", "EndlessLevel", "BlockSkin",    "ThemeSkin",
      "Shop",         "SignIn",      "Quest",        "Settings",     "RankingList"};
  return pick(k, static_cast<int>(v));
}
std::string_view member_name(RewardADType v) {
  // These texts are returned exactly as spelled, so correcting one would change the name its
  // callers receive.
  static constexpr std::array<std::string_view, 8> k{"None",
                                                     "NormalNormalGameContinue",
                                                     "EndlessGameContinue",
                                                     "ShopAddHeart",
                                                     "ShopAddPushup",
                                                     "ShopAddMagic",
                                                     "ShopAddCoin",
                                                     "FinishSignIn"};
  return pick(k, static_cast<int>(v));
}
std::string_view member_name(RewardSource v) {
  static constexpr std::array<std::string_view, 7> k{"None", "Level", "Shop", "Quest", "Active", "SignIn", "Buy"};
  return pick(k, static_cast<int>(v));
}

// Call this before start, which hands over the key stored here. Passing null turns reporting off.
void GameAnalytics::set_sdk(AnalyticsSdk* sdk, std::string app_key) {
  g_sdk = sdk;
  g_key = std::move(app_key);
}

AnalyticsSdk* GameAnalytics::sdk() {
  return g_sdk;
}

void GameAnalytics::start() {
  // Without an SDK this does nothing, and setting one later does not start it; start must then be
  // called again.
  if (g_sdk) g_sdk->start(g_key, "Quillaby");
}

// The page events take a user id that they do not send.
void GameAnalytics::OpenInterface(const std::string& pageName, const std::string&) {
  send("OpenInterface", {{"PageName", pageName}});
}

void GameAnalytics::CloseInterface(const std::string& pageName, const std::string&) {
  // Covers building the attributes as well as sending them. OpenInterface has no such guard, so an
  // exception there reaches its caller.
  try {
    send("CloseInterface", {{"PageName", pageName}});
  } catch (...) {
    // closing a page never fails because of its report
  }
}

void GameAnalytics::ShowAD(int userId, const std::string& adType) {
  send("ShowAD", {{"UserId", std::to_string(userId)}, {"AdType", adType}});
}

void GameAnalytics::LevelInfo(int userId, const std::string& levelType, LevelState levelState, int levelId) {
  send("Level", {{"UserId", std::to_string(userId)},
                 {"LevelType", levelType},
                 {"LevelState", std::string(member_name(levelState))},
                 {"LevelId", std::to_string(levelId)}});
}

void GameAnalytics::ShopInfo(int userId, const std::string& itemType, int itemNumber) {
  send("ShopInfo",
       {{"UserId", std::to_string(userId)}, {"ItemType", itemType}, {"ItemNumber", std::to_string(itemNumber)}});
}

void GameAnalytics::TaskInfo(int userId, const std::string& taskDesc) {
  send("TaskInfo", {{"UserId", std::to_string(userId)}, {"TaskDesc", taskDesc}});
}

void GameAnalytics::SignInInfo(int userId, const std::string& rewardInfo, int rewardNum) {
  send("SignInInfo",
       {{"UserId", std::to_string(userId)}, {"RewardInfo", rewardInfo}, {"RewardNum", std::to_string(rewardNum)}});
}

void GameAnalytics::UseItem(int userId, const std::string& itemType, int itemNumber, const std::string& levelType) {
  send("UseItem", {{"UserId", std::to_string(userId)},
                   {"ItemType", itemType},
                   {"ItemNumber", std::to_string(itemNumber)},
                   {"LevelType", levelType}});
}

void GameAnalytics::BuyItem(int userId, ItemType itemType, int itemId, int itemNumber, ItemType costItemType,
                            int costItemNumber) {
  // Two pairs describe the trade: ItemType and ItemNumber say what was gained, CostItemType and
  // CostItemNumber what was paid. Both types go out as names, the numbers as decimal text.
  send("BuyItem", {{"UserId", std::to_string(userId)},
                   {"ItemType", std::string(member_name(itemType))},
                   {"ItemId", std::to_string(itemId)},
                   {"ItemNumber", std::to_string(itemNumber)},
                   {"CostItemType", std::string(member_name(costItemType))},
                   {"CostItemNumber", std::to_string(costItemNumber)}});
}

void GameAnalytics::ClearData(int userId) {
  send("ClearData", {{"UserId", std::to_string(userId)}});
}

void GameAnalytics::level_report(LevelState state) {
  // Mode 1 is endless play, which has no level number and reports -1. Otherwise the current level
  // is taken from the player's data, or 0 when none is loaded. The two mode labels are sent as
  // they stand, so changing them would split the reported data.
  if (xt::yxms == 1) {
    LevelInfo(user_id(), "无尽模式", state, -1);
  } else {
    LevelInfo(user_id(), "普通关卡", state, yxsj::jd ? yxsj::jd->dqgk : 0);
  }
}

int GameAnalytics::user_id() {
  // Id 0 stands for no player data loaded, so a report made that early is still sent.
  return yxsj::jd ? yxsj::jd->id : 0;
}

GameAnalytics* GameAnalytics::on_main_camera(eng::Scene* scene) {
  // A null scene, a scene without a tagged camera, and a camera without this component all end in
  // null, so callers need a single check.
  eng::GameObject* cam = scene ? scene->find_with_tag("MainCamera") : nullptr;
  return cam ? cam->get_component<GameAnalytics>() : nullptr;
}

}  // namespace game
