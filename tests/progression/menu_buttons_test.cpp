// The main menu's doors to the screens around it: each button opens its screen, with the coin bar
// above it where the screen shows prices, and the coin bar's own shop button.
#include <gtest/gtest.h>

#include <string>

#include "screens/syjmkz.h"
#include "tests/screens/menu_scene.h"
#include "tests/screens/recording_audio.h"

namespace game::test {
namespace {

class MenuButtonsTest : public VeteranMenuTest {
 protected:
  RecordingAudio audio;
};

TEST_F(MenuButtonsTest, EachButtonOpensItsScreen) {
  struct Case {
    const char* button;
    const char* screen;
    bool coin_bar_in_front;
  };
  const Case cases[] = {
      {"sdkg", "sdjm", true}, {"hpkg", "sdjm", true},     {"tlkg", "sdjm", true},
      {"hckg", "sdjm", true}, {"fkpfkg", "fkpfjm", true}, {"ztpfkg", "ztpfjm", true},
      {"qdkg", "qdjm", true}, {"rwkg", "rwjm", true},     {"szkg", "szjm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    xt::uigb();
    xt::zjmxs();
    const int clicks = audio.of(xt::syjm->uiyx).starts;
    ASSERT_TRUE(press_in("zjm", c.button));
    EXPECT_TRUE(shown(c.screen));
    EXPECT_EQ(audio.of(xt::syjm->uiyx).starts, clicks + 1);  // one click, wherever it is played
    if (c.coin_bar_in_front) {
      EXPECT_EQ(place("jbxxjm"), last_place());
      EXPECT_EQ(place(c.screen), last_place() - 1);
    } else {
      EXPECT_EQ(place(c.screen), last_place());
    }
  }
}

TEST_F(MenuButtonsTest, TheCoinBarOpensTheShopBelowItselfWithItsCloseMark) {
  ASSERT_TRUE(press_in("jbxxjm", "sdkg"));
  EXPECT_TRUE(shown("sdjm"));
  EXPECT_TRUE(shown("kggb"));
  EXPECT_EQ(place("jbxxjm"), last_place());
  EXPECT_EQ(place("sdjm"), last_place() - 1);
}

TEST_F(MenuButtonsTest, TheSignInPopsUpOnTheWayToTheMenuUntilClosedOnce) {
  xt::uigb();
  xt::qdts = true;
  xt::zjmxs();
  EXPECT_TRUE(shown("qdjm"));
  EXPECT_EQ(place("qdjm"), last_place() - 1);  // over the menu, under the coin bar

  jd->kyqd = false;  // signed in today: no pop-up
  xt::uigb();
  xt::zjmxs();
  EXPECT_FALSE(shown("qdjm"));
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(MenuButtonsTest, AHintOfAScreenOpenedFromTheMenuLiesAboveTheCoinBar) {
  jd->hyd = 20;  // the first box is ready: the task screen says so when it opens
  ASSERT_TRUE(press_in("zjm", "rwkg"));
  frames(1);
  ASSERT_EQ(dialogs(), std::vector<std::string>{"点击宝箱领取活跃奖励"});
  EXPECT_NE(xt::uihb->child(last_place()).game_object().get_component<qrjmkz>(), nullptr);
  EXPECT_EQ(place("jbxxjm"), last_place() - 1);
}

}  // namespace
}  // namespace game::test
