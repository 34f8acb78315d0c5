// The message dialog opened through xt::tsxs: line count and card height, the icon, the layout
// that grows with the card, confirm and cancel, stacking, and the callback slot it calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wtq.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/widgets.h"
#include "screens/qrjmkz.h"
#include "tests/screens/dialog_overlay_fixture.h"

namespace game {
namespace {

class DialogTest : public test::OverlayTest {
 protected:
  qrjmkz& open(const std::string& wz, bool pb = false, wtq ss = {}, const std::string& p = "", bool fz = false) {
    xt::tsxs(wz, pb, std::move(ss), p, fz);
    qrjmkz* d = top<qrjmkz>();
    EXPECT_NE(d, nullptr);
    return *d;
  }
  static void press(qrjmkz& d, const char* button) {
    d.game_object().find_descendant(button)->get_component<eng::Button>()->click();
  }
};

struct LinesCase {
  const char* wz;
  bool pb;
  int n;
};

class DialogLinesTest : public DialogTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(DialogLinesTest, CardHeightFollowsTheLineCountWithAndWithoutAnIcon) {
  const LinesCase& c = GetParam();
  EXPECT_EQ(qrjmkz::hs(c.wz, c.pb), c.n);
  for (const char* icon : {"", "jb"}) {
    qrjmkz& d = open(c.wz, c.pb, {}, icon);
    const float h = static_cast<float>(c.n) * 85 + 240 + (*icon ? 150 : 0);
    EXPECT_EQ(d.gd, h) << icon;
    EXPECT_EQ(d.bjtr->size(), (eng::Vec2{d.kd, h})) << icon;
    EXPECT_EQ(d.kd, 860);           // the template's width, kept
    EXPECT_EQ(d.tswz->text, c.wz);  // shown as given, never cut
    EXPECT_EQ(d.tswz->wrap, c.pb);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DialogLinesTest,
    ::testing::Values(LinesCase{"金币不足", false, 1},
                      LinesCase{"第一行\n第二行\n第三行", false, 3},  // 3 × 85 + 240 = 495
                      LinesCase{"确定要删除存档吗？\n删除后无法恢复，\n请慎重", false, 3},
                      LinesCase{"这段话不会自动换行，只按换行符数行，不管它有多长多长多长", false, 1},
                      LinesCase{"一二三四五六七八九十", true, 1},            // 10: one piece
                      LinesCase{"一二三四五六七八九十一", true, 1},          // 11: no full piece, the rest
                      LinesCase{"一二三四五六七八九十一二三四五", true, 2},  // 15: a piece and an empty rest
                      LinesCase{"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一", true, 3},  // 31
                      LinesCase{"一二三四五\n六七八九十", true, 2},            // 11 units and one newline
                      LinesCase{"一二三四五六七\n八九十一二三四五", true, 3},  // 16 units, 2 pieces + 1
                      LinesCase{"abcdefghijklmno", true, 2},                   // units, not bytes
                      LinesCase{"😀😀😀😀😀", true, 1},                             // 10 units
                      LinesCase{"😀😀😀😀😀😀😀😀", true, 2}));                        // 16 units

TEST_F(DialogTest, TheIconIsMadeUnderItsAnchor) {
  qrjmkz& d = open("恭喜获得!\n金币:500", false, {}, "jb");
  ASSERT_EQ(d.jpbj->child_count(), 1);
  const eng::Transform& icon = d.jpbj->child(0);
  EXPECT_EQ(icon.name(), "jb");
  EXPECT_EQ(icon.local_position(), (eng::Vec2{0, 0}));
  EXPECT_EQ(icon.local_scale(), (eng::Vec2{1, 1}));
  EXPECT_EQ(d.gd, 2 * 85 + 240 + 150);
}

TEST_F(DialogTest, BindingEmptiesBothTextsAndTheCountdownStaysEmpty) {
  qrjmkz& d = open("提示");
  ASSERT_NE(d.djswz, nullptr);
  EXPECT_EQ(d.djswz->text, "");
  EXPECT_EQ(d.mtr, &d.transform());
  EXPECT_EQ(d.mtr->local_position(), (eng::Vec2{0, 0}));
}

// The card grows around its content: the text, the icon and the buttons stay inside it and
// apart, whatever the line count.
TEST_F(DialogTest, LayoutKeepsTextIconAndButtonsInsideTheCardAndApart) {
  for (int lines : {1, 3, 7})
    for (bool icon : {false, true})
      for (bool cancel : {false, true}) {
        std::string wz = "第1行";
        for (int i = 2; i <= lines; ++i) wz += "\n第" + std::to_string(i) + "行";
        qrjmkz& d = open(wz, false, {}, icon ? "hp" : "", cancel);
        const eng::Rect card = d.bjtr->world_rect();
        const eng::Rect text = d.tswz->transform().world_rect();
        const eng::Transform& ok = d.game_object().find_descendant("qdkg")->transform();
        const eng::Rect okr = ok.world_rect();
        SCOPED_TRACE(std::to_string(lines) + (icon ? " icon" : "") + (cancel ? " cancel" : ""));
        EXPECT_EQ(text.h, lines * 85.0f);
        EXPECT_GE(text.y, okr.y + okr.h);             // text above the buttons
        EXPECT_LE(text.y + text.h, card.y + card.h);  // and below the card's top
        EXPECT_GE(okr.y, card.y);                     // buttons inside the card
        if (icon) {
          const eng::Rect ir = d.jpbj->child(0).world_rect();
          EXPECT_GE(ir.y, text.y + text.h);         // icon above the text
          EXPECT_LE(ir.y + ir.h, card.y + card.h);  // inside the card
        }
        EXPECT_EQ(d.gbkg->active_self(), cancel);
        if (cancel) {
          const eng::Rect gbr = d.gbkg->transform().world_rect();
          EXPECT_EQ(gbr.y, okr.y);
          EXPECT_GE(gbr.x, okr.x + okr.w);  // side by side, not overlapping
        } else {
          EXPECT_EQ(ok.position().x, d.bjtr->position().x);  // alone: centred
        }
        d.gb();
      }
}

TEST_F(DialogTest, ConfirmRunsTheCallbackBeforeTheDialogIsDestroyed) {
  eng::GameObject* shown = nullptr;
  bool alive_in_callback = false;
  int calls = 0;
  qrjmkz& d = open(
      "确定吗？", false,
      [&] {
        ++calls;
        alive_in_callback = !shown->destroyed() && overlays() == 1;
      },
      "", true);
  shown = &d.game_object();
  press(d, "qdkg");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(alive_in_callback);
  EXPECT_TRUE(shown->destroyed());
  EXPECT_EQ(overlays(), 0);
  d.qd();  // a second confirm of the same dialog does nothing
  EXPECT_EQ(calls, 1);
}

TEST_F(DialogTest, CancelClosesWithoutTheCallback) {
  int calls = 0;
  qrjmkz& d = open(
      "确定要删除存档吗？\n删除后无法恢复，\n请慎重", false, [&] { ++calls; }, "", true);
  press(d, "gb");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(overlays(), 0);
}

TEST_F(DialogTest, ADialogWithoutCallbackClosesOnConfirm) {
  open("体力已满");
  press(*top<qrjmkz>(), "qdkg");
  EXPECT_EQ(overlays(), 0);
  frames(2);
}

TEST_F(DialogTest, StackedDialogsEachRunTheirOwnCallbackInTheOrderConfirmed) {
  std::vector<int> order;
  qrjmkz& first = open("一", false, [&] { order.push_back(1); });
  qrjmkz& second = open("二", false, [&] { order.push_back(2); });
  EXPECT_EQ(first.transform().sibling_index(), 0);
  EXPECT_EQ(second.transform().sibling_index(), 1);  // the later one is drawn above
  press(second, "qdkg");
  press(first, "qdkg");
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(DialogTest, ACallbackMayOpenTheNextDialog) {
  open("第一个", false, [] { xt::tsxs("第二个", false, {}, "", false); });
  press(*top<qrjmkz>(), "qdkg");
  ASSERT_EQ(overlays(), 1);
  EXPECT_EQ(top<qrjmkz>()->tswz->text, "第二个");
}

TEST_F(DialogTest, NoTemplateOrNoUiRootOpensNothing) {
  yxsj::yzwt.erase("qrjm");
  xt::tsxs("看不见", false, {}, "", false);
  EXPECT_EQ(overlays(), 0);
  yxsj::jzzy();
  xt::uihb = nullptr;
  xt::tsxs("看不见", false, {}, "", false);
  EXPECT_EQ(overlays(), 0);
}

TEST(DialogCallbackSlot, CallsEveryCallbackInTheOrderAdded) {
  std::vector<int> got;
  wtq slot;
  EXPECT_FALSE(slot);
  slot();  // an empty slot calls nothing
  slot.add([&] { got.push_back(1); });
  slot += wtq([&] { got.push_back(2); });
  slot.add({});  // an empty function adds nothing
  slot += wtq{};
  EXPECT_TRUE(slot);
  slot();
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace game
