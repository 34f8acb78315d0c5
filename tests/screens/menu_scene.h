// MenuSceneTest: the shipped scene with helpers to reach the menu screens' widgets by name, press
// them as a finger would, and read back the save file.
// VeteranMenuTest: that scene loaded, with a player past the tutorial and the agreement standing on
// the main menu (the sign-in no longer pops up by itself in this run); helpers reach widgets inside
// one panel (several panels share names such as "gb"), read the open dialogs, pay rewarded videos.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/jd_json.h"
#include "core/yxsj.h"
#include "engine/bind.h"
#include "engine/input.h"
#include "engine/storage.h"
#include "engine/widgets.h"
#include "screens/qrjmkz.h"
#include "screens/xyjmkz.h"
#include "tests/support/game_scene.h"

namespace game::test {

class MenuSceneTest : public GameSceneTest {
 protected:
  eng::GameObject& obj(const std::string& name) {
    eng::GameObject* o = scene().root().find_descendant(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  // A press on the named button or toggle; false when it is not there or not clickable.
  bool press(const std::string& name) { return eng::Input::click(obj(name)); }
  std::string text(const std::string& name) { return obj(name).get_component<eng::Text>()->text; }
  bool shown(const std::string& name) { return obj(name).active_in_hierarchy(); }
  // The record as the save file holds it now.
  std::optional<JD> saved() {
    const auto t = eng::Storage::read(yxsj::kSaveFile);
    return t ? from_save_text(*t) : std::nullopt;
  }
  int place(const std::string& name) { return obj(name).transform().sibling_index(); }
  int last_place() { return xt::uihb->child_count() - 1; }
};

class VeteranMenuTest : public MenuSceneTest {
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

  // The object at a path inside one screen panel ("sdjm", "sdgz1/jblqkg"); throws when missing.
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
  // The message dialog on top, or null; a press on one of its buttons.
  qrjmkz* dialog() {
    qrjmkz* top = nullptr;
    for (const auto& child : xt::uihb->game_object().children())
      if (auto* d = child->destroyed() ? nullptr : child->get_component<qrjmkz>()) top = d;
    return top;
  }
  bool press_in_dialog(const char* button) {
    qrjmkz* d = dialog();
    eng::GameObject* o = d ? d->game_object().find_descendant(button) : nullptr;
    return o && eng::Input::click(*o);
  }

  // The next rewarded video pays at once (as the first one of a fresh install does).
  void next_video_pays() { jd->xaz = true; }

  JD* jd = nullptr;
};

}  // namespace game::test
