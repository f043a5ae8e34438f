/*
 * Drives the wall functions on a cleared table and compares where the 136 tile images lie, and in
 * what stacking order, with a snapshot taken at the start. A place divided by 34 gives its side,
 * and within a stack the even place is the upper tile, the odd one the lower. ShiftWallTiles takes
 * a side, a number of tiles and the last place of the run. Each case runs at two table scales, so
 * expected pixel distances are multiplied by the scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TableFixture.h"
#include "table/TableClear.h"
#include "table/TileModel.h"
#include "table/WallIndicator.h"

namespace {

using tabletest::Table;

class WallTest : public ::testing::TestWithParam<float> {
 protected:
  void SetUp() override {
    // The wall has to be laid before the snapshot, because moved() compares every later place with
    // these values.
    ClearTable(tb.c);
    for (int i = 0; i < 136; ++i) {
      before.push_back({tb.m.MJ_Image(i).Left, tb.m.MJ_Image(i).Top});
    }
  }
  const rt::Image& img(int i) { return tb.m.MJ_Image(i); }
  // The images whose place changed since the wall was laid.
  std::vector<int> moved() {
    // The snapshot is not renewed between calls, so after two shifts the result holds the tiles of
    // both.
    std::vector<int> out;
    for (int i = 0; i < 136; ++i)
      if (img(i).Left != before[static_cast<std::size_t>(i)][0] || img(i).Top != before[static_cast<std::size_t>(i)][1])
        out.push_back(i);
    return out;
  }
  std::vector<int> frontmost(std::size_t n) {
    // The order runs from back to front, so the last entry is the tile drawn over all others.
    std::vector<int> order = tb.tileOrder();
    return {order.end() - static_cast<long>(n), order.end()};
  }
  std::vector<int> backmost(std::size_t n) {
    std::vector<int> order = tb.tileOrder();
    return {order.begin(), order.begin() + static_cast<long>(n)};
  }

  Table tb{GetParam()};
  double s = GetParam();
  std::vector<std::array<double, 2>> before;
};

TEST_P(WallTest, ShowIndicatorTurnsTheTileFaceUpWhereItLies) {
  tb.c.table.IndicatorTile = "5m"_t;
  std::vector<int> order = tb.tileOrder();
  ShowIndicator(tb.c, 70);
  // Place 70 is on side 2, so view 2 is used: 2 * 36 + 2 * 9 + 4 = 94 for the 5m, giving picture
  // 295.
  EXPECT_EQ(tb.pictureOf(img(70)), 201 + PictureIndexOf(2, "5m"_t));
  EXPECT_TRUE(img(70).Visible);
  EXPECT_TRUE(moved().empty());
  EXPECT_EQ(img(70).Width, tb.c.table.SideTileWidth[2]);
  EXPECT_EQ(tb.tileOrder(), order);
}

// The indicator rides on the stack at the wall back in that side's size and view; the side
// changes when the back passes a corner.
TEST_P(WallTest, RedrawIndicatorLiesOnTheBackStackOfItsSide) {
  tb.c.table.IndicatorTile = "5m"_t;
  struct Case {
    std::int16_t back;
    int side, w, h, lift;
  };
  for (Case k : {Case{35, 1, 48, 35, 20}, Case{32, 0, 36, 50, 22}, Case{69, 2, 30, 36, 16}, Case{103, 3, 48, 35, 20}}) {
    SCOPED_TRACE("back " + std::to_string(k.back));
    tb.c.table.WallBack = k.back;
    // Place 90 is on side 2, yet size, lift and view follow the side of WallBack: 35 / 34 = 1, 32
    // / 34 = 0, 69 / 34 = 2 and 103 / 34 = 3.
    RedrawIndicator(tb.c, 90);
    EXPECT_DOUBLE_EQ(img(90).Width, k.w * s);
    EXPECT_DOUBLE_EQ(img(90).Height, k.h * s);
    EXPECT_DOUBLE_EQ(img(90).Left, img(k.back).Left);
    EXPECT_DOUBLE_EQ(img(90).Top, img(k.back).Top - k.lift * s);
    EXPECT_EQ(tb.pictureOf(img(90)), 201 + PictureIndexOf(k.side, "5m"_t));
    EXPECT_EQ(tb.tileOrder().back(), 90);
    EXPECT_TRUE(img(90).Visible);
  }
  if (s < 1) {
    tb.c.table.WallBack = 10;
    RedrawIndicator(tb.c, 90);
    // The scale 0.78125 is 25/32, which a float holds exactly, so 36, 50 and 22 scale to these
    // values without rounding.
    EXPECT_DOUBLE_EQ(img(90).Width, 28.125);
    EXPECT_DOUBLE_EQ(img(90).Height, 39.0625);
    EXPECT_DOUBLE_EQ(img(10).Top - img(90).Top, 17.1875);
  }
}

TEST_P(WallTest, BottomAndTopRunsMoveTwoStacksUpperTilesToTheFront) {
  // Six tiles ending at place 21 are places 16 to 21, three whole stacks; they slide left by two
  // tile widths.
  ShiftWallTiles(tb.c, 0, 6, 21);
  EXPECT_EQ(moved(), (std::vector<int>{16, 17, 18, 19, 20, 21}));
  const double w0 = tb.c.table.SideTileWidth[0];
  for (int p = 16; p <= 21; ++p) {
    EXPECT_DOUBLE_EQ(img(p).Left, before[static_cast<std::size_t>(p)][0] - 2 * w0);
    EXPECT_DOUBLE_EQ(img(p).Top, before[static_cast<std::size_t>(p)][1]);
  }
  // Upper tiles must be drawn over lower ones, so the run's even places go to the front and its
  // odd places to the back.
  EXPECT_EQ(frontmost(3), (std::vector<int>{20, 18, 16}));
  EXPECT_EQ(backmost(3), (std::vector<int>{17, 19, 21}));

  ShiftWallTiles(tb.c, 2, 4, 99);
  const double w2 = tb.c.table.SideTileWidth[2];
  // Side 2 runs the other way across the table, so the same shift adds two widths instead of
  // subtracting them.
  for (int p = 96; p <= 99; ++p) EXPECT_DOUBLE_EQ(img(p).Left, before[static_cast<std::size_t>(p)][0] + 2 * w2);
  EXPECT_EQ(frontmost(2), (std::vector<int>{98, 96}));
  EXPECT_EQ(backmost(2), (std::vector<int>{97, 99}));
}

TEST_P(WallTest, LeftRunMovesUpAndTheSideKeepsItsNearestStackInFront) {
  ShiftWallTiles(tb.c, 1, 4, 45);
  EXPECT_EQ(moved(), (std::vector<int>{42, 43, 44, 45}));
  for (int p = 42; p <= 45; ++p) {
    EXPECT_DOUBLE_EQ(img(p).Left, before[static_cast<std::size_t>(p)][0] + 8 * s);
    EXPECT_DOUBLE_EQ(img(p).Top, before[static_cast<std::size_t>(p)][1] - 30 * s);
  }
  // The run's lower tiles, its upper tiles, then the upper tiles before it, 34 frontmost.
  EXPECT_EQ(frontmost(8), (std::vector<int>{45, 43, 44, 42, 40, 38, 36, 34}));
}

TEST_P(WallTest, RightRunRenewsTheOrderUpToTheWallBack) {
  // The back limits how much of side 3 is restacked: from its first place, 102, through the stack
  // 110/111. Lower tiles come first and upper tiles after them, both in ascending order.
  tb.c.table.WallBack = 110;
  ShiftWallTiles(tb.c, 3, 4, 111);
  EXPECT_EQ(moved(), (std::vector<int>{108, 109, 110, 111}));
  for (int p = 108; p <= 111; ++p) {
    EXPECT_DOUBLE_EQ(img(p).Left, before[static_cast<std::size_t>(p)][0] + 8 * s);
    EXPECT_DOUBLE_EQ(img(p).Top, before[static_cast<std::size_t>(p)][1] + 30 * s);
  }
  EXPECT_EQ(frontmost(10), (std::vector<int>{103, 105, 107, 109, 111, 102, 104, 106, 108, 110}));
}

// A tail from side 3 into side 0: two calls, side 0 first from the back down to place 0, then
// side 3 from place 135 down to the indicator. With the back on side 0 the right side's
// stacking order stays.
TEST_P(WallTest, TailAcrossTheCornerMovesInTwoCalls) {
  tb.c.table.WallBack = 4;
  const int dice = 5;
  // Adding 138, which is 136 + 2, keeps the sum positive before the wrap: 4 - 10 + 138 = 132.
  const std::int16_t indicator = (4 - 2 * dice + 138) % 136;
  ASSERT_EQ(indicator, 132);
  // Side 0 takes places 0 to 5, so n = 5 % 34 + 1 = 6 of the ten tiles.
  const std::int16_t n = ((4 + 1) % 34) + 1;
  ShiftWallTiles(tb.c, 0, n, 5);
  EXPECT_EQ(moved(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Recorded after the first call, so that the comparison below covers the second call alone.
  std::vector<int> rightBefore;
  for (int i : tb.tileOrder())
    if (i >= 102) rightBefore.push_back(i);
  // The other 10 - 6 = 4 tiles lie on side 132 / 34 = 3 and end at its last place, 34 * 4 - 1 =
  // 135.
  ShiftWallTiles(tb.c, indicator / 34, static_cast<std::int16_t>(2 * dice - n), 34 * (indicator / 34 + 1) - 1);
  EXPECT_EQ(moved(), (std::vector<int>{0, 1, 2, 3, 4, 5, 132, 133, 134, 135}));
  std::vector<int> rightAfter;
  for (int i : tb.tileOrder())
    if (i >= 102) rightAfter.push_back(i);
  EXPECT_EQ(rightAfter, rightBefore);
}

// Kong shifts: the stack just before the tail moves up to it.
TEST_P(WallTest, KongShiftMovesOneStack) {
  const std::int16_t tailPos = 57;  // lower tile of a left-side stack
  ShiftWallTiles(tb.c, tailPos / 34, 2, tailPos);
  EXPECT_EQ(moved(), (std::vector<int>{56, 57}));
}

TEST_P(WallTest, ASideOutsideTheWallDoesNothing) {
  std::vector<int> order = tb.tileOrder();
  // Sides run from 0 to 3; one step beyond either end must leave both places and stacking order
  // untouched.
  ShiftWallTiles(tb.c, 4, 2, 21);
  ShiftWallTiles(tb.c, -1, 2, 21);
  EXPECT_TRUE(moved().empty());
  EXPECT_EQ(tb.tileOrder(), order);
}

INSTANTIATE_TEST_SUITE_P(BothScales, WallTest, ::testing::Values(1.0f, 0.78125f));

}  // namespace
