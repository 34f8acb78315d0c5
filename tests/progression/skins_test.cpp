// The block-skin and theme-skin screens on the shipped scene: buying with coins, choosing (saved at
// once), the order and places of the cells, the chosen mark, the previews, and that what is chosen
// is what a new game shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/fkkz.h"
#include "board/yxjmkz.h"
#include "progression/fkpfgzkz.h"
#include "progression/fkpfjmkz.h"
#include "progression/ztpfjmkz.h"
#include "screens/syjmkz.h"
#include "tests/screens/menu_scene.h"
#include "tests/screens/recording_audio.h"

namespace game::test {
namespace {

// One of the two families of skins, as the player reaches it.
struct Family {
  const char* menu_button;  // the menu's button opening the screen
  const char* screen;
  const char* cell;    // cell name before the skin index
  const char* select;  // the select button inside a cell
  int cells;
  // Pointers to members, not to data: they are applied to jd at the time of use, so they stay
  // right when a test puts another record in place.
  std::vector<PF> JD::*list;
  int JD::*chosen;
};
const Family kBlocks{"fkpfkg", "fkpfjm", "fkpfgz", "xzkg", 10, &JD::fkpflb, &JD::fkpfbh};
const Family kThemes{"ztpfkg", "ztpfjm", "ztpfgz", "zttp", 21, &JD::ztpflb, &JD::ztpfbh};
const Family kFamilies[] = {kBlocks, kThemes};

// Runs the same checks over both skin screens through a Family, which names the buttons and points
// at the record's list and chosen index. A skin is owned when its zt is 1. own changes just the
// record, so it is called before open, which brings the cells in line with it. buy and select
// return whether the button took the press; the outcome is read from the record, the marks and the
// order of the cells.
class SkinsTest : public VeteranMenuTest {
 protected:
  // Closes what is open and brings the menu back first, so a test can go from one skin screen to
  // the other without pressing its close button.
  void open(const Family& f) {
    xt::uigb();
    xt::zjmxs();
    ASSERT_TRUE(press_in("zjm", f.menu_button));
  }
  std::string cell(const Family& f, int b) { return f.cell + std::to_string(b); }
  bool buy(const Family& f, int b) { return press_in(f.screen, cell(f, b) + "/sdkg"); }
  bool select(const Family& f, int b) { return press_in(f.screen, cell(f, b) + "/" + f.select); }
  void own(const Family& f, int b) { (jd->*f.list)[static_cast<std::size_t>(b)].zt = 1; }
  bool owned(const Family& f, int b) { return (jd->*f.list)[static_cast<std::size_t>(b)].zt == 1; }
  // The cells' names in sibling order, which is the order they show in.
  std::vector<std::string> order(const Family& f) {
    std::vector<std::string> out;
    for (const auto& c : in(f.screen, "gzbj").children()) out.push_back(c->name());
    return out;
  }
  std::vector<std::string> names(const Family& f, const std::vector<int>& skins) {
    std::vector<std::string> out;
    for (int b : skins) out.push_back(cell(f, b));
    return out;
  }
  // The skins whose cell shows the chosen mark.
  std::vector<int> marked(const Family& f) {
    // A list and not a single index, so a missing mark or a second one fails the comparison too.
    std::vector<int> out;
    for (int b = 0; b < f.cells; ++b)
      if (shown_in(f.screen, cell(f, b) + "/xz")) out.push_back(b);
    return out;
  }
  eng::Vec2 place_of(const Family& f, int b) { return in(f.screen, cell(f, b)).transform().local_position(); }

  RecordingAudio audio;
};

TEST_F(SkinsTest, TheExactPriceBuysASkinAndOneCoinLessBuysNothing) {
  struct Case {
    std::int64_t coins;
    bool bought;
    std::int64_t left;
  };
  // The price is 8192: the exact sum leaves 0, 8191 is refused and kept, and 20000 leaves 11808.
  const Case cases[] = {{8192, true, 0}, {8191, false, 8191}, {20000, true, 20000 - 8192}};
  for (const Family& f : kFamilies)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.screen) + " with " + std::to_string(c.coins));
      (jd->*f.list)[4].zt = 0;
      // A bought skin stays owned and chosen, so both are put back before the next sum is tried.
      jd->*f.chosen = 0;
      jd->jb = c.coins;
      open(f);
      const int unlocks = audio.of(xt::syjm->txsy).starts;
      // The press lands even with too few coins; the checks below tell whether it bought.
      ASSERT_TRUE(buy(f, 4));
      EXPECT_EQ(owned(f, 4), c.bought);
      // A purchase also chooses the new skin, while a refused one leaves skin 0 chosen.
      EXPECT_EQ(jd->*f.chosen, c.bought ? 4 : 0);
      EXPECT_EQ(jd->jb, c.left);
      EXPECT_EQ(text_in("jbxxjm", "jbwz"), std::to_string(c.left));  // the coin bar refreshed with it
      EXPECT_EQ(audio.of(xt::syjm->txsy).starts, unlocks + (c.bought ? 1 : 0));
      if (c.bought) {
        EXPECT_EQ(audio.of(xt::syjm->txsy).clip, yxsj::uiyx.at("Unlock"));
        // Nothing in this test asks for a save after the press, so the purchase must have written
        // the file itself.
        EXPECT_EQ(saved()->jb, c.left);
        EXPECT_EQ(order(f).front(), cell(f, 4));  // the new skin's cell comes first
        EXPECT_EQ(marked(f), std::vector<int>{4});
        EXPECT_FALSE(shown_in(f.screen, cell(f, 4) + "/sdkg"));
      }
    }
}

TEST_F(SkinsTest, AnOwnedSkinIsNotBoughtAgain) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.screen);
    own(f, 2);
    jd->jb = 50000;
    open(f);
    EXPECT_FALSE(shown_in(f.screen, cell(f, 2) + "/sdkg"));
    in(f.screen, cell(f, 2)).get_component<pfgzkz>()->gmpf();  // even reached past the hidden button
    EXPECT_EQ(jd->jb, 50000);
    EXPECT_EQ(jd->*f.chosen, 0);
  }
}

TEST_F(SkinsTest, OwnedCellsComeFirstFromTheHighestThenLockedOnesInOrder) {
  // Skin 0 is owned from the start, so two cells lead, 3 before 0, and the locked ones follow
  // upwards from 1.
  own(kBlocks, 3);
  open(kBlocks);
  EXPECT_EQ(order(kBlocks), names(kBlocks, {3, 0, 1, 2, 4, 5, 6, 7, 8, 9}));

  own(kThemes, 5);
  own(kThemes, 20);
  open(kThemes);
  EXPECT_EQ(order(kThemes), names(kThemes, {20, 5, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(SkinsTest, CellsStandWhereTheirOrderPutsThem) {
  own(kBlocks, 3);
  open(kBlocks);
  // Two to a row from the grid's top edge (the grid is 2300 high): 3 and 0, then 1 and 2.
  EXPECT_EQ(place_of(kBlocks, 3), (eng::Vec2{-230, 920}));
  // Half of 2300 is 1150 and the rows are 460 apart, so the first row's centre is at 1150 - 230 =
  // 920.
  EXPECT_EQ(place_of(kBlocks, 0), (eng::Vec2{230, 920}));
  EXPECT_EQ(place_of(kBlocks, 1), (eng::Vec2{-230, 460}));
  // Skin 9 is tenth in the order: fifth row, right column, at 920 - 4 * 460 = -920.
  EXPECT_EQ(place_of(kBlocks, 9), (eng::Vec2{230, -920}));

  own(kThemes, 7);
  open(kThemes);
  // One row from the strip's left edge (21 × 390 wide): 7, 0, 1 …
  EXPECT_EQ(place_of(kThemes, 7), (eng::Vec2{-3900, 0}));
  // Half of 21 * 390 is 4095, and half a cell less gives -3900 for the first place. Theme 0, owned
  // from the start, is second and stands 390 further; the last place is -3900 + 20 * 390 = 3900.
  EXPECT_EQ(place_of(kThemes, 0), (eng::Vec2{-3510, 0}));
  EXPECT_EQ(place_of(kThemes, 20), (eng::Vec2{3900, 0}));
}

TEST_F(SkinsTest, CellsAreBuiltOnceAndTheContentSizedForThem) {
  struct Case {
    const Family& f;
    eng::Vec2 size;
  };
  // Ten blocks, two to a row, make five rows of 460, so 2300 high; the themes make a single row of
  // 21 cells, 8190 wide.
  const Case cases[] = {{kBlocks, {0, 2300}}, {kThemes, {21 * 390, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f.screen);
    open(c.f);
    eng::GameObject& gzbj = in(c.f.screen, "gzbj");
    EXPECT_EQ(gzbj.transform().size(), c.size);
    ASSERT_EQ(gzbj.transform().child_count(), c.f.cells);
    // A rebuilt cell would have the same name, so the serial number is what shows that the object
    // is still the same one.
    const std::uint64_t first = in(c.f.screen, cell(c.f, 0)).serial();
    ASSERT_TRUE(press_in(c.f.screen, "gb"));
    open(c.f);
    EXPECT_EQ(gzbj.transform().child_count(), c.f.cells);
    EXPECT_EQ(in(c.f.screen, cell(c.f, 0)).serial(), first);
  }
}

TEST_F(SkinsTest, ChoosingAnOwnedSkinSavesAtOnceAndALockedOneChangesNothing) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.screen);
    own(f, 6);
    // Enough coins for several skins, so if the select button of a locked cell bought it, the
    // lower sum would show.
    jd->jb = 50000;
    open(f);
    ASSERT_TRUE(select(f, 8));  // locked
    EXPECT_EQ(jd->*f.chosen, 0);
    EXPECT_FALSE(owned(f, 8));
    EXPECT_EQ(jd->jb, 50000);
    EXPECT_EQ(marked(f), std::vector<int>{0});

    ASSERT_TRUE(select(f, 6));
    EXPECT_EQ(jd->*f.chosen, 6);
    // Read from the file straight after the press, with no save asked for in between.
    EXPECT_EQ(saved().value().*f.chosen, 6);
    EXPECT_EQ(marked(f), std::vector<int>{6});
  }
}

TEST_F(SkinsTest, LockedCellsShowTheirPriceAndOwnedOnesTheirSelectButton) {
  own(kBlocks, 1);
  open(kBlocks);
  for (int b = 0; b < kBlocks.cells; ++b) {
    SCOPED_TRACE(b);
    // Skin 0 is owned from the start and skin 1 by the call above, which leaves 2 to 9 locked.
    const bool locked = b > 1;
    EXPECT_EQ(shown_in("fkpfjm", cell(kBlocks, b) + "/sdkg"), locked);
    if (locked) {
      EXPECT_EQ(text_in("fkpfjm", cell(kBlocks, b) + "/jgwz"), "8192");
    }
  }
}

TEST_F(SkinsTest, EachBlockCellShows2048InItsOwnSkinAndColours) {
  open(kBlocks);
  for (int b = 0; b < kBlocks.cells; ++b) {
    SCOPED_TRACE(b);
    const fkkz* v = in("fkpfjm", cell(kBlocks, b) + "/fk").get_component<fkkz>();
    // Ends the test if the cell has no preview block, before the pointer is followed.
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->fswz->text, "2048");
    EXPECT_EQ(v->pftp->sprite, yxsj::fkpf.at(static_cast<std::size_t>(b)));
    // The expected colour comes from an FK built here with the same index in its first two
    // arguments, so the test holds no colour values of its own.
    EXPECT_EQ(v->fktp->color, FK(b, b, 0, 0).fkys);
  }
}

TEST_F(SkinsTest, TheThemeScreenShowsTheChosenThemeAndEachCellItsOwn) {
  own(kThemes, 9);
  open(kThemes);
  // Owning theme 9 does not choose it: the screen's own picture shows theme 0 until the select
  // press below.
  EXPECT_EQ(xt::ztpfjm->zttp->sprite, yxsj::ztpf.at(0));
  for (int b = 0; b < kThemes.cells; ++b)
    EXPECT_EQ(in("ztpfjm", cell(kThemes, b) + "/pftp").get_component<eng::Image>()->sprite,
              yxsj::ztpf.at(static_cast<std::size_t>(b)));
  ASSERT_TRUE(select(kThemes, 9));
  EXPECT_EQ(xt::ztpfjm->zttp->sprite, yxsj::ztpf.at(9));
}

TEST_F(SkinsTest, CellsFollowAReplacedRecord) {
  open(kBlocks);
  auto fresh = std::make_unique<JD>();
  fresh->fkpflb[7].zt = 1;
  fresh->fkpfbh = 7;
  // Exactly one skin's price, so the purchase below must leave 0.
  fresh->jb = 8192;
  yxsj::jd = std::move(fresh);  // the old record, which the cells once read, is gone
  // The fixture's jd is a plain pointer and does not follow the move above, so it is fetched again
  // before its next use.
  jd = yxsj::jd.get();
  xt::sjgx();
  EXPECT_EQ(order(kBlocks).front(), cell(kBlocks, 7));
  EXPECT_EQ(marked(kBlocks), std::vector<int>{7});
  ASSERT_TRUE(buy(kBlocks, 2));
  EXPECT_TRUE(owned(kBlocks, 2));
  EXPECT_EQ(jd->jb, 0);
}

TEST_F(SkinsTest, SkinsMissingFromADamagedRecordAreLeftOut) {
  // Keeps entries 0 to 3 and drops the other six, while the screen still has ten cells.
  jd->fkpflb.resize(4);
  jd->jb = 50000;
  open(kBlocks);
  for (int b = 0; b < kBlocks.cells; ++b) EXPECT_EQ(shown_in("fkpfjm", cell(kBlocks, b)), b < 4) << b;
  // The cells without a skin are hidden but keep their places at the end, behind the owned skin 0
  // and the locked 1 to 3.
  EXPECT_EQ(order(kBlocks), names(kBlocks, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Called directly because the cell is hidden. Index 6 lies past the shortened list, so the
  // purchase has to stop before it pays.
  in("fkpfjm", cell(kBlocks, 6)).get_component<pfgzkz>()->gmpf();
  EXPECT_EQ(jd->jb, 50000);
}

TEST_F(SkinsTest, ANewGameShowsTheChosenBlockSkinAndTheme) {
  own(kBlocks, 3);
  own(kThemes, 5);
  open(kBlocks);
  ASSERT_TRUE(select(kBlocks, 3));
  open(kThemes);
  ASSERT_TRUE(select(kThemes, 5));
  xt::uigb();
  xt::zlgk = 0;
  xt::jzjs();
  frames(2);
  ASSERT_TRUE(shown("yxjm"));
  EXPECT_EQ(xt::yxjm->zttp->sprite, yxsj::ztpf.at(5));
  for (const fkkz* v : {xt::yxjm->fk0, xt::yxjm->fk1}) {
    // Both pointers are followed below, so a missing block or missing block data ends the test
    // here.
    ASSERT_TRUE(v && v->gzfk);
    // The block's data and its picture are checked apart, so a block that holds skin 3 but draws
    // another still fails.
    EXPECT_EQ(v->gzfk->pfbh, 3);
    EXPECT_EQ(v->pftp->sprite, yxsj::fkpf.at(3));
  }
}

}  // namespace
}  // namespace game::test
