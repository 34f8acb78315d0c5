// OverlayTest: a bare scene with a UI root and the loaded templates — enough for message dialogs
// and reward fly-ins opened through xt::tsxs / xt::jpxs, without the screens around them.
#pragma once
#include <gtest/gtest.h>

#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "game/compose.h"
#include "game/reset.h"

namespace game::test {

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_state();
    eng::register_engine_components();
    compose();
    eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
    yxsj::jzzy();
    root_ = &scene_.create("uiroot");
    root_->transform().set_size({1080, 1920});
    xt::uihb = &root_->transform();
  }
  void TearDown() override { reset_run_state(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      eng::Time::tick();
      scene_.update();
    }
  }
  // The overlay component on the topmost child of the UI root (null when there is none).
  template <class T>
  T* top() const {
    const auto& kids = root_->children();
    return kids.empty() ? nullptr : kids.back()->get_component<T>();
  }
  int overlays() const { return root_->transform().child_count(); }

  eng::Scene scene_;
  eng::GameObject* root_ = nullptr;
};

}  // namespace game::test
