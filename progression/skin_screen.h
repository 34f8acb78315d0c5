// pfjmkz — what the block-skin and theme-skin screens share: the panel, the scrolling list of
// cells ("gzsk" the window, "gzbj" the content), showing with the list at its start, hiding and
// the close button "gb".
#pragma once
#include <string_view>

#include "core/screen_panel.h"
#include "engine/bind.h"

namespace eng {
class ScrollView;
}

namespace game {

class pfjmkz : public ScreenPanel {
 public:
  eng::GameObject* go = nullptr;    // go — the panel's own object
  eng::Transform* mtr = nullptr;    // mtr — the panel's own transform
  eng::ScrollView* gzsk = nullptr;  // gzsk — the list's window, scrolling gzbj
  eng::Transform* gzbj = nullptr;   // gzbj — the scrolling content holding the cells

  // xs — show on top with the list at its start, and refresh. gb — hide to the back.
  void xs() override;
  void gb() override;
  // kg — the close button.
  void kg();

 protected:
  // Binds the panel, "gzsk", "gzbj" and "gb"; the binder serves the screen's own parts.
  eng::Binder bind_list(std::string_view panel);
  // Whether a refresh has something to do: the panel is shown and its list is there.
  bool shown_with_list() const;
};

}  // namespace game
