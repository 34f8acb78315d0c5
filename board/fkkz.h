// fkkz — block view: binds the widgets of one block object, shows its record (skin, number,
// colours, mark badges) and runs the bomb countdown while the game is played. Serves the board
// cells, the two next-block previews of the game screen and the block-skin shop cells.
#pragma once
#include <memory>

#include "board/fk.h"
#include "engine/component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class fkkz : public eng::Component {
 public:
  eng::Transform* mtr = nullptr;  // mtr — own transform
  FKp gzfk;                       // gzfk — the shown block record; may be null
  eng::Image* fktp = nullptr;     // fktp — base image, painted fkys
  eng::Image* zztp = nullptr;     // zztp — face image, painted zzys
  eng::Image* pftp = nullptr;     // pftp — skin picture
  eng::GameObject* sd = nullptr;  // sd — lock badge
  eng::GameObject* zs = nullptr;  // zs — diamond badge
  eng::GameObject* jb = nullptr;  // jb — coin badge
  eng::GameObject* bd = nullptr;  // bd — freeze badge
  eng::GameObject* zd = nullptr;  // zd — bomb badge
  eng::GameObject* xl = nullptr;  // xl — speed-up badge
  eng::Text* zdwz = nullptr;      // zdwz — bomb countdown text
  eng::Text* fswz = nullptr;      // fswz — number text

  // csh — bind the widgets by child name (the first time), take record f (may be null), hide the
  // badges, refresh.
  void csh(FKp f);
  // csh — hide the six badges.
  void csh();
  // sjgx — show gzfk; with no record the view keeps its look.
  void sjgx();
  // zdbz — 炸弹爆炸 bomb explosion: sound, effect, the game is lost 0.5 s later, the cell goes.
  void zdbz();

  // The bomb countdown, once per frame while the game is played.
  void update() override;

 private:
  void bind();  // finds the widgets: the children named in its fields
};

}  // namespace game
