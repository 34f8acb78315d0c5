// Block cells are reused: a removed cell is parked and the next cell made takes it. It must leave
// at once as a destroyed one did, come back as a cell built from the template would, be a new
// object to every handle, and keep the board's order rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/physics2d.h"
#include "engine/scene_loader.h"
#include "engine/widgets.h"
#include "tests/board/cell_fixture.h"
#include "tests/board/play_fixture.h"

namespace game::test {
namespace {

constexpr const char* kShelf = "fkgz";  // the shelf the cells wait on, named after their template

// Everything a player or a probe could tell about a cell: each object below it (by path) with its
// active flag and, where it is shown, its place and scale and what its pictures and texts show.
// What lies under a hidden object is left out: nothing shows it again before the view is given a
// record, which sets all of it.
std::vector<std::string> describe(fkgzkz& c) {
  std::vector<std::string> out;
  auto add = [&](eng::GameObject& o, const std::string& path) {
    if (o.parent() && !o.parent()->active_in_hierarchy()) return;
    const eng::Transform& t = o.transform();
    char line[256];
    std::snprintf(line, sizeof line, "%s active=%d", path.c_str(), o.active_self());
    std::string s = line;
    if (!o.active_in_hierarchy()) {
      out.push_back(s);
      return;
    }
    std::snprintf(line, sizeof line, " pos=%g,%g scale=%g,%g", t.local_position().x, t.local_position().y,
                  t.local_scale().x, t.local_scale().y);
    s += line;
    for (const auto& comp : o.components()) {
      if (const auto* text = dynamic_cast<const eng::Text*>(comp.get())) s += " text=" + text->text;
      if (const auto* image = dynamic_cast<const eng::Image*>(comp.get())) {
        std::snprintf(line, sizeof line, " sprite=%p colour=%g,%g,%g,%g", static_cast<const void*>(image->sprite),
                      image->color.r, image->color.g, image->color.b, image->color.a);
        s += line;
      }
    }
    out.push_back(s);
  };
  auto walk = [&](auto& self, eng::GameObject& o, const std::string& path) -> void {
    add(o, path);
    for (auto& ch : o.children()) self(self, *ch, path + "/" + ch->name());
  };
  walk(walk, c.game_object(), c.game_object().name());
  char state[128];
  std::snprintf(state, sizeof state, "lx=%d zt=%d xhc=%d xfs=%d bl=%g fssd=%g", c.lx, c.zt, c.xhc, c.xfs, c.bl, c.fssd);
  out.push_back(state);
  return out;
}

using CellPool = CellTest;

TEST_F(CellPool, RemovedCellLeavesAtOnceAndComesBackAsANewObject) {
  fkgzkz& probe = block(0, 1, 8);  // its "shang" point lies on the cell above
  fkgzkz& old = block(0, 2, 2);
  const eng::Handle old_object = eng::handle(&old.game_object());
  const auto old_cell = eng::handle(&old);
  ASSERT_EQ(probe.pzfk(probe.sd), &old);
  old.xh();
  // Gone as a destroyed cell is: off the board, out of the probes, its handles null.
  EXPECT_TRUE(old.game_object().destroyed());
  EXPECT_EQ(cells().size(), 1u);
  EXPECT_EQ(probe.pzfk(probe.sd), nullptr);
  EXPECT_FALSE(old_object);
  EXPECT_FALSE(old_cell);
  EXPECT_EQ(scene_->parked(kShelf), 1u);
  // The next cell made is that object again, and a stranger to the handles of its first life.
  fkgzkz& next = block(0, 2, 4);
  EXPECT_EQ(&next, &old);
  EXPECT_EQ(scene_->parked(kShelf), 0u);
  EXPECT_FALSE(old_object);
  EXPECT_FALSE(old_cell);
  const eng::Handle next_object = eng::handle(&next.game_object());
  EXPECT_TRUE(next_object);
  EXPECT_NE(next_object, old_object);
  EXPECT_TRUE(eng::handle(&next));
  EXPECT_EQ(probe.pzfk(probe.sd), &next);
}

TEST_F(CellPool, ReusedCellIsWhatTheTemplateBuilds) {
  // A life that changes all it can: a marked bomb, counted down, doubled, popping, with the glow
  // of a merge-prop shot, removed halfway through its pop.
  fkgzkz& life = launch(lattice(2, 0), 64, 6);
  life.fk->gzfk->zddjs = 12.4f;
  life.fk->update();
  life.fsjb();
  life.syhcq();
  life.update();
  ASSERT_NE(life.game_object().find_child("hctx"), nullptr);
  ASSERT_GT(life.bl, 1.0f);
  life.xh();
  frames(1);

  struct Case {
    const char* what;
    FKp record;
    void (fkgzkz::*entry)();
  } cases[] = {
      {"grey brick", nullptr, &fkgzkz::zksc},      {"falling grey", nullptr, &fkgzkz::zkxl},
      {"numbered", rec(16), &fkgzkz::fksc},        {"bomb", rec(32, 6), &fkgzkz::fksc},
      {"locked launch", rec(8, 3), &fkgzkz::fkfs}, {"merge result", rec(128, 1), &fkgzkz::fkhc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reused cell (the one parked) against one built now from the template.
    ASSERT_EQ(scene_->parked(kShelf), 1u);
    fkgzkz& reused = *fkgzkz::make(*board_, lattice(1, 3));
    EXPECT_EQ(&reused, &life);
    eng::GameObject& o = eng::SceneLoader::instantiate(*scene_, *yxsj::yzwt.at("fkgz"), board_);
    o.transform().set_position(lattice(1, 3));
    fkgzkz& built = *o.get_component<fkgzkz>();
    for (fkgzkz* cell : {&reused, &built}) {
      cell->csh(c.record ? std::make_shared<FK>(*c.record) : nullptr);
      (cell->*c.entry)();
    }
    EXPECT_EQ(describe(reused), describe(built));
    // The board lists them in the order they were made, as it would two new cells.
    const auto all = cells();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &reused);
    EXPECT_EQ(all[1], &built);
    scene_->destroy(built.game_object());
    reused.xh();
    frames(1);
  }
}

TEST_F(CellPool, CellsRemovedInAFrameAreNotMadeAgainInThatFrame) {
  // A merge: the checker, its equal neighbour and the brick above go, and a result is made in the
  // same frame. It is a new cell, not one of those three.
  brick(2, 3);
  fkgzkz& checker = block(2, 2, 2);
  fkgzkz& absorbed = block(2, 1, 2);
  const std::set<const eng::GameObject*> removed = {&checker.game_object(), &absorbed.game_object(),
                                                    &at(2, 3)->game_object()};
  ASSERT_EQ(scene_->parked(kShelf), 0u);
  frames(1);
  const auto all = cells();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(fs(all[0]), 4);
  EXPECT_FALSE(removed.count(&all[0]->game_object()));
  // From the next frame on they serve again.
  EXPECT_EQ(scene_->parked(kShelf), 3u);
  fkgzkz& next = block(0, 0, 2);
  EXPECT_TRUE(removed.count(&next.game_object()));
}

TEST_F(CellPool, AReusedCellIsFoundAfterTheCellsMadeBeforeIt) {
  // Among overlapping cells the one made first is found first: a reused cell counts as made now,
  // though its object was made before the others.
  fkgzkz& first = block(0, 4, 2);
  fkgzkz& below = block(0, 3, 8);
  fkgzkz& older = block(1, 2, 4);
  first.xh();
  fkgzkz& reused = block(1, 2, 16);  // exactly over the older one
  ASSERT_EQ(&reused, &first);
  fkgzkz& looking = block(1, 1, 32);
  EXPECT_EQ(looking.pzfk(looking.sd), &older);
  const auto all = cells();
  EXPECT_EQ(all, (std::vector<fkgzkz*>{&below, &older, &reused, &looking}));
}

TEST_F(CellPool, TheShelfKeepsAFullBoardAndNoMore) {
  std::vector<fkgzkz*> many;
  for (std::size_t i = 0; i < fkgzkz::kShelfSize + 5; ++i)
    many.push_back(&brick(static_cast<int>(i % 5), static_cast<int>(i / 5)));
  for (fkgzkz* c : many) c->xh();
  EXPECT_EQ(scene_->parked(kShelf), fkgzkz::kShelfSize);
  EXPECT_TRUE(cells().empty());
  EXPECT_EQ(scene_->physics().size(), 0u);
}

using BoardReuse = PlayTest;

// A new game's board is built from the cells of the last one, and lists exactly as a board built
// afresh: same cells, same order, same places and states.
TEST_F(BoardReuse, ASecondGameListsItsBoardAsTheFirst) {
  start(3);
  auto listing = [this] {
    std::vector<std::string> out;
    for (fkgzkz* c : cells()) {
      const eng::Vec2 p = c->transform().position();
      char line[160];
      std::snprintf(line, sizeof line, "%s %g,%g lx=%d zt=%d fs=%d", c->game_object().name().c_str(), p.x, p.y, c->lx,
                    c->zt, fs(c));
      out.push_back(line);
    }
    return out;
  };
  const auto first = listing();
  ASSERT_FALSE(first.empty());
  std::vector<eng::Handle> first_cells;
  std::set<const eng::GameObject*> first_objects;
  for (fkgzkz* c : cells()) {
    first_cells.push_back(eng::handle(&c->game_object()));
    first_objects.insert(&c->game_object());
  }
  yx().yxzb();
  EXPECT_EQ(listing(), first);
  int reused = 0;
  for (fkgzkz* c : cells()) reused += first_objects.count(&c->game_object());
  EXPECT_EQ(reused, static_cast<int>(first.size()));
  for (const eng::Handle& h : first_cells) EXPECT_FALSE(h);
}

}  // namespace
}  // namespace game::test
