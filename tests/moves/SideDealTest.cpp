// The onlooker's deal and draws: every hand as standing backs, the watched one included, with
// the watched tiles recorded in its slots; nothing laid into a row, no pause, no sort.
#include <gtest/gtest.h>

#include "SideFixture.h"

using sidetest::Watch;

namespace {

const std::vector<std::int16_t> kWatchedTiles{"E"_t, "9s"_t, "3m"_t, "5p"_t, "5p"_t, "Wd"_t, "1s"_t,
                                              "9m"_t, 0x33, "8p"_t, "W"_t, "5m"_t, "6s"_t, "7p"_t};

TEST(SideDealTest, TheDealLeavesEveryHandFaceDownWithTheWatchedTilesRecorded) {
  Watch w;
  w.newHand(40);
  w.deal(kWatchedTiles);
  const TableState& t = w.c.table;
  const PlayerRecord& watched = t.Players[0];
  ASSERT_EQ(watched.HandCount, 14);
  // Round r gives the watched seat images 40 + 16r ..; the single draws 88 and, as dealer, 92.
  const int images[14] = {40, 41, 42, 43, 56, 57, 58, 59, 72, 73, 74, 75, 88, 92};
  for (int i = 0; i < 14; ++i) {
    const HandSlot& sl = watched.Slots[4 + i];
    EXPECT_EQ(sl.Tile, kWatchedTiles[i]) << i;
    EXPECT_EQ(sl.State, slot::InHand);
    ASSERT_EQ(sl.Image, images[i]) << i;
    const rt::Image& img = w.tile(sl.Image);
    EXPECT_EQ(Watch::pictureOf(img), 208) << "standing back, slot " << 4 + i;
    EXPECT_TRUE(img.Visible);
    EXPECT_DOUBLE_EQ(img.Left, 19 + 48 * (4 + i)) << "no gap and no sort during the deal";
    EXPECT_DOUBLE_EQ(img.Top, 564);
    EXPECT_DOUBLE_EQ(img.Width, 48);
    EXPECT_DOUBLE_EQ(img.Height, 78);
  }
  EXPECT_EQ(t.Players[1].HandCount, 13);
  EXPECT_EQ(t.Players[2].HandCount, 13);
  EXPECT_EQ(t.Players[3].HandCount, 13);
  EXPECT_EQ(t.WallFront, 93);
  // No deal-phase count, no pause, nothing laid into a row.
  EXPECT_EQ(t.DealState, -1);
  EXPECT_EQ(t.SingleDraws, 0);
  EXPECT_EQ(w.loop().sleeps, w.sleepsAtStart);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(t.Players[p].RiverX, t.Players[p].RiverRowX);
    EXPECT_EQ(t.Players[p].RiverY, t.Players[p].RiverRowY);
  }
}

TEST(SideDealTest, OtherSeatsLeanAlongTheirSidesWithoutAGapForTheLastTile) {
  Watch w;
  w.newHand(40, 2);
  w.deal(kWatchedTiles);  // the top seat deals: its fourteenth tile is a single draw too
  const TableState& t = w.c.table;
  struct Case {
    int p, slot;
    double left, top;
    int picture;
  };
  const Case cases[] = {
      {1, 4, 133, 262, 244},   {1, 16, 73, 472, 244},      // the thirteenth joins without a gap
      {2, 4, 698, 122, 280},   {2, 17, 230, 122, 280},     // the dealer's fourteenth as well
      {3, 4, 927, 472.5, 316}, {3, 16, 867, 262.5, 316},
  };
  for (const Case& k : cases) {
    const rt::Image& img = w.tile(t.Players[k.p].Slots[k.slot].Image);
    EXPECT_DOUBLE_EQ(img.Left, k.left) << k.p << "/" << k.slot;
    EXPECT_DOUBLE_EQ(img.Top, k.top) << k.p << "/" << k.slot;
    EXPECT_EQ(Watch::pictureOf(img), k.picture);
    EXPECT_DOUBLE_EQ(img.Width, k.p == 2 ? 36 : 35);
    EXPECT_DOUBLE_EQ(img.Height, k.p == 2 ? 50 : 66);
  }
  EXPECT_EQ(t.Players[2].HandCount, 14);
  // The left hand's lower tiles cover the higher ones; the right hand's newer tiles lie behind.
  for (int k = 5; k <= 16; ++k) {
    EXPECT_GT(w.stack(w.tile(t.Players[1].Slots[k].Image)), w.stack(w.tile(t.Players[1].Slots[k - 1].Image)));
    EXPECT_LT(w.stack(w.tile(t.Players[3].Slots[k].Image)), w.stack(w.tile(t.Players[3].Slots[k - 1].Image)));
  }
}

TEST(SideDealTest, BackDrawsFollowTheParityRuleAndTakeTheIndicatorPlaceLikeAnyOther) {
  Watch w;
  w.newHand(100);  // the deal takes 100 to 16: the back from 70 draws tiles still in the wall
  w.deal(kWatchedTiles);
  TableState& t = w.c.table;
  t.WallBack = 70;
  t.IndicatorPos = 68;
  const int seats[5] = {3, 0, 1, 2, 3};
  const int taken[5] = {70, 71, 68, 69, 66};
  w.c.table.Players[0].HandCount = 13;  // the watched seat has discarded meanwhile
  for (int n = 0; n < 5; ++n) {
    t.DrawFromFront = 0;
    int p = seats[n];
    const PlayerRecord& r = t.Players[p];
    int k = r.HandStart + r.HandCount;
    w.draw(p, 0x19);
    EXPECT_EQ(r.Slots[k].Image, taken[n]) << n;
    EXPECT_EQ(t.DrawFromFront, -1);
    const rt::Image& img = w.tile(taken[n]);
    if (p == 0) {
      EXPECT_EQ(r.Slots[k].Tile, 0x19);
      EXPECT_DOUBLE_EQ(img.Left, 19 + 48 * k + 24) << "a replacement tile stands half a tile apart";
      EXPECT_EQ(Watch::pictureOf(img), 208);
    } else if (p == 3) {
      EXPECT_DOUBLE_EQ(img.Left, 952 - 5 * (k + 1));
      EXPECT_DOUBLE_EQ(img.Top, 560 - 17.5 * (k + 1)) << "at its slot's place, no gap";
    } else if (p == 1) {
      EXPECT_DOUBLE_EQ(img.Top, 192 + 17.5 * k);
    } else {
      EXPECT_DOUBLE_EQ(img.Left, 842 - 36 * k);
    }
  }
  EXPECT_EQ(t.WallBack, 67);
  EXPECT_EQ(t.BackReachedIndicator, 0);
  EXPECT_EQ(w.loop().sleeps, w.sleepsAtStart);
}

TEST(SideDealTest, InARestoredHandTheWatchedDrawRealignsTheHandAndStandsApart) {
  Watch w;
  w.newHand(40, 1);
  w.deal(kWatchedTiles);
  TableState& t = w.c.table;
  t.DealState = "Rd"_t;  // a restore put the tile code of its special tile here
  rt::Image& raised = w.tile(t.Players[0].Slots[6].Image);
  raised.Move(raised.Left + 3, 554);
  w.draw(0, "7s"_t);
  const PlayerRecord& r = t.Players[0];
  EXPECT_EQ(r.HandCount, 14);
  EXPECT_DOUBLE_EQ(raised.Left, 19 + 48 * 6);
  EXPECT_DOUBLE_EQ(raised.Top, 564);
  const rt::Image& drawn = w.tile(r.Slots[17].Image);
  EXPECT_DOUBLE_EQ(drawn.Left, 19 + 48 * 17 + 24);
  EXPECT_EQ(r.Slots[17].Tile, "7s"_t);
  // The slots keep the order the tiles came in: no sort.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(r.Slots[4 + i].Tile, kWatchedTiles[i]);
}

TEST(SideDealTest, TheLeftSeatsPutAsideSpecialTilesStayOnTopOfItsNewTiles) {
  Watch w;
  w.newHand(40);
  w.deal(kWatchedTiles);
  TableState& t = w.c.table;
  t.Players[1].SpecialAsideCount = 2;
  t.PutAsideImages[1][4] = 130;
  t.PutAsideImages[1][5] = 131;
  w.draw(1);
  int drawn = t.Players[1].Slots[t.Players[1].HandStart + 13].Image;
  std::vector<int> order;
  for (const rt::Control* ctl : w.m.Pic1.children())
    if (ctl->Name == "MJ_Image") order.push_back(ctl->Index);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ((std::vector<int>(order.end() - 3, order.end())), (std::vector<int>{drawn, 130, 131}));
}

TEST(SideDealTest, AtTheSmallScaleTheHandsTakeTheRoundedSizes) {
  Watch w(0.78125f);
  w.newHand(40);
  w.deal(kWatchedTiles);
  const TableState& t = w.c.table;
  const rt::Image& own = w.tile(t.Players[0].Slots[5].Image);
  EXPECT_DOUBLE_EQ(own.Width, 38);  // 37.5 to the even neighbour
  EXPECT_DOUBLE_EQ(own.Height, 61);
  EXPECT_DOUBLE_EQ(own.Left, 15 + 38 * 5);
  const rt::Image& left = w.tile(t.Players[1].Slots[5].Image);
  EXPECT_DOUBLE_EQ(left.Width, 27);  // 35 x 0.78125 = 27.34375
  EXPECT_DOUBLE_EQ(left.Top, 150 + 13.5 * 5);
  EXPECT_DOUBLE_EQ(left.Left, 120 - 5 * 0.78125 * 5);
}

}  // namespace
