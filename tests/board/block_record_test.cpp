// FK: numbers from ranks, the number switch at 100, colours by rank, mark codes, the rank cap.
#include <gtest/gtest.h>

#include "board/fk.h"

namespace game {
namespace {

struct NumberCase {
  int b, f, fs, bh;
};

TEST(BlockRecord, NumberFollowsTheRankUpTo100AndIsKeptAbove) {
  const NumberCase cases[] = {
      {0, 0, 2, 0},         {1, 0, 4, 1},         {12, 0, 8192, 12},      {5, 100, 64, 5},
      {5, 101, 101, 5},     {3, 2048, 2048, 3},   {-3, 0, 2, 0},           // a negative rank is rank 0
      {29, 0, 1 << 30, 29}, {30, 0, 1 << 30, 29}, {1000, 0, 1 << 30, 29},  // capped at 2^30
  };
  for (const NumberCase& c : cases) {
    const FK f(c.b, 7, c.f, 0);
    EXPECT_EQ(f.fs, c.fs) << "b=" << c.b << " f=" << c.f;
    EXPECT_EQ(f.bh, c.bh) << "b=" << c.b;
    EXPECT_EQ(f.pfbh, 7);
    EXPECT_FLOAT_EQ(f.zddjs, 30.0f);
  }
}

TEST(BlockRecord, ColoursRepeatEveryTenRanks) {
  const FK r2(2, 0, 0, 0), r12(12, 0, 0, 0), r1(1, 0, 0, 0), r5(5, 0, 0, 0);
  EXPECT_EQ(r12.fkys, r2.fkys);
  EXPECT_EQ(r12.zzys, r2.zzys);
  EXPECT_EQ(r2.fkys, (eng::Color{1, 0.608f, 0, 1}));
  EXPECT_EQ(r2.zzys, (eng::Color{1, 0.882f, 0, 0.784f}));
  // Ranks 1 and 5 share the block colour, not the second colour.
  EXPECT_EQ(r1.fkys, r5.fkys);
  EXPECT_NE(r1.zzys, r5.zzys);
  for (int b = 0; b < 20; ++b) {
    const FK f(b, 0, 0, 0);
    EXPECT_FLOAT_EQ(f.fkys.a, 1.0f) << b;
    EXPECT_FLOAT_EQ(f.zzys.a, 0.784f) << b;
  }
}

TEST(BlockRecord, MarkCodeSetsAtMostOneFlag) {
  struct Case {
    int dj;
    bool FK::*flag;  // null: no flag
  };
  const Case cases[] = {{0, nullptr}, {1, &FK::zs}, {2, &FK::jb}, {3, &FK::sd},  {4, &FK::bd},
                        {5, &FK::xl}, {6, &FK::zd}, {7, nullptr}, {-1, nullptr}, {100, nullptr}};
  bool FK::*all[] = {&FK::zs, &FK::jb, &FK::sd, &FK::bd, &FK::xl, &FK::zd, &FK::hc};
  for (const Case& c : cases)
    for (bool FK::*m : all) EXPECT_EQ(FK(0, 0, 0, c.dj).*m, m == c.flag) << "code " << c.dj;
}

TEST(BlockRecord, DoublingRaisesRankNumberAndColoursAndStopsAtTheCap) {
  FK f(9, 0, 0, 0);
  ASSERT_TRUE(f.fb());
  EXPECT_EQ(f.bh, 10);
  EXPECT_EQ(f.fs, 2048);
  EXPECT_EQ(f.fkys, FK(0, 0, 0, 0).fkys);

  FK big(29, 0, 0, 0);
  EXPECT_FALSE(big.fb());
  EXPECT_EQ(big.fs, 1 << 30);
  EXPECT_EQ(big.bh, 29);

  FK shown(0, 0, 1 << 30, 0);  // a large number given directly
  EXPECT_FALSE(shown.fb());
  EXPECT_EQ(shown.fs, 1 << 30);
}

}  // namespace
}  // namespace game
