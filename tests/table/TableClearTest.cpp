#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "table/TableClear.h"

namespace {

using tabletest::Table;

struct Expect {
  float scale;
  int sizes[4][2];           // tile width, height by wall side
  double stack0[4][2];       // upper tile of stack 0 by side
  int hand[4][2];            // HandX, HandY by relative seat
  int river[4][2];           // RiverX, RiverY
};

const Expect kFull{1.0f,
                   {{36, 50}, {48, 35}, {30, 36}, {48, 35}},
                   {{809, 476}, {164, 476}, {236, 192}, {748, 192}},
                   {{19, 564}, {153, 192}, {842, 122}, {952, 560}},
                   {{358, 438}, {287, 238}, {635, 238}, {758, 438}}};
const Expect kSmall{0.78125f,
                    {{28, 39}, {38, 27}, {23, 28}, {38, 27}},
                    {{632.03125, 371.875}, {128.125, 371.875}, {184.375, 150}, {584.375, 150}},
                    {{15, 441}, {120, 150}, {658, 95}, {744, 438}},
                    {{280, 342}, {224, 186}, {496, 186}, {592, 342}}};

void PrintTo(const Expect& e, std::ostream* os) { *os << "scale " << e.scale; }

class ClearTableTest : public ::testing::TestWithParam<Expect> {
 protected:
  Table tb{GetParam().scale};
  const Expect& e = GetParam();
  const rt::Image& img(int i) { return tb.m.MJ_Image(i); }
};

TEST_P(ClearTableTest, EveryWallPlaceAndSize) {
  ClearTable(tb.c);
  const double s = e.scale;
  const double layer[4] = {22 * s, 20 * s, 16 * s, 20 * s};
  for (int side = 0; side < 4; ++side) {
    const double w = e.sizes[side][0];
    // Step from one stack to the next along the order in which the wall front passes them.
    const double step[4][2] = {{-w, 0}, {4 * s, -15 * s}, {w, 0}, {4 * s, 15 * s}};
    EXPECT_EQ(tb.c.table.SideTileWidth[side], e.sizes[side][0]);
    EXPECT_EQ(tb.c.table.SideTileHeight[side], e.sizes[side][1]);
    for (int k = 0; k <= 16; ++k) {
      const rt::Image& upper = img(34 * side + 2 * k);
      const rt::Image& lower = img(34 * side + 2 * k + 1);
      SCOPED_TRACE("side " + std::to_string(side) + " stack " + std::to_string(k));
      EXPECT_DOUBLE_EQ(upper.Left, e.stack0[side][0] + k * step[side][0]);
      EXPECT_DOUBLE_EQ(upper.Top, e.stack0[side][1] + k * step[side][1]);
      EXPECT_DOUBLE_EQ(lower.Left, upper.Left);
      EXPECT_DOUBLE_EQ(lower.Top, upper.Top + layer[side]);
      for (const rt::Image* i : {&upper, &lower}) {
        EXPECT_EQ(i->Width, e.sizes[side][0]);
        EXPECT_EQ(i->Height, e.sizes[side][1]);
        EXPECT_FALSE(i->Visible);
      }
    }
  }
}

TEST_P(ClearTableTest, StackingOrderOfTheWall) {
  ClearTable(tb.c);
  std::vector<int> order = tb.tileOrder();  // back to front
  auto at = [&](int i) { return std::find(order.begin(), order.end(), i) - order.begin(); };
  ASSERT_EQ(order.size(), 136u);
  // The two lower tiles of the top side's first stacks lie at the very back.
  EXPECT_EQ(order[0], 71);
  EXPECT_EQ(order[1], 69);
  // The left side lies on top of everything, its nearest stack frontmost: 34 over 35 over 36...
  for (int k = 0; k < 34; ++k) EXPECT_EQ(order[135 - k], 34 + k);
  // Bottom and top sides: every upper tile covers every lower tile of its side.
  for (int side : {0, 2})
    for (int u = 34 * side; u < 34 * side + 34; u += 2)
      for (int l = 34 * side + 1; l < 34 * side + 34; l += 2) EXPECT_GT(at(u), at(l)) << u << " over " << l;
  // Right side: a stack covers the stack before it; within a stack the upper tile is in front.
  for (int k = 0; k <= 16; ++k) {
    EXPECT_GT(at(102 + 2 * k), at(103 + 2 * k));
    if (k == 0) continue;
    const int lower = 103 + 2 * k, upperBefore = 100 + 2 * k;
    EXPECT_GT(at(lower), at(upperBefore)) << "stack " << k;
  }
  // The bottom side's first two upper tiles are lifted over its later ones, the second on top.
  EXPECT_GT(at(2), at(0));
  for (int u = 4; u < 34; u += 2) EXPECT_GT(at(0), at(u));
}

TEST_P(ClearTableTest, AnchorsOfEverySeat) {
  ClearTable(tb.c);
  for (int p = 0; p < 4; ++p) {
    const PlayerRecord& r = tb.c.table.Players[p];
    SCOPED_TRACE("seat " + std::to_string(p));
    EXPECT_EQ(r.HandX, e.hand[p][0]);
    EXPECT_EQ(r.HandY, e.hand[p][1]);
    EXPECT_EQ(r.RiverX, e.river[p][0]);
    EXPECT_EQ(r.RiverY, e.river[p][1]);
    EXPECT_EQ(r.RiverRowX, r.RiverX);
    EXPECT_EQ(r.RiverRowY, r.RiverY);
  }
}

TEST_P(ClearTableTest, ClaimBubblesOfTheOtherSeats) {
  ClearTable(tb.c);
  const double s = e.scale;
  const rt::Image& top = tb.m.Tou(2);
  EXPECT_DOUBLE_EQ(tb.m.Speak(0).Left, 8 * s);
  EXPECT_DOUBLE_EQ(tb.m.Speak(0).Top, 280 * s);
  // The right seat's bubble (120 wide) ends 8 pixels before the table's right edge.
  EXPECT_DOUBLE_EQ(tb.m.Speak(2).Left, (1024 - 8) * s - 120);
  EXPECT_DOUBLE_EQ(tb.m.Speak(2).Top, 280 * s);
  EXPECT_DOUBLE_EQ(tb.m.Speak(1).Left, top.Left + 0.8 * top.Width - 60 * s);
  EXPECT_DOUBLE_EQ(tb.m.Speak(1).Top, top.Top + 0.8 * top.Height + 65 * s);
  if (s == 1.0) {
    EXPECT_DOUBLE_EQ(tb.m.Speak(1).Left, 346);
    EXPECT_DOUBLE_EQ(tb.m.Speak(1).Top, 129.6);
  }
}

TEST_P(ClearTableTest, TwoCallsLeaveTheSameTableAsOne) {
  ClearTable(tb.c);
  std::vector<const rt::Control*> once(tb.m.Pic1.children().begin(), tb.m.Pic1.children().end());
  std::vector<double> lefts;
  for (int i = 0; i < 136; ++i) lefts.push_back(img(i).Left);
  ClearTable(tb.c);
  std::vector<const rt::Control*> twice(tb.m.Pic1.children().begin(), tb.m.Pic1.children().end());
  EXPECT_EQ(once, twice);
  for (int i = 0; i < 136; ++i) EXPECT_EQ(img(i).Left, lefts[static_cast<std::size_t>(i)]);
}

INSTANTIATE_TEST_SUITE_P(BothScales, ClearTableTest, ::testing::Values(kFull, kSmall),
                         [](const auto& info) { return info.param.scale == 1.0f ? "Full" : "Small"; });

// The hand's marks and the side contests are cleared; slot states and images, counters and
// wall pointers are left to the resets and the hand start.
TEST(ClearTableStateTest, HidesTheHandAndClearsItsPerHandState) {
  Table tb;
  Client& c = tb.c;
  MainForm& m = tb.m;
  for (int i = 0; i < 136; ++i) m.MJ_Image(i).Visible = true;
  for (rt::Control* ctl : std::initializer_list<rt::Control*>{&m.Time_Img, &m.Number, &m.ZhiNan, &m.Host, &m.Zhuang,
                                                               &m.Words, &m.imgBeishu, &m.lblDifen, &m.lbwealth,
                                                               &m.Imgwealth})
    ctl->Visible = true;
  for (int i = 0; i <= 6; ++i) m.Operation(i).Visible = true;
  for (int i = 0; i <= 5; ++i) m.Chi(i).Visible = m.Speak(i).Visible = true;
  for (int i = 0; i <= 7; ++i) m.img_ShangTai(i).Visible = true;
  for (int i = 0; i <= 3; ++i) m.imgTing(i).Visible = true;
  m.Bank.Visible = false;
  m.lblDifen.Caption = "8";
  m.lbwealth.Caption = "500";
  PlayerRecord& own = c.table.Players[0];
  own.Slots[18] = {slot::InHand, "3s"_t, 40};
  own.HandCount = 5;
  c.table.WallFront = 44;
  c.table.DubaoSelect = -1;
  c.table.DubaoTiles[0] = 2;
  c.table.DubaoSeats[1] = -1;
  c.table.ShangTaiDone = -1;
  c.settle.LeaveAfterRound = c.settle.AfterRoundMode = -1;
  c.settle.RoundWasDrawn = c.settle.AiPassedWins = 3;
  c.items.ChestDisplayCleared = -1;
  c.table.SpecialKongDeclared = 1;
  c.table.SpecialKongDraws = {2, "E"_t, "S"_t, 0, 0};

  ClearTable(c);

  for (int i = 0; i < 136; ++i) EXPECT_FALSE(m.MJ_Image(i).Visible);
  for (int i = 0; i <= 6; ++i) EXPECT_FALSE(m.Operation(i).Visible);
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(m.Chi(i).Visible);
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(m.Speak(i).Visible);
  EXPECT_TRUE(m.Speak(3).Visible) << "the dealer-challenge bubbles are not the table's to hide";
  for (int i = 0; i <= 7; ++i) EXPECT_FALSE(m.img_ShangTai(i).Visible);
  for (int i = 0; i <= 3; ++i) EXPECT_FALSE(m.imgTing(i).Visible);
  EXPECT_FALSE(m.Time_Img.Visible || m.Number.Visible || m.ZhiNan.Visible || m.Host.Visible || m.Zhuang.Visible ||
               m.Words.Visible || m.imgBeishu.Visible || m.lblDifen.Visible);
  EXPECT_EQ(m.lblDifen.Caption, "1");
  // No wealth multiplier: neither wealth control shows, with the caption 1.
  EXPECT_FALSE(m.lbwealth.Visible || m.Imgwealth.Visible);
  EXPECT_EQ(m.lbwealth.Caption, "1");
  EXPECT_TRUE(m.Bank.Visible);
  EXPECT_EQ(m.Pic1.windowlessChildren().back(), &m.Bank) << "the warehouse button lies on top";

  EXPECT_EQ(own.Slots[18].Tile, 0);
  EXPECT_EQ(own.Slots[18].State, slot::InHand);
  EXPECT_EQ(own.Slots[18].Image, 40);
  EXPECT_EQ(own.HandCount, 5);
  EXPECT_EQ(c.table.WallFront, 44);
  EXPECT_EQ(c.table.DubaoSelect, 0);
  EXPECT_EQ(c.table.DubaoTiles[0], 0);
  EXPECT_EQ(c.table.DubaoSeats[1], 0);
  EXPECT_EQ(c.table.ShangTaiDone, 0);
  EXPECT_EQ(c.settle.LeaveAfterRound | c.settle.AfterRoundMode, 0);
  EXPECT_EQ(c.settle.RoundWasDrawn | c.settle.AiPassedWins | c.items.ChestDisplayCleared, 0);
  EXPECT_EQ(c.table.SpecialKongDeclared, 0);
  EXPECT_EQ(c.table.SpecialKongDraws, (std::array<std::uint8_t, 5>{}));
}

TEST(ClearTableStateTest, ATableWithAWealthMultiplierKeepsItsWealthFigure) {
  Table tb;
  tb.c.table.WealthMultiplier = 5;
  tb.m.lbwealth.Caption = "500";
  tb.m.lbwealth.Visible = tb.m.Imgwealth.Visible = true;
  ClearTable(tb.c);
  EXPECT_EQ(tb.m.lbwealth.Caption, "500");
  EXPECT_TRUE(tb.m.lbwealth.Visible && tb.m.Imgwealth.Visible);
}

}  // namespace
