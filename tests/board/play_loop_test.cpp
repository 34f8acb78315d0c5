// The play loop: launching, the moving board, new grey rows, win and loss with their delays,
// endless seconds and coins, revive, pause, the launch keys.
#include "engine/input.h"
#include "engine/widgets.h"
#include "tests/board/play_fixture.h"

namespace game::test {
namespace {

using PlayLoop = PlayTest;

TEST_F(PlayLoop, ALaunchTakesTheFirstPreviewAndDealsANewSecond) {
  start_empty(1);
  const int first = preview(yx().fk0), second = preview(yx().fk1);
  // The lane list counts from 0, so this is the fourth lane, at x = -368 + 184 × 3 = 184.
  yx().wzgzlb[3]->fsfk();
  const auto all = cells();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->transform().position(), (eng::Vec2{184, -600}));
  EXPECT_EQ(fs(all[0]), first);
  EXPECT_EQ(all[0]->zt, 1);
  EXPECT_TRUE(all[0]->xfs);
  EXPECT_EQ(preview(yx().fk0), second);
  EXPECT_GE(preview(yx().fk1), 2);
  EXPECT_LE(preview(yx().fk1), 8);
  EXPECT_EQ(xt::fssl, 1);
  EXPECT_FLOAT_EQ(yx().fk0bl, 1.1f);
}

TEST_F(PlayLoop, TwoTapsWithinTheCooldownLaunchOneBlock) {
  start_empty(1);
  yx().wzgzlb[0]->fsfk();
  yx().wzgzlb[1]->fsfk();
  // This tap falls inside the 0.3 s cooldown. It must not restart the wait either: the next tap
  // comes only 8 frames after it and has to launch.
  frames(12);  // 0.2 s
  yx().wzgzlb[1]->fsfk();
  EXPECT_EQ(cells().size(), 1u);
  frames(8);  // past 0.3 s
  yx().wzgzlb[1]->fsfk();
  EXPECT_EQ(cells().size(), 2u);
}

TEST_F(PlayLoop, LaunchCountStopsAtOneThousand) {
  start_empty(1);
  xt::fssl = 1000;
  // The argument is an x position, not a lane index: 0 is the middle column, -368 + 184 × 2.
  yx().fsfk(0);
  EXPECT_EQ(xt::fssl, 1000);
}

TEST_F(PlayLoop, ALaunchRisesAndRestsUnderTheStack) {
  start_empty(1);
  fkgzkz& top = rest(lattice(2, 2), nullptr);
  // Replacing the first preview's record fixes the number that the next launch takes, whatever was
  // dealt.
  yx().fk0->gzfk = rec(2);
  yx().fsfk(0);
  frames(20);
  const auto all = cells();
  ASSERT_EQ(all.size(), 2u);
  const fkgzkz* shot = all[1];
  EXPECT_EQ(shot->zt, 0);
  EXPECT_FALSE(shot->xfs);
  // Compared with where the brick is now, because the moving board has carried both down since it
  // was placed; one row is 180 units.
  EXPECT_EQ(shot->transform().position(), (top.transform().position() - eng::Vec2{0, 180}));
}

TEST_F(PlayLoop, AMergeGivesDoubleAndItsScore) {
  start_empty(1);
  rest(lattice(2, 3), nullptr);  // holds the 8 in place
  block(2, 2, 8);
  yx().fk0->gzfk = rec(8);
  yx().fsfk(0);
  frames(20);
  EXPECT_EQ(xt::dqfs, 16);
  int sixteen = 0;
  for (const fkgzkz* c : cells()) sixteen += fs(c) == 16;
  EXPECT_EQ(sixteen, 1);
}

TEST_F(PlayLoop, BoardSpeedsByState) {
  struct Case {
    int ydzt;
    float xlbs, per_second;
  };
  // Approach 200 down whatever the multiplier, descent 25 × multiplier, push-up 250 up.
  for (const Case& c : {Case{0, 0, -200}, Case{1, 1, -25}, Case{1, 0, 0}, Case{1, 2, -50}, Case{2, 0, 250}}) {
    start_empty(1);
    if (c.ydzt == 1) rest({0, 200}, nullptr);  // keeps the descent going
    frames(1);
    yx().ydzt = c.ydzt;
    // This timer counts down and ends the push-up at zero, so 5 s outlasts the 60 frames measured
    // below.
    yx().tldjs = 5;
    xt::xlbs = c.xlbs;
    const float y0 = board_y();
    frames(60);
    // Sixty frames are one second, so the distance moved equals the speed in units per second.
    EXPECT_NEAR(board_y() - y0, c.per_second, 0.5f) << "state " << c.ydzt << " multiplier " << c.xlbs;
    scene_.reset();
    reset_run_state();
  }
}

TEST_F(PlayLoop, ApproachTurnsToDescentAtTheArrivalLineAndBack) {
  start_empty(1);
  fkgzkz& b = rest({0, 200}, nullptr);
  frames(1);
  EXPECT_EQ(yx().ydzt, 1);
  scene().destroy(b.game_object());
  frames(1);
  EXPECT_EQ(yx().ydzt, 0);
}

TEST_F(PlayLoop, LevelTwoApproachesUntilThePushUpStepIsDone) {
  start_empty(2);
  reopen_step(11);
  rest({0, 200}, nullptr);  // on the arrival line, above every lane's check segment
  // With the step done, a single frame would start the descent; ten frames show that the open step
  // holds it back.
  frames(10);
  EXPECT_EQ(yx().ydzt, 0);
  complete_step(11);
  frames(1);
  EXPECT_EQ(yx().ydzt, 1);
}

TEST_F(PlayLoop, PushUpLastsTwoSecondsThenDescends) {
  start_empty(1);
  yx().ydzt = 2;
  // 119 frames are 1.983 s and 120 are 2 s. Starting at 1.99 puts the end clearly between them, so
  // rounding in the summed frame times cannot shift it.
  yx().tldjs = 1.99f;
  frames(119);
  EXPECT_EQ(yx().ydzt, 2);
  frames(1);
  EXPECT_EQ(yx().ydzt, 1);
  EXPECT_EQ(yx().tldjs, 0);
}

// Counts grey bricks in state 1, as a new row arrives. Bricks laid by rest() are at rest and stay
// out of the count.
int greys(const std::vector<fkgzkz*>& all) {
  int n = 0;
  for (const fkgzkz* c : all) n += c->lx == -1 && c->zt == 1;
  return n;
}

TEST_F(PlayLoop, NewGreyRowOnlyInDescentAndWithTheTopLineFree) {
  start_empty(1);
  yx().fsfk(0);
  EXPECT_EQ(greys(cells()), 0);  // approach: no new row

  frames(30);
  // Set just before the launch with no frame between, since a clear arrival line would turn the
  // board back to approach.
  yx().ydzt = 1;
  yx().fsfk(0);
  const auto all = cells();
  ASSERT_EQ(greys(all), 5);
  for (int j = 0; j < 5; ++j) {
    // The new row is at the end of the cell list, in order from left to right.
    const fkgzkz* g = all[all.size() - 5 + static_cast<std::size_t>(j)];
    EXPECT_NEAR(g->transform().position().x, -368 + 184 * j, 0.01f);
    EXPECT_NEAR(g->transform().position().y, 3600, 0.01f);
  }
  yx().fkqc();
  frames(30);
  // One resting brick in a single column is enough to hold back the whole row.
  rest({368, 3000}, nullptr);
  yx().ydzt = 1;
  yx().fsfk(0);
  EXPECT_EQ(greys(cells()), 0);
}

TEST_F(PlayLoop, RestingBlockOnTheLossLineLosesAtOnceInDescentOnly) {
  start_empty(1);
  rest({0, -770}, nullptr);
  yx().ydzt = 0;
  frames(1);  // approach: the arrival line is clear, nothing is lost
  EXPECT_EQ(xt::yxzt, 1);
  // Nothing on the arrival line would start the descent here, so the state is set by hand.
  yx().ydzt = 1;
  frames(1);
  EXPECT_EQ(xt::yxzt, 2);
}

TEST_F(PlayLoop, ABombLosesHalfASecondLater) {
  start_empty(1);
  yx().sbdjs = 0.5f;
  // 29 frames are 0.483 s and 31 are 0.517 s; the frame at exactly 0.5 s is left unchecked because
  // rounding could put it on either side.
  frames(29);
  EXPECT_EQ(xt::yxzt, 1);
  frames(2);
  EXPECT_EQ(xt::yxzt, 2);
}

TEST_F(PlayLoop, ReachingTheTargetsWinsHalfASecondLaterWithTwentyFiveCoins) {
  for (bool pause : {false, true}) {
    start_empty(1);
    xt::dqfs = static_cast<int>(yxsj::dqgk.fstj);
    xt::dqzs = yxsj::dqgk.zstj;
    yx().sjgx();
    EXPECT_FLOAT_EQ(yx().sldjs, 0.5f);
    EXPECT_EQ(xt::dqjb, 25);
    yx().sjgx();  // no second bonus while the delay runs
    EXPECT_EQ(xt::dqjb, 25);
    // The win delay keeps running in a paused game, so state 0 must still become 3.
    if (pause) xt::yxzt = 0;
    frames(29);
    EXPECT_NE(xt::yxzt, 3);
    frames(2);
    EXPECT_EQ(xt::yxzt, 3) << (pause ? "paused" : "playing");
    scene_.reset();
    reset_run_state();
  }
}

TEST_F(PlayLoop, AFreshEightThousandWins) {
  start_empty(1);
  eng::GameObject& o = eng::SceneLoader::instantiate(scene(), *yxsj::yzwt.at("fkgz"), &yx().fkbj->game_object());
  fkgzkz& c = *o.get_component<fkgzkz>();
  // The score and other targets are not set here, so the win comes from the block alone.
  c.csh(rec(8192));
  c.fkhc();
  yx().sljc();
  EXPECT_FLOAT_EQ(yx().sldjs, 0.5f);
}

TEST_F(PlayLoop, EndlessMakesNoWinCheck) {
  start_empty(-1);
  xt::dqfs = 1000000;
  yx().sjgx();
  EXPECT_EQ(yx().sldjs, 0);
}

TEST_F(PlayLoop, EndlessCountsSecondsAndMovesCoinsTenThenOnePerFrame) {
  start_empty(-1);
  const auto jb = jd().jb;
  xt::dqjb = 150;
  // 14 frames of ten move 140 and leave 10; from there it is one coin a frame, so 9 more leave 1.
  frames(14);
  EXPECT_EQ(xt::dqjb, 10);
  EXPECT_EQ(jd().jb, jb + 140);
  frames(9);
  EXPECT_EQ(xt::dqjb, 1);
  EXPECT_FLOAT_EQ(yx().jbwz->transform().local_scale().x, 1.2f);
  frames(1);
  EXPECT_EQ(xt::dqjb, 0);
  EXPECT_EQ(jd().jb, jb + 150);
  EXPECT_EQ(yx().jbwz->text, std::to_string(jb + 150));
  EXPECT_FLOAT_EQ(yx().jbwz->transform().local_scale().x, 1.0f);
  frames(100);
  // With the 20 frames in start_empty this makes 144, or 2.4 s: two whole seconds.
  EXPECT_EQ(xt::sj, 2);
}

TEST_F(PlayLoop, ReviveDrivesTheBoardUpAndPlaysOn) {
  start_empty(1);
  xt::yxzt = 2;
  const int revives = jd().fhcs, videos = jd().czlb[0].cs;
  yx().fhyx();
  EXPECT_EQ(xt::yxzt, 1);
  EXPECT_EQ(yx().ydzt, 2);
  EXPECT_FLOAT_EQ(yx().tldjs, 2);
  EXPECT_EQ(jd().fhcs, revives - 1);
  EXPECT_EQ(jd().czlb[0].cs, videos + 1);
}

TEST_F(PlayLoop, PauseButtonStopsPlay) {
  start_empty(1);
  ASSERT_TRUE(eng::Input::click(*yx().go->find_descendant("ztkg")));
  EXPECT_EQ(xt::yxzt, 0);
  // Read after the click, because the empty board was already approaching; unpaused, 30 frames
  // would take it 100 units down.
  const float y = board_y();
  frames(30);
  EXPECT_EQ(board_y(), y);
}

TEST_F(PlayLoop, NumberKeysLaunchInTheirLanesOncePerPress) {
  start_empty(1);
  eng::Input::set_key("4", true);
  // Held for 0.67 s, more than twice the cooldown, so a repeating key would have launched a second
  // block.
  frames(40);
  auto all = cells();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_FLOAT_EQ(all[0]->transform().position().x, 184);
  eng::Input::set_key("4", false);
  frames(1);
  eng::Input::set_key("1", true);
  frames(1);
  all = cells();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_FLOAT_EQ(all[1]->transform().position().x, -368);
}

}  // namespace
}  // namespace game::test
