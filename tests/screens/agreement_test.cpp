// The agreement screen and the text screen on the shipped scene: shown first on a fresh record,
// the tick saved the moment it changes, agree only while ticked, the two texts on top.
#include <gtest/gtest.h>

#include "ads/ggxt.h"
#include "core/xt.h"
#include "engine/input.h"
#include "game/reset.h"
#include "screens/xyjmkz.h"
#include "screens/ysjmkz.h"
#include "tests/screens/menu_scene.h"

namespace game {
namespace {

class AgreementTest : public test::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    load();
  }
};

TEST_F(AgreementTest, AFreshRecordOpensOnTheAgreementAlone) {
  ASSERT_NE(xt::xyjm, nullptr);
  EXPECT_TRUE(shown("xyjm"));
  EXPECT_EQ(place("xyjm"), last_place());
  for (const char* other : {"zjm", "jbxxjm", "jzjm", "ysjm"}) EXPECT_FALSE(shown(other)) << other;
  EXPECT_FALSE(obj("qykg").get_component<eng::Toggle>()->is_on());
  EXPECT_FALSE(xt::xyjm->tykg->interactable);
  EXPECT_FALSE(press("tykg"));
  EXPECT_TRUE(shown("xyjm"));
}

TEST_F(AgreementTest, TheTickIsSavedAtOnceBothWays) {
  ASSERT_TRUE(press("qykg"));
  EXPECT_TRUE(yxsj::jd->qdxy);
  EXPECT_TRUE(saved()->qdxy);
  EXPECT_TRUE(xt::xyjm->tykg->interactable);

  ASSERT_TRUE(press("qykg"));
  EXPECT_FALSE(yxsj::jd->qdxy);
  EXPECT_FALSE(saved()->qdxy);
  EXPECT_FALSE(xt::xyjm->tykg->interactable);
  EXPECT_FALSE(press("tykg"));
  EXPECT_TRUE(shown("xyjm"));
}

TEST_F(AgreementTest, AgreeStartsTheSplashOnlyWithTheTick) {
  ASSERT_NE(xt::gg, nullptr);
  xt::xyjm->tyxy();  // even called directly, no tick: nothing
  EXPECT_TRUE(shown("xyjm"));
  EXPECT_TRUE(xt::gg->kpggjz);  // no splash asked for
  ASSERT_TRUE(press("qykg"));
  ASSERT_TRUE(press("tykg"));
  EXPECT_FALSE(shown("xyjm"));
  EXPECT_FALSE(xt::gg->kpggjz);  // the splash sequence has begun
}

TEST_F(AgreementTest, RefusingQuitsTheGame) {
  ASSERT_NE(xt::sdk, nullptr);
  EXPECT_FALSE(eng::Application::quit_requested());
  ASSERT_TRUE(press("jjkg"));
  EXPECT_TRUE(eng::Application::quit_requested());
}

TEST_F(AgreementTest, TheTwoTextsOpenAboveTheAgreementAndClose) {
  struct Case {
    const char* button;  // on the agreement screen
    const char* page;    // shown
    const char* other;   // hidden
    const char* close;
  };
  for (const Case& c : {Case{"yszcxs", "yszc", "yhxy", "yszcgb"}, Case{"yhxyxs", "yhxy", "yszc", "yhxygb"}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(eng::Input::click(*obj("xyjm").find_descendant(c.button)));
    EXPECT_TRUE(shown(c.page));
    EXPECT_FALSE(shown(c.other));
    EXPECT_EQ(place("ysjm"), last_place());
    EXPECT_EQ(obj(c.page).transform().sibling_index(), obj("ysjm").transform().child_count() - 1);
    EXPECT_FALSE(text(std::string(c.page) + "nr").empty());
    ASSERT_TRUE(press(c.close));
    EXPECT_FALSE(shown("ysjm"));
    EXPECT_EQ(place("ysjm"), 0);
    EXPECT_TRUE(shown("xyjm"));
  }
}

TEST_F(AgreementTest, ATickedRecordSkipsTheAgreementNextTime) {
  ASSERT_TRUE(press("qykg"));  // ticked, then the app is left without pressing agree
  scene_.reset();
  const std::string keep = dir_.string();
  reset_run_state();
  eng::Storage::set_root(keep);
  load();
  EXPECT_TRUE(yxsj::jd->qdxy);
  EXPECT_FALSE(shown("xyjm"));
}

}  // namespace
}  // namespace game
