// GameAnalytics — the usage reports the game sends: advertisements, levels, props, shop grants,
// skin purchases, daily tasks, sign-ins and data resets, each one custom event with a fixed name
// and an ordered list of text attributes, handed to the analytics SDK. Singleton — the shared
// single-instance accessor that the daily-task rules use to reach it.
#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene.h"

namespace game {

// LevelState — what happened to a level.
enum class LevelState : int { None = 0, Start = 1, Fail = 2, Finish = 3 };
// ItemType — what was granted, used or paid with.
enum class ItemType : int {
  None = 0,
  Heart = 1,
  Gem = 2,
  Coin = 3,
  Pushup = 4,
  Magic = 5,
  BlockSkin = 6,
  ThemeSkin = 7
};
// UILabel — the game's pages.
enum class UILabel : int {
  None = 0,
  Loading = 1,
  MainUI = 2,
  ShowSplashAD = 3,
  ShowFullScreenAD = 4,
  ShowRewardAD = 5,
  NormalLevel = 6,
  EndlessLevel = 7,
  BlockSkin = 8,
  ThemeSkin = 9,
  Shop = 10,
  SignIn = 11,
  Quest = 12,
  Settings = 13,
  RankingList = 14,
};
// RewardADType — the purposes of a rewarded video.
enum class RewardADType : int {
  None = 0,
  NormalNormalGameContinue = 1,
  EndlessGameContinue = 2,
  ShopAddHeart = 3,
  ShopAddPushup = 4,
  ShopAddMagic = 5,
  ShopAddCoin = 6,
  FinishSignIn = 7,
};
// RewardSource — where a reward came from.
enum class RewardSource : int { None = 0, Level = 1, Shop = 2, Quest = 3, Active = 4, SignIn = 5, Buy = 6 };

// The member's name as sent in an attribute ("Start"); "" for a value outside the enumeration.
std::string_view member_name(LevelState v);
std::string_view member_name(ItemType v);
std::string_view member_name(UILabel v);
std::string_view member_name(RewardADType v);
std::string_view member_name(RewardSource v);

// An event's attributes, in the order they are sent.
using AnalyticsAttrs = std::vector<std::pair<std::string, std::string>>;

// AnalyticsSdk — the analytics service's client: started once with the application key and the
// channel, then handed each custom event. It must not block the frame.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void start(const std::string& key, const std::string& channel) = 0;
  virtual void record(const std::string& name, const AnalyticsAttrs& attrs) = 0;
};

// GameAnalytics — usage-report component, on the object tagged "MainCamera". Holds no state.
class GameAnalytics : public eng::Component {
 public:
  static constexpr const char* kTypeName = "GameAnalytics";  // the name Singleton gives a new object
  // The SDK and the application key, set once by the composition root (null: nothing is sent).
  static void set_sdk(AnalyticsSdk* sdk, std::string app_key);
  static AnalyticsSdk* sdk();

  // Starts the analytics service with the application key and the channel "Quillaby".
  void start() override;

  void OpenInterface(const std::string& pageName, const std::string& userId);
  void CloseInterface(const std::string& pageName, const std::string& userId);
  void ShowAD(int userId, const std::string& adType);
  void LevelInfo(int userId, const std::string& levelType, LevelState levelState, int levelId);
  void ShopInfo(int userId, const std::string& itemType, int itemNumber);
  void TaskInfo(int userId, const std::string& taskDesc);
  void SignInInfo(int userId, const std::string& rewardInfo, int rewardNum);
  void UseItem(int userId, const std::string& itemType, int itemNumber, const std::string& levelType);
  void BuyItem(int userId, ItemType itemType, int itemId, int itemNumber, ItemType costItemType, int costItemNumber);
  void ClearData(int userId);

  // The "Level" event of the game in play: endless "无尽模式" with -1, classic "普通关卡" with dqgk.
  void level_report(LevelState state);
  // The player id of the progress record (0 before it is loaded): every event's "UserId".
  static int user_id();
  // The component on the scene's object tagged "MainCamera" (null when there is none).
  static GameAnalytics* on_main_camera(eng::Scene* scene = eng::Scene::current());
};

// Singleton — the one component of type T: looked up in the current scene on first use (the first
// found when there are several), or made on a new object "(singleton) <name>" when there is none.
// Kept by handle, so a component that went with its scene is looked up (or made) again.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (T* kept = kept_.get()) return kept;
    eng::Scene* scene = eng::Scene::current();
    if (!scene) return nullptr;
    T* found = nullptr;
    for (eng::GameObject* o : scene->all_objects()) {
      if (o->destroyed()) continue;
      if ((found = o->get_component<T>())) break;
    }
    if (!found) found = &scene->create("(singleton) " + std::string(T::kTypeName)).template add_component<T>();
    kept_ = eng::handle(found);
    return found;
  }

 private:
  static inline std::mutex mutex_;
  static inline eng::ComponentHandle<T> kept_;
};

}  // namespace game
