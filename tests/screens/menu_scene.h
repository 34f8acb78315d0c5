// MenuSceneTest: the shipped scene with helpers to reach the menu screens' widgets by name, press
// them as a finger would, and read back the save file.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/jd_json.h"
#include "core/yxsj.h"
#include "engine/input.h"
#include "engine/storage.h"
#include "engine/widgets.h"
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

}  // namespace game::test
