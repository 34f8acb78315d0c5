#include "core/yxsj.h"

#include "engine/resources.h"

namespace game {

std::vector<const eng::Sprite*> yxsj::fkpf;
std::vector<const eng::Sprite*> yxsj::ztpf;
std::map<std::string, const eng::Template*, std::less<>> yxsj::yzwt;
std::map<std::string, const eng::AudioClip*> yxsj::uiyx;
WJ yxsj::wj;
std::unique_ptr<JD> yxsj::jd;
GK yxsj::dqgk;
int yxsj::lxsj = 0;
int yxsj::kpggcs = 0;
int yxsj::cpggcs = 0;
int yxsj::jlggcs = 0;
int yxsj::dbggcs = 0;
std::vector<WJ> yxsj::phb;
bool yxsj::file_intact_ = false;

void yxsj::jzzy() {
  // Pictures are named by skin number, and the folder order compares numbers as numbers, so a
  // picture's position is its skin number.
  fkpf = eng::Resources::sprites("fkpftp");
  ztpf = eng::Resources::sprites("ztpftp");
  for (const eng::AudioClip* c : eng::Resources::clips("uiyx")) uiyx.emplace(c->name, c);
  for (const eng::Template* t : eng::Resources::templates("yzwt")) yzwt.emplace(t->name, t);
}

void yxsj::reset() {
  fkpf.clear();
  ztpf.clear();
  yzwt.clear();
  uiyx.clear();
  wj = WJ{};
  jd.reset();
  dqgk = GK{};
  lxsj = 0;
  kpggcs = cpggcs = jlggcs = dbggcs = 0;
  phb.clear();
  file_intact_ = false;
}

}  // namespace game
