// The settings screen on the shipped scene, opened from the main menu: the sound switch (heard
// click on, none off) and its agreement with the level-flow panel's switch, the save reset behind
// its dialog (cancel keeps everything, confirm stores a fresh record with the same id and quits
// even without the ad adapter), the two agreement texts, closing and quitting.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/jd_json.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/input.h"
#include "engine/storage.h"
#include "screens/qrjmkz.h"
#include "screens/syjmkz.h"
#include "screens/xyjmkz.h"
#include "screens/zbjmkz.h"
#include "tests/screens/menu_scene.h"
#include "tests/screens/recording_audio.h"

namespace game {
namespace {

// Also keeps, for every start of the UI player, its clip and the volume it started at: a click
// started at volume 0 and raised at once is heard, one that stays at 0 is not.
class UiStarts : public test::RecordingAudio {
 public:
  void play(eng::AudioSource& s) override {
    RecordingAudio::play(s);
    if (xt::syjm && &s == xt::syjm->uiyx) starts.emplace_back(s.clip, s.volume());
  }
  std::vector<std::pair<const eng::AudioClip*, float>> starts;
};

class SettingsTest : public test::VeteranMenuTest {
 protected:
  void SetUp() override {
    VeteranMenuTest::SetUp();
    ASSERT_TRUE(press_in("zjm", "szkg"));
    ASSERT_TRUE(shown("szjm"));
    audio.starts.clear();
  }
  // Exactly one of the two sound buttons is shown, the one that says what the sound is.
  void expect_switch_shows(bool on) {
    EXPECT_EQ(shown_in("szjm", "sykq"), on);
    EXPECT_EQ(shown_in("szjm", "sygb"), !on);
  }
  std::string save_text() { return eng::Storage::read(yxsj::kSaveFile).value_or(""); }

  UiStarts audio;
};

TEST_F(SettingsTest, TheSoundSwitchClicksOnlyWhenItTurnsSoundOn) {
  struct Case {
    bool from;           // sound before the press
    const char* button;  // the one shown then
    bool click_heard;
  };
  for (const Case& c : {Case{true, "sykq", false}, Case{false, "sygb", true}}) {
    SCOPED_TRACE(c.button);
    xt::syjm->yxkg(c.from);
    xt::sjgx();
    audio.starts.clear();
    ASSERT_TRUE(press_in("szjm", c.button));
    const bool to = !c.from;
    EXPECT_EQ(yxsj::jd->sykg, to);
    expect_switch_shows(to);
    for (const eng::AudioSource* p : {xt::syjm->bjyy, xt::syjm->uiyx, xt::syjm->txsy})
      EXPECT_EQ(audio.of(p).volume, to ? 1.0f : 0.0f);
    if (c.click_heard) {
      // Started while still silent, then raised: the click is heard from its beginning.
      ASSERT_EQ(audio.starts.size(), 1u);
      EXPECT_EQ(audio.starts[0].first, yxsj::uiyx.at("Click"));
      EXPECT_EQ(audio.starts[0].second, 0.0f);
    } else {
      EXPECT_TRUE(audio.starts.empty());
    }
  }
}

TEST_F(SettingsTest, TheRefreshShowsTheSettingAlsoAfterTheLevelPanelsSwitch) {
  for (bool on : {false, true, false}) {
    yxsj::jd->sykg = on;
    xt::sjgx();
    expect_switch_shows(on);
  }

  // Sound switched on on the level-flow panel while the settings are closed, then off again.
  for (const char* zbjm_button : {"sygb", "sykq"}) {
    SCOPED_TRACE(zbjm_button);
    ASSERT_TRUE(press_in("szjm", "gb"));
    xt::zbjm->xs();
    ASSERT_TRUE(press_in("zbjm", zbjm_button));
    xt::zbjm->gb();
    ASSERT_TRUE(press_in("zjm", "szkg"));
    expect_switch_shows(yxsj::jd->sykg);
    EXPECT_EQ(yxsj::jd->sykg, std::string(zbjm_button) == "sygb");
  }
}

TEST_F(SettingsTest, CancellingTheResetKeepsTheRecordAndTheRun) {
  yxsj::jd->id = 654321;
  yxsj::jd->jb = 5000;
  yxsj::jd->dqgk = 7;
  xt::sjgx();
  const JD* before = yxsj::jd.get();
  const std::string record = to_save_text(*before);
  const std::string file = save_text();

  ASSERT_TRUE(press_in("szjm", "cshkg"));
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->tswz->text, "确定要删除存档吗？\n删除后无法恢复，\n请慎重");
  EXPECT_EQ(dialog()->jpbj->child_count(), 0);  // no picture
  ASSERT_TRUE(press_in_dialog("gb"));
  frames(1);

  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(yxsj::jd.get(), before);
  EXPECT_EQ(to_save_text(*yxsj::jd), record);
  EXPECT_EQ(save_text(), file);
  EXPECT_FALSE(eng::Application::quit_requested());
  EXPECT_TRUE(shown("szjm"));
}

TEST_F(SettingsTest, ConfirmingTheResetStoresAFreshRecordWithTheSameIdAndQuits) {
  for (bool adapter : {true, false}) {
    SCOPED_TRACE(adapter ? "with the ad adapter" : "without the ad adapter");
    eng::Application::reset_quit();
    if (!adapter) xt::sdk = nullptr;
    yxsj::jd->id = 654321;
    yxsj::jd->jb = 5000;
    yxsj::jd->dqgk = 7;
    yxsj::jd->sykg = false;
    for (YD& y : yxsj::jd->ydlb) y.wc = true;

    ASSERT_TRUE(press_in("szjm", "cshkg"));
    ASSERT_TRUE(press_in_dialog("qdkg"));
    EXPECT_TRUE(eng::Application::quit_requested());
    EXPECT_EQ(yxsj::jd->id, 654321);

    const std::optional<JD> stored = saved();
    ASSERT_TRUE(stored);
    JD fresh;
    fresh.id = 654321;
    fresh.jlsj = stored->jlsj;
    fresh.rwlb = stored->rwlb;  // the day's tasks are drawn at random
    EXPECT_EQ(to_save_text(*stored), to_save_text(fresh));
    for (const YD& y : stored->ydlb) EXPECT_FALSE(y.wc);
  }
}

TEST_F(SettingsTest, TheAgreementButtonsOpenTheirTextAboveTheSettings) {
  struct Case {
    const char* button;
    const char* page;   // shown on top
    const char* other;  // hidden
    const char* close;
  };
  for (const Case& c : {Case{"yszcxs", "yszc", "yhxy", "yszcgb"}, Case{"yhxyxs", "yhxy", "yszc", "yhxygb"}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(press_in("szjm", c.button));
    EXPECT_EQ(place("ysjm"), last_place());
    EXPECT_TRUE(shown(c.page));
    EXPECT_FALSE(shown(c.other));
    ASSERT_TRUE(press(c.close));
    EXPECT_FALSE(shown("ysjm"));
    EXPECT_EQ(place("szjm"), last_place());
  }
}

TEST_F(SettingsTest, TheCloseButtonHidesTheScreenWithAClick) {
  ASSERT_TRUE(press_in("szjm", "gb"));
  EXPECT_FALSE(shown("szjm"));
  EXPECT_EQ(place("szjm"), 0);
  ASSERT_EQ(audio.starts.size(), 1u);
  EXPECT_EQ(audio.starts[0].first, yxsj::uiyx.at("Click"));
}

TEST_F(SettingsTest, QuittingNeedsTheAdAdapter) {
  for (bool adapter : {false, true}) {
    SCOPED_TRACE(adapter ? "with the ad adapter" : "without the ad adapter");
    eng::Application::reset_quit();
    sdkkz* const kept = xt::sdk;
    if (!adapter) xt::sdk = nullptr;
    ASSERT_TRUE(press_in("szjm", "tckg"));
    EXPECT_EQ(eng::Application::quit_requested(), adapter);
    xt::sdk = kept;
  }
}

}  // namespace
}  // namespace game
