// qrjmkz — message dialog: a text on a card whose height follows the text's line count, an
// optional icon above the text, a confirm button and an optional cancel button. Made from the
// template "qrjm" by xt::tsxs; it destroys itself when it is confirmed or closed.
#pragma once
#include <string>

#include "core/wtq.h"
#include "engine/component.h"
#include "engine/math.h"

namespace eng {
class Text;
}

namespace game {

class qrjmkz : public eng::Component {
 public:
  wtq sj;                           // sj — run when the dialog is confirmed; may be empty
  eng::Text* tswz = nullptr;        // tswz — the message, "tswz"
  eng::Text* djswz = nullptr;       // djswz — countdown text "djswz"; emptied at binding
  eng::Transform* bjtr = nullptr;   // bjtr — the card "tsbj", its height follows the text
  eng::Transform* jpbj = nullptr;   // jpbj — anchor of the optional icon, "jpbj"
  float kd = 0;                     // kd — card width, read at binding and kept
  float gd = 0;                     // gd — card height, read at binding and recomputed by sy
  eng::Transform* mtr = nullptr;    // mtr — the dialog's own transform
  eng::GameObject* gbkg = nullptr;  // gbkg — the cancel (close) button "gb"

  // Card height per text line and the room for margins and buttons, and for an icon.
  static constexpr float kLineHeight = 85;
  static constexpr float kBaseHeight = 240;
  static constexpr float kIconHeight = 150;

  // uicsh — bind the named children, hook "qdkg" to qd and "gb" to gb, read the card's size.
  void uicsh();
  // sy — lay out and show: text wz (pb: it wraps, lines estimated from its length), confirm
  // callback ss, icon template p ("" for none), cancel button when fz.
  void sy(const std::string& wz, bool pb, wtq ss, const std::string& p, bool fz);
  // qd — confirm: run the callback, then close.
  void qd();
  // gb — close without the callback: the "Click" sound, then the dialog is destroyed.
  void gb();
  // A dialog opened while a screen was being shown (a hint of the task screen, with the coin bar
  // shown after it) is raised above what was shown after it, before it is first drawn.
  void start() override;

  // The card's line count for a text: newlines + 1, or (pb) the text cut into pieces of 15
  // UTF-16 units (one piece up to 10) plus the newlines inside it.
  static int hs(const std::string& wz, bool pb);

 private:
  // Pins the icon anchor and the text to the card's top edge and the buttons to its bottom edge
  // at the distances the template gives, so the card can grow without covering them.
  void lay_out(int n, bool icon, bool cancel);
  eng::Transform* qdtr_ = nullptr;       // the confirm button "qdkg"
  float jp_top_ = 0;                     // icon anchor below the card's top edge
  float wz_top_ = 0;                     // text's top edge below the card's top edge
  float qd_bottom_ = 0, gb_bottom_ = 0;  // buttons above the card's bottom edge
  float qd_x_ = 0;                       // confirm button's x beside the cancel button
};

}  // namespace game
