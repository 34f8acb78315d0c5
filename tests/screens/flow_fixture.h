// FlowTest: the shipped scene with the level-flow panel reached through the registry, and small
// helpers to press its buttons by name and read what the player sees.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/input.h"
#include "engine/widgets.h"
#include "screens/qrjmkz.h"
#include "screens/zbjmkz.h"
#include "tests/support/game_scene.h"

namespace game::test {

class FlowTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    load();
    yxsj::jzzy();
    for (YD& y : yxsj::jd->ydlb) y.wc = true;  // the tutorial is behind this player
    ASSERT_NE(xt::zbjm, nullptr);
    ASSERT_NE(yxsj::jd, nullptr);
    zb = xt::zbjm;
    jd = yxsj::jd.get();
  }

  eng::GameObject& named(const std::string& name) const {
    eng::GameObject* o = zb->go->find_descendant(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // Presses the button of that name on the panel, as a player would (only when it is showing).
  bool press(const std::string& name) const { return eng::Input::click(named(name)); }
  bool showing(const std::string& name) const { return named(name).active_in_hierarchy(); }
  std::string text(const std::string& name) const { return named(name).get_component<eng::Text>()->text; }

  // The panel's named children that are visible right now, out of every name a state shows.
  std::vector<std::string> visible() const {
    static const std::vector<std::string> kNames = {
        "jdksyq", "wjksyq", "jdslyq", "jdsbyq", "jdjxyq", "wjsbyq", "wjjxyq", "sjxx",   "lpxx",  "djsyq",
        "kskg",   "ggkskg", "jxkg",   "gbkg",   "cxkg",   "xygkg",  "sbcxkg", "ggjxkg", "fhgbkg"};
    std::vector<std::string> out;
    if (!zb->go->active_in_hierarchy()) return out;
    for (const std::string& n : kNames)
      if (showing(n)) out.push_back(n);
    return out;
  }

  // The open message dialogs, bottom to top.
  std::vector<qrjmkz*> dialogs() const {
    std::vector<qrjmkz*> out;
    for (eng::GameObject* o : xt::uihb->game_object().descendants())
      if (auto* d = o->get_component<qrjmkz>()) out.push_back(d);
    return out;
  }
  std::vector<std::string> dialog_texts() const {
    std::vector<std::string> out;
    for (qrjmkz* d : dialogs()) out.push_back(d->tswz->text);
    return out;
  }
  // Confirms the dialog at position i (from the bottom) with its confirm button.
  void confirm(std::size_t i) const {
    const auto ds = dialogs();
    ASSERT_LT(i, ds.size());
    ASSERT_TRUE(eng::Input::click(*ds[i]->game_object().find_descendant("qdkg")));
  }
  // The next rewarded video pays at once (as the first one of a fresh install does).
  void next_video_pays() const { jd->xaz = true; }

  zbjmkz* zb = nullptr;
  JD* jd = nullptr;
};

}  // namespace game::test
