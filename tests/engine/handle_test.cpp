// Handles: an object or component handle answers null once its target is gone, also when the
// small-block pool has given the target's address to a newcomer; guarded callbacks run only while
// their owner lives.
#include "engine/handle.h"

#include <functional>

#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::GameObject;

using HandleTest = EngineTest;

TEST_F(HandleTest, AnObjectHandleIsNullFromTheDestroyOnEvenWhenTheAddressComesBack) {
  EXPECT_EQ(eng::Handle().get(), nullptr);
  EXPECT_EQ(eng::handle(nullptr).get(), nullptr);
  GameObject& panel = make("panel");
  GameObject& button = make("button", &panel);
  const eng::Handle hp = eng::handle(&panel), hb = eng::handle(&button);
  EXPECT_EQ(hp.get(), &panel);
  EXPECT_EQ(hb.get(), &button);
  GameObject* seen_in_on_destroy = &button;
  button.add_component<Hook>().on_destroyed = [&] { seen_in_on_destroy = hb.get(); };

  scene.destroy(panel);
  EXPECT_EQ(seen_in_on_destroy, nullptr);  // destroyed as the game sees it, before it is freed
  EXPECT_EQ(hp.get(), nullptr);
  EXPECT_EQ(hb.get(), nullptr);
  step();  // frees them
  GameObject& newcomer = make("newcomer");
  ASSERT_EQ(&newcomer, &panel) << "the pool did not reuse the address: the case is not shown";
  EXPECT_EQ(hp.get(), nullptr);
  EXPECT_EQ(hb.get(), nullptr);
  EXPECT_EQ(eng::handle(&newcomer).get(), &newcomer);
  EXPECT_GT(newcomer.serial(), button.serial());
}

TEST_F(HandleTest, AHandleFromAnEarlierSceneNeverMatchesAnObjectOfALaterOne) {
  eng::Handle old;
  GameObject* old_address = nullptr;
  {
    eng::Scene earlier;
    old_address = &earlier.create("cell");
    old = eng::handle(old_address);
    EXPECT_EQ(old.get(), old_address);
  }
  eng::Scene later;
  GameObject& cell = later.create("cell");
  ASSERT_EQ(&cell, old_address) << "the pool did not reuse the address: the case is not shown";
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_NE(eng::handle(&cell), old);
}

TEST_F(HandleTest, AComponentHandleIsNullOnceRemovedOrItsObjectDestroyed) {
  GameObject& o = make("o");
  Hook& first = o.add_component<Hook>();
  const eng::ComponentHandle<Hook> h = eng::handle(&first);
  EXPECT_EQ(h.get(), &first);
  EXPECT_EQ(eng::handle(&first).get(), &first);  // a second handle to the same component

  o.remove_component(first);
  EXPECT_EQ(h.get(), nullptr);  // at once, though it is freed only when the frame ends
  step();
  Hook& second = o.add_component<Hook>();
  ASSERT_EQ(&second, &first) << "the pool did not reuse the address: the case is not shown";
  EXPECT_EQ(h.get(), nullptr);
  const auto h2 = eng::handle(&second);
  EXPECT_EQ(h2.get(), &second);

  scene.destroy(o);
  EXPECT_EQ(h2.get(), nullptr);
}

TEST_F(HandleTest, AGuardedCallbackRunsOnlyWhileItsOwnerLives) {
  // Every way a component's life ends: its object, an ancestor, or the component alone.
  const struct {
    const char* how;
    std::function<void(eng::Scene&, GameObject& parent, GameObject& self, Hook& owner)> end;
  } table[] = {
      {"object destroyed", [](eng::Scene& s, GameObject&, GameObject& self, Hook&) { s.destroy(self); }},
      {"parent destroyed", [](eng::Scene& s, GameObject& parent, GameObject&, Hook&) { s.destroy(parent); }},
      {"component removed",
       [](eng::Scene&, GameObject&, GameObject& self, Hook& owner) { self.remove_component(owner); }},
  };
  for (const auto& row : table) {
    GameObject& parent = make("parent");
    const eng::Handle parent_handle = eng::handle(&parent);
    GameObject& self = make("self", &parent);
    Hook& owner = self.add_component<Hook>();
    int runs = 0;
    owner.on_update = [&] { ++runs; };
    // Kept as a game keeps a callback: type-erased, past the frame that made it.
    std::function<void()> by_member = eng::guarded(&owner, &Hook::update);
    std::function<void()> by_lambda = eng::guarded(&owner, [&runs](Hook*) { runs += 10; });
    by_member();
    by_lambda();
    EXPECT_EQ(runs, 11) << row.how;

    row.end(scene, parent, self, owner);
    by_member();
    by_lambda();
    step();  // the owner's memory is freed, and may be reused
    GameObject& newcomer = make("newcomer", parent_handle.get());
    newcomer.add_component<Hook>().on_update = [&] { runs += 100; };
    by_member();
    by_lambda();
    EXPECT_EQ(runs, 11) << row.how;
    scene.destroy(newcomer);
    if (GameObject* p = parent_handle.get()) scene.destroy(*p);
    step();
  }
}

}  // namespace
}  // namespace enginetest
