// ProgressionSceneTest: the shipped scene with a player past the tutorial and the agreement,
// standing on the main menu (the sign-in no longer pops up by itself in this run), with helpers
// to press buttons as a finger would, read texts and the open dialogs, and pay rewarded videos.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/widgets.h"
#include "screens/qrjmkz.h"
#include "screens/xyjmkz.h"
#include "tests/screens/menu_scene.h"

namespace game::test {

class ProgressionSceneTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    load();
    yxsj::jzzy();
    for (YD& y : yxsj::jd->ydlb) y.wc = true;  // the tutorial is behind this player
    xt::xyjm->gb();
    xt::qdts = false;
    xt::zjmxs();
    jd = yxsj::jd.get();
  }

  // The object at a path inside one screen panel ("sdjm", "sdgz1/jblqkg"); fails the test when missing.
  eng::GameObject& in(const std::string& panel, const std::string& path) {
    eng::GameObject* o = eng::Binder(obj(panel), "test").find(path);
    if (!o) throw std::runtime_error("no object " + panel + "/" + path);
    return *o;
  }
  bool press_in(const std::string& panel, const std::string& path) { return eng::Input::click(in(panel, path)); }
  std::string text_in(const std::string& panel, const std::string& path) {
    return in(panel, path).get_component<eng::Text>()->text;
  }
  bool shown_in(const std::string& panel, const std::string& path) { return in(panel, path).active_in_hierarchy(); }

  // Texts of the message dialogs open now, bottom to top.
  std::vector<std::string> dialogs() {
    std::vector<std::string> out;
    for (const auto& child : xt::uihb->game_object().children())
      if (const auto* d = child->destroyed() ? nullptr : child->get_component<qrjmkz>())
        out.push_back(d->tswz ? d->tswz->text : std::string());
    return out;
  }

  // The next rewarded video pays at once (as the first one of a fresh install does).
  void next_video_pays() { jd->xaz = true; }

  JD* jd = nullptr;
};

}  // namespace game::test
