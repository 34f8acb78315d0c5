// The per-frame pass: start before update, order, destroy semantics, failures logged.
#include <stdexcept>

#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::LogLevel;

using SceneTest = EngineTest;

// Hierarchy order goes depth first, so a1 follows its parent a although b was created before it.
// Neither the order of creation nor that of adding components counts.
TEST_F(SceneTest, EveryNewComponentStartsBeforeAnyUpdateInHierarchyOrder) {
  std::vector<std::string> calls;
  GameObject& a = make("a");
  GameObject& b = make("b");
  GameObject& a1 = make("a1", &a);
  for (GameObject* o : {&b, &a1, &a}) {  // added out of order on purpose
    auto& h = o->add_component<Hook>();
    // The pointer is captured by value because the loop variable is gone by the time the hook
    // runs.
    h.on_start = [&calls, o] { calls.push_back("start " + o->name()); };
    h.on_update = [&calls, o] { calls.push_back("update " + o->name()); };
  }
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"start a", "start a1", "start b", "update a", "update a1", "update b"}));
  calls.clear();
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"update a", "update a1", "update b"}));
}

TEST_F(SceneTest, ComponentAddedDuringAFrameStartsInTheNext) {
  GameObject& a = make("a");
  int started = 0, updated = 0;
  auto& h = a.add_component<Hook>();
  h.on_update = [&] {
    // Once the second component is there the hook does nothing, so the additions happen in the
    // first frame only.
    if (a.components().size() > 1) return;
    auto& late = make("late").add_component<Hook>();
    late.on_start = [&] { ++started; };
    late.on_update = [&] { ++updated; };
    // This grows the component list of the very object being updated, which the running pass has
    // to withstand.
    a.add_component<Hook>();
  };
  step();
  EXPECT_EQ(started, 0);
  step();
  EXPECT_EQ(started, 1);
  // The start and the first update fall in the same frame; a newcomer does not wait another one.
  EXPECT_EQ(updated, 1);
}

TEST_F(SceneTest, InactiveAndDisabledComponentsAreSkipped) {
  GameObject& parent = make("p");
  GameObject& child = make("c", &parent);
  int updates = 0;
  auto& h = child.add_component<Hook>();
  h.on_update = [&] { ++updates; };
  // The child itself stays active; its parent alone keeps it from running.
  parent.set_active(false);
  step();
  EXPECT_EQ(updates, 0);
  parent.set_active(true);
  // With the parent active again, only the component's own switch can hold the update back.
  h.set_enabled(false);
  step();
  EXPECT_EQ(updates, 0);
  h.set_enabled(true);
  step();
  EXPECT_EQ(updates, 1);
}

TEST_F(SceneTest, AFailingUpdateIsLoggedWithThePathAndTheFrameGoesOn) {
  GameObject& a = make("a");
  GameObject& b = make("b", &a);
  int later = 0;
  b.add_component<Hook>().on_update = [] { throw std::runtime_error("boom"); };
  make("c").add_component<Hook>().on_update = [&] { ++later; };
  // A second component on the same object, so that failures in both phases are seen. Its start
  // fails in the first frame before the updates begin, and they still run.
  b.add_component<Hook>().on_start = [] { throw std::runtime_error("bad start"); };
  step(2);
  // c comes after the failing b in the pass, so 2 means that both frames got past the failure.
  EXPECT_EQ(later, 2);
  EXPECT_TRUE(logged(LogLevel::Error, "update of a/b: boom"));
  EXPECT_TRUE(logged(LogLevel::Error, "start of a/b: bad start"));
}

TEST_F(SceneTest, DestroyInsideUpdateHidesAtOnceAndFreesAtFrameEnd) {
  GameObject& board = make("board");
  GameObject& block = make("block", &board);
  block.set_tag("kuai");
  // The leaf carries the same tag, so the searches below come back empty only if destroying the
  // block hides everything under it too.
  make("leaf", &block).set_tag("kuai");
  // Starts as true so that the test also fails if the board's update never runs.
  bool seen_after = true, later_ran = false;
  board.add_component<Hook>().on_update = [&] {
    scene.destroy(block);
    seen_after = scene.find_with_tag("kuai") != nullptr || !scene.find_all_with_tag("kuai").empty() ||
                 board.find_child("block") != nullptr || block.active_in_hierarchy();
  };
  // The destroyed object's own component was collected for this frame: it must not run (or dangle).
  block.add_component<Hook>().on_update = [&] { later_ran = true; };
  step();
  EXPECT_FALSE(seen_after);
  EXPECT_FALSE(later_ran);
  EXPECT_EQ(board.children().size(), 0u);
  // Only the board is left: the block and its leaf were both freed when the frame ended.
  EXPECT_EQ(scene.all_objects().size(), 1u);
}

TEST_F(SceneTest, OnDestroyRunsOnceForEachComponentBelowAndSeesItGone) {
  GameObject& top = make("top");
  GameObject& mid = make("mid", &top);
  GameObject& low = make("low", &mid);
  low.set_tag("t");
  int told = 0;
  bool found_from_inside = false;
  for (GameObject* o : {&top, &mid, &low}) {
    o->add_component<Hook>().on_destroyed = [&] {
      ++told;
      found_from_inside = found_from_inside || scene.find_with_tag("t");
      // Every hook calls back into destroy while a destroy is still under way. The count of three
      // shows that no component is told twice, even though mid is below top and is reached by both
      // calls.
      scene.destroy(top);  // destroying again from inside is harmless
    };
  }
  scene.destroy(mid);
  EXPECT_EQ(told, 3);  // mid and low, then top (destroyed from low's on_destroy)
  // The tag sits on low, so the whole branch must be hidden before the first hook is called.
  EXPECT_FALSE(found_from_inside);
  EXPECT_TRUE(top.destroyed() && mid.destroyed() && low.destroyed());
  EXPECT_TRUE(scene.all_objects().empty());
  scene.reclaim();
}

TEST_F(SceneTest, ObjectMadeUnderADestroyedOneIsGoneToo) {
  GameObject& a = make("a");
  scene.destroy(a);
  // Creating under a destroyed parent still returns an object, but one that is already marked
  // destroyed, so callers holding a stale parent get no living child.
  GameObject& b = make("b", &a);
  EXPECT_TRUE(b.destroyed());
  EXPECT_FALSE(b.active_in_hierarchy());
}

TEST_F(SceneTest, RemovedComponentStopsRunningAtOnceInTheSameFrame) {
  GameObject& a = make("a");
  auto& remover = a.add_component<Hook>();
  auto& victim = a.add_component<Hook>();
  int updates = 0;
  bool told = false;
  victim.on_update = [&] { ++updates; };
  victim.on_destroyed = [&] { told = true; };
  // One ordinary frame first, in which the victim has its single update.
  step();
  remover.on_update = [&] {
    // The size check holds only while the victim is attached, so its reference is not used again
    // after the removal.
    if (a.components().size() == 2) a.remove_component(victim);
  };
  step();  // the victim comes after the remover in this frame's list: it must not run (or dangle)
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(told);
  EXPECT_EQ(a.components().size(), 1u);
}

TEST_F(SceneTest, TearingDownTheSceneTellsEveryComponent) {
  int told = 0;
  {
    // The inner block ends this scene's life before the checks. The counter lives outside it
    // because the hooks still write to it during teardown.
    eng::Scene other;
    GameObject& a = other.create("a");
    a.add_component<Hook>().on_destroyed = [&] { ++told; };
    other.create("b", &a).add_component<Hook>().on_destroyed = [&] { ++told; };
    EXPECT_EQ(eng::Scene::current(), &other);
  }
  EXPECT_EQ(told, 2);
  // A new scene becomes the current one as it is made, and its end hands that place back to the
  // fixture's scene.
  EXPECT_EQ(eng::Scene::current(), &scene);
}

TEST_F(SceneTest, FindWithTagTakesTheFirstActiveInHierarchyOrder) {
  GameObject& hidden = make("hidden");
  // First in hierarchy order and active in itself, but under a hidden parent, so both searches
  // must pass over it.
  make("x", &hidden).set_tag("t");
  hidden.set_active(false);
  GameObject& first = make("first");
  first.set_tag("t");
  make("second").set_tag("t");
  EXPECT_EQ(scene.find_with_tag("t"), &first);
  EXPECT_EQ(scene.find_all_with_tag("t").size(), 2u);
  EXPECT_EQ(scene.find_with_tag("none"), nullptr);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(SceneTest, FrameEndWorkRunsOnceAfterEveryUpdateAndAtOnceOutsideAFrame) {
  std::vector<std::string> calls;
  for (const char* name : {"a", "b"}) {
    auto& h = make(name).add_component<Hook>();
    h.on_update = [&, name] {
      calls.push_back(std::string("update ") + name);
      // The inner function runs after this hook has returned, so it needs its own copy of the
      // name. Work from both updates is kept and run in the order it was queued.
      scene.at_frame_end([&, name] { calls.push_back(std::string("end ") + name); });
    };
  }
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"update a", "update b", "end a", "end b"}));
  EXPECT_FALSE(scene.in_frame());
  calls.clear();
  // No frame is running, so there is no end to wait for and the work is done within the call.
  scene.at_frame_end([&] { calls.push_back("now"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"now"}));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// Hears the background notices the scene sends.
struct PauseEar : eng::Component {
  std::vector<bool> heard;
  void on_application_pause(bool p) override { heard.push_back(p); }
};

TEST_F(SceneTest, ACoveredSceneRunsOnlyWhatCoversItAndHearsTheBackground) {
  int game_updates = 0, overlay_updates = 0;
  GameObject& game = make("game");
  GameObject& overlay = make("overlay");
  game.add_component<Hook>().on_update = [&] { ++game_updates; };
  // The button is only a child of the covering object; that it keeps running shows that the whole
  // branch below is exempt.
  make("button", &overlay).add_component<Hook>().on_update = [&] { ++overlay_updates; };
  auto& ear = game.add_component<PauseEar>();
  step();
  scene.cover({&overlay});
  step(3);
  EXPECT_EQ(game_updates, 1);
  // One frame before the cover and three under it, while the game stays at its single update.
  EXPECT_EQ(overlay_updates, 4);
  scene.uncover();
  step();
  EXPECT_EQ(game_updates, 2);
  // Covering sends true and uncovering false, once each and not per frame. The notice reaches the
  // covered game object although its updates are held.
  EXPECT_EQ(ear.heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(SceneTest, DestroyingWhatCoversTheSceneGivesTheGameBack) {
  int game_updates = 0;
  make("game").add_component<Hook>().on_update = [&] { ++game_updates; };
  GameObject& overlay = make("overlay");
  scene.cover({&overlay});
  step();
  EXPECT_EQ(game_updates, 0);
  // Nobody calls uncover here: losing the only covering object must lift the cover at once, or the
  // game would stay frozen with nothing left to release it.
  scene.destroy(overlay);
  EXPECT_FALSE(scene.covered());
  step(2);  // the overlay's memory is gone now; nothing may reach it
  EXPECT_EQ(game_updates, 2);
}

}  // namespace
}  // namespace enginetest
