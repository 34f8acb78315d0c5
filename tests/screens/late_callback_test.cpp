// Callbacks that come back after their screen is gone: a rewarded video paid, a dialog confirmed
// and reward fly-ins landing once the controller that asked for them has been destroyed. Nothing
// of the old controller runs and nothing breaks.
#include <gtest/gtest.h>

#include "ads/ggxt.h"
#include "board/yxjmkz.h"
#include "screens/jljmkz.h"
#include "screens/zjmkz.h"
#include "tests/screens/flow_fixture.h"

namespace game::test {
namespace {

class LateCallback : public FlowTest {
 protected:
  // A classic game under way, entered through the preparation panel as a player would.
  void start_classic() {
    xt::yxms = 0;
    if (jd->hp < xt::yxxh) jd->hp = xt::yxxh;
    zb->jdmszb();
    ASSERT_TRUE(press("kskg"));
    ASSERT_EQ(xt::yxzt, 1);
  }
  // Fly-ins still on their way, under the UI root.
  int flyins() const {
    int n = 0;
    for (eng::GameObject* o : xt::uihb->game_object().descendants())
      if (o->get_component<jljmkz>()) ++n;
    return n;
  }
};

// The revive video ends after the result panel was closed for good: the reward revives nothing.
TEST_F(LateCallback, ARewardedVideoPaidAfterItsPanelIsDestroyedRevivesNothing) {
  start_classic();
  zb->yxsb();
  ASSERT_EQ(xt::yxzt, 2);
  const int fhcs = jd->fhcs;
  jd->xaz = false;  // past the fresh install's free video: the request waits for the network
  ASSERT_TRUE(press("ggjxkg"));
  ASSERT_EQ(xt::yxzt, 2);

  scene().destroy(*zb->go);
  xt::gg->jlggbfjs();  // the network reports the video watched
  EXPECT_EQ(xt::yxzt, 2);
  EXPECT_EQ(jd->fhcs, fhcs);
}

// The endless-mode dialog is confirmed after the panel that opened it is gone: no way to the menu.
TEST_F(LateCallback, ADialogConfirmedAfterItsPanelIsDestroyedRunsNothingOfIt) {
  jd->dqgk = 4;
  start_classic();
  zb->yxsl();
  ASSERT_EQ(dialog_texts().size(), 1u);
  ASSERT_EQ(xt::yxzt, 3);

  scene().destroy(*zb->go);
  confirm(0);
  EXPECT_TRUE(dialogs().empty());  // the dialog itself closed as usual
  EXPECT_EQ(xt::yxzt, 3);          // the way to the menu would have reset the play state
  EXPECT_FALSE(xt::zjm->game_object().active_self());
}

// Every reward fly-in of the game screen lands after the screen is gone: nothing is credited.
TEST_F(LateCallback, FlyInsLandingAfterTheGameScreenIsDestroyedCreditNothing) {
  start_classic();
  yxjmkz& yx = *xt::yxjm;
  const int tl = jd->tl, hc = jd->hc;
  yx.hdzs({0, 0});
  yx.jbjldh(30);
  yx.tljldh();
  yx.hcjldh();
  ASSERT_EQ(flyins(), 4);
  const auto coins = xt::dqjb;
  const int diamonds = xt::dqzs;

  scene().destroy(yx.game_object());
  xt::yxjm = nullptr;  // nothing else reaches the destroyed screen while the fly-ins travel
  frames(240);
  EXPECT_EQ(flyins(), 0);  // all of them landed
  EXPECT_EQ(xt::dqjb, coins);
  EXPECT_EQ(xt::dqzs, diamonds);
  EXPECT_EQ(jd->tl, tl);
  EXPECT_EQ(jd->hc, hc);
}

}  // namespace
}  // namespace game::test
