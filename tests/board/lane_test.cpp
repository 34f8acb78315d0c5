// Launch lanes: blocking by a resting block just above the launcher, the warning highlight's
// fades, and taps that a blocked lane or a stopped game refuse.
#include "engine/widgets.h"
#include "tests/board/play_fixture.h"

namespace game::test {
namespace {

class Lane : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    start_empty(1);
  }
  wzgzkz& lane(int i) { return *yx().wzgzlb[static_cast<std::size_t>(i)]; }
  // The number of cells launched from below (still under the board's launch height).
  std::size_t launched() {
    std::size_t n = 0;
    for (const fkgzkz* c : cells()) n += c->xfs;
    return n;
  }
  // A resting grey brick in lane 1's check segment (y -560 … -360); the board stands still.
  fkgzkz& blocker() {
    rest({368, 200}, nullptr);  // on the arrival line: the board keeps descending
    yx().ydzt = 1;
    xt::xlbs = 0;
    return rest({-184, -460}, nullptr);
  }
};

TEST_F(Lane, ARestingBlockInTheSegmentBlocksAndRefusesTaps) {
  fkgzkz& b = blocker();
  frames(1);
  EXPECT_EQ(lane(1).zt, 1);
  EXPECT_EQ(lane(0).zt, 0);
  lane(1).fsfk();
  EXPECT_EQ(launched(), 0u);
  lane(0).fsfk();  // the neighbour lane launches
  EXPECT_EQ(launched(), 1u);
  frames(20);
  EXPECT_FLOAT_EQ(lane(1).a, 1);  // faded in within a third of a second
  EXPECT_FLOAT_EQ(lane(1).jg->color.a, 1);
  scene().destroy(b.game_object());
  frames(1);
  EXPECT_EQ(lane(1).zt, 2);
  lane(1).fsfk();  // fading out: launches normally
  EXPECT_EQ(launched(), 2u);
  frames(20);
  EXPECT_EQ(lane(1).zt, 0);
  EXPECT_EQ(lane(1).a, 0);
}

TEST_F(Lane, ARisingBlockDoesNotBlock) {
  eng::GameObject& o = eng::SceneLoader::instantiate(scene(), *yxsj::yzwt.at("fkgz"), &yx().fkbj->game_object());
  o.transform().set_position({0, -460});
  fkgzkz& c = *o.get_component<fkgzkz>();
  c.csh(rec(2));
  c.fkfs();
  EXPECT_FALSE(lane(2).pzjc());
  frames(1);
  EXPECT_EQ(lane(2).zt, 0);
}

TEST_F(Lane, StoppedGameLaunchesNothingAndKeepsTheHighlight) {
  blocker();
  frames(5);
  const float a = lane(1).a;
  for (int state : {0, 4}) {
    xt::yxzt = state;
    frames(10);
    EXPECT_EQ(lane(1).a, a);
    lane(0).fsfk();
    EXPECT_EQ(launched(), 0u) << "state " << state;
  }
}

TEST_F(Lane, BlockedAgainWhileFadingOutFinishesTheFadeFirst) {
  fkgzkz& b = blocker();
  frames(10);
  scene().destroy(b.game_object());
  frames(2);
  ASSERT_EQ(lane(1).zt, 2);
  rest({-184, -460}, nullptr);
  frames(1);
  EXPECT_EQ(lane(1).zt, 2);
  frames(20);
  EXPECT_EQ(lane(1).zt, 1);
}

}  // namespace
}  // namespace game::test
