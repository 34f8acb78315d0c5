// fkgzkz: set-up, entry points and the contact probe of a block cell.
#include "board/fkgzkz.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "board/fkkz.h"
#include "core/yzwt.h"
#include "engine/bind.h"
#include "engine/physics2d.h"
#include "engine/scene.h"

namespace game {

using namespace std::string_view_literals;

namespace {

// The cell template, also the name of the shelf its parked cells wait on and the name every new
// cell has until csh names it after its number.
constexpr const char* kTemplate = "fkgz";

// The binder's error for a part of the cell that the walk did not find.
template <class T>
void require(const T* field, const char* name) {
  if (!field) eng::report_unbound(kTemplate, name, typeid(T));
}

}  // namespace

fkgzkz* fkgzkz::make(eng::Scene& scene, eng::GameObject* board, eng::Vec2 p) {
  eng::Physics2D& physics = scene.physics();
  if (board && !physics.is_space(*board)) physics.add_space(*board, kBoardCell);
  fkgzkz* c = nullptr;
  if (eng::GameObject* o = scene.unpark(kTemplate, board)) {
    c = o->get_component<fkgzkz>();
    if (c) c->reset();
  } else if (eng::GameObject* built = instantiate(kTemplate, scene, board)) {
    c = built->get_component<fkgzkz>();
  }
  if (c) c->transform().set_position(p);
  return c;
}

void fkgzkz::stock(eng::GameObject& board) {
  eng::Scene& scene = board.scene();
  while (scene.parked(kTemplate) < kStock) {
    eng::GameObject* o = instantiate(kTemplate, scene, &board);
    if (!o) return;
    scene.park(*o, kTemplate);
  }
}

void fkgzkz::recycle() {
  if (gone()) return;
  eng::Scene& scene = go->scene();
  // A merge-prop shot's glow belongs to that shot, not to the cell.
  if (fssd == kHcFssd)
    if (eng::GameObject* glow = go->find_child("hctx")) scene.destroy(*glow);
  if (scene.parked(kTemplate) < kShelfSize)
    scene.park(*go, kTemplate);
  else
    scene.destroy(*go);
}

void fkgzkz::reset() {
  // What a life changes on the cell itself; csh and the entry point redo the rest (the view, the
  // cover, the record), as they do for a cell just built.
  game_object().set_name(kTemplate);
  lx = 0;
  zt = -1;
  xhc = false;
  xfs = false;
  bl = 0;
  fssd = kFssd;
  sfk = nullptr;
  if (bj) bj->set_local_scale(1.0f);
}

void fkgzkz::csh(FKp f) {
  if (f) game_object().set_name(std::to_string(f->fs));
  // A reused cell keeps the parts it bound in its first life.
  if (go != &game_object()) bind();
  bl = 1;
  zt = 1;
  if (fk) fk->csh(std::move(f));
  show_view(false);
  show_cover(false);
}

void fkgzkz::bind() {
  mtr = &transform();
  go = &game_object();
  // A walk of its own rather than eng::Binder, for speed (hundreds of cells are made in a game);
  // as with the binder, the first object of a name counts and a missing one is an error, named
  // after the cell's template.
  sd = xd = zd = yd = zsd = ysd = zxd = yxd = bj = nullptr;
  zk = nullptr;
  fk = nullptr;
  go->for_each_descendant([this](eng::GameObject& o) {
    // Views compare lengths first, so most names are turned down without reading them.
    const std::string_view n = o.name();
    eng::Transform* t = &o.transform();
    if (n == "shang"sv)
      eng::keep_first(sd, t);
    else if (n == "xia"sv)
      eng::keep_first(xd, t);
    else if (n == "zuo"sv)
      eng::keep_first(zd, t);
    else if (n == "you"sv)
      eng::keep_first(yd, t);
    else if (n == "zuoshang"sv)
      eng::keep_first(zsd, t);
    else if (n == "youshang"sv)
      eng::keep_first(ysd, t);
    else if (n == "zuoxia"sv)
      eng::keep_first(zxd, t);
    else if (n == "youxia"sv)
      eng::keep_first(yxd, t);
    else if (n == "bj"sv)
      eng::keep_first(bj, t);
    else if (n == "zk"sv)
      eng::keep_first(zk, &o);
    else if (n == "fk"sv)
      eng::keep_first(fk, o.get_component<fkkz>());
  });
  require(sd, "shang");
  require(xd, "xia");
  require(zd, "zuo");
  require(yd, "you");
  require(zsd, "zuoshang");
  require(ysd, "youshang");
  require(zxd, "zuoxia");
  require(yxd, "youxia");
  require(bj, "bj");
  require(zk, "zk");
  require(fk, "fk");
}

void fkgzkz::show_view(bool on) {
  if (fk) fk->game_object().set_active(on);
}

void fkgzkz::show_cover(bool on) {
  if (zk) zk->set_active(on);
}

void fkgzkz::fksc() {
  lx = 1;
  zt = 0;
  show_cover(false);
  show_view(true);
}

void fkgzkz::zksc() {
  lx = -1;
  zt = 0;
  show_cover(true);
}

void fkgzkz::zkxl() {
  lx = -1;
  zt = 1;
  show_cover(true);
}

void fkgzkz::fkfs() {
  lx = 1;
  zt = 1;
  xfs = true;
  show_view(true);
}

void fkgzkz::fkhc() {
  lx = 1;
  zt = 2;
  xhc = true;
  show_view(true);
  bl = kTqBl;
  if (bj) bj->set_local_scale(bl);
}

void fkgzkz::syhcq() {
  lx = 1;
  zt = 1;
  fssd = kHcFssd;
  show_view(false);
  show_cover(false);
  // The shot's glow is a child of the cell, so it travels with it.
  if (eng::GameObject* tx = instantiate("hctx", *go)) tx->transform().set_position(mtr->position());
}

eng::Vec2 fkgzkz::at(const eng::Transform& d) const {
  // The world place of a probe point, computed from the cell as the point's own transform would
  // (so the point's transform is never brought up to date: moving the board then stops at it).
  if (d.parent() != mtr) return d.position();
  return mtr->position() + mtr->lossy_scale() * d.local_position();
}

fkgzkz* fkgzkz::pzfk(const eng::Transform* d) const {
  if (!d || !go) return nullptr;
  static const std::uint32_t kFkMask = eng::Layers::mask("fk");
  eng::Collider2D* c = go->scene().physics().overlap_point(at(*d), kFkMask);
  if (!c || &c->game_object() == go) return nullptr;
  return c->game_object().get_component<fkgzkz>();
}

fkgzkz::Found fkgzkz::probe(std::initializer_list<eng::Transform*> points, Keep keep, fkgzkz* const* first) const {
  Found out;
  if (points.size() > out.at.size()) throw std::logic_error("fkgzkz::probe: more points than a cell has");
  for (eng::Transform* p : points) {
    fkgzkz* c = first ? *first : pzfk(p);
    first = nullptr;
    if (c && keep(*c)) out.at[out.n++] = c;
  }
  return out;
}

bool fkgzkz::gone() const {
  return !go || go->destroyed();
}

}  // namespace game
