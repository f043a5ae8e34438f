// Discard rows, their restore after a reconnection, and the wall pointers of deals and draws.
#include <gtest/gtest.h>

#include "MovesFixture.h"
#include "moves/DealDraw.h"
#include "moves/DiscardRows.h"
#include "table/TableClear.h"
#include "table/TableLayout.h"

namespace movestest {
namespace {

struct Place {
  double left, top;
};

Place placeOf(Table& h, int image) { return {h.m.MJ_Image(image).Left, h.m.MJ_Image(image).Top}; }

TEST(DiscardRows, EverySeatsRowsOfEightAtBothScales) {
  struct Case {
    float scale;
    int seat;
    Place first, second, eighth, ninth;
  };
  const Case cases[] = {
      {1.0f, 0, {358, 438}, {394, 438}, {610, 438}, {358, 406}},
      {1.0f, 1, {287, 238}, {282, 256}, {252, 364}, {330, 238}},
      {1.0f, 2, {635, 238}, {605, 238}, {425, 238}, {635, 260}},
      {1.0f, 3, {758, 438}, {753, 420}, {723, 312}, {715, 438}},
      {0.78125f, 0, {280, 342}, {308, 342}, {476, 342}, {280, 317}},
      {0.78125f, 1, {224, 186}, {219, 200}, {189, 284}, {258, 186}},
      {0.78125f, 2, {496, 186}, {473, 186}, {335, 186}, {496, 203}},
      {0.78125f, 3, {592, 342}, {587, 328}, {557, 244}, {558, 342}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << k.scale << " seat " << k.seat);
    TestClient t(k.scale);
    t.v.pictures = pictureSet();
    Client& c = t.c;
    LayoutTable(c);
    LayoutTablePanels(c);
    ClearTable(c);
    for (int n = 0; n < 9; ++n) LayInRow(c, k.seat, static_cast<std::int16_t>(n));
    auto at = [&](int i) { return Place{c.main().MJ_Image(i).Left, c.main().MJ_Image(i).Top}; };
    for (auto [i, want] : {std::pair{0, k.first}, {1, k.second}, {7, k.eighth}, {8, k.ninth}}) {
      EXPECT_DOUBLE_EQ(at(i).left, want.left) << "tile " << i + 1;
      EXPECT_DOUBLE_EQ(at(i).top, want.top) << "tile " << i + 1;
    }
    EXPECT_EQ(c.moves.SavedRiverX, k.ninth.left);
    EXPECT_EQ(c.moves.SavedRiverY, k.ninth.top);
  }
}

TEST(DiscardRows, RightSeatStackingOrderAndItsList) {
  Table h;
  h.startHand(0, 40);
  for (int n = 0; n < 17; ++n) {
    LayInRow(h.c, 3, static_cast<std::int16_t>(n));
    int count = n + 1;
    EXPECT_EQ(h.c.table.Seat3RiverCount, count);
    // Within the row in work the oldest tile is in front of every newer one.
    int rowStart = count <= 8 ? 0 : count <= 16 ? 8 : 16;
    for (int e = rowStart + 1; e < count; ++e)
      EXPECT_GT(h.stack(h.m.MJ_Image(e - 1)), h.stack(h.m.MJ_Image(e))) << "tile " << count << " entry " << e;
    // From the third row on, the newest row lies in front of the row before it.
    if (count == 17) {
      EXPECT_GT(h.stack(h.m.MJ_Image(16)), h.stack(h.m.MJ_Image(8)));
    }
  }
  // The second row was raised after the first and lies in front of it.
  EXPECT_LT(h.stack(h.m.MJ_Image(0)), h.stack(h.m.MJ_Image(8)));
}

TEST(DiscardRows, RestoreLaysFaceDownTilesFromTheWallFront) {
  Table h;
  h.startHand(0, 40);
  h.c.table.RestoreFaceDown = {3, 0, 2, 1};
  h.c.table.RestoreTaken = 30;
  h.c.table.RestoreMaxTaken = 40;
  RestoreDiscardRows(h.c);
  EXPECT_DOUBLE_EQ(placeOf(h, 70).left, 358);
  EXPECT_DOUBLE_EQ(placeOf(h, 72).left, 430);
  EXPECT_DOUBLE_EQ(placeOf(h, 73).left, 635);
  EXPECT_DOUBLE_EQ(placeOf(h, 74).left, 605);
  EXPECT_DOUBLE_EQ(placeOf(h, 75).left, 758);
  for (int i : {70, 71, 72}) EXPECT_EQ(h.pictureOf(i), 201 + 8) << i;
  for (int i : {73, 74}) EXPECT_EQ(h.pictureOf(i), 201 + 80) << i;
  EXPECT_EQ(h.pictureOf(75), 201 + 116);
  EXPECT_EQ(h.c.table.RestoreTaken, 36);
  EXPECT_EQ(h.c.table.Seat3RiverCount, 1);
  EXPECT_EQ(h.c.table.Seat3RiverImages[0], 75);
  // No tile lies at the centre afterwards: the next draw lays nothing and does not pause.
  EXPECT_EQ(h.c.table.LastDiscardImage, -1);
  EXPECT_EQ(h.c.table.LastDiscardSeat, 3);
  std::int64_t before = h.loop().nowMicros();
  h.draw(2);
  EXPECT_EQ(h.loop().nowMicros(), before);
  EXPECT_DOUBLE_EQ(placeOf(h, 75).left, 758);
}

TEST(DiscardRows, RestoreStopsAtTheWallBudget) {
  Table h;
  h.startHand(0, 40);
  h.c.table.RestoreFaceDown = {0, 3, 2, 0};
  h.c.table.RestoreTaken = 10;
  h.c.table.RestoreMaxTaken = 11;  // one more tile than the budget is still laid, the next is not
  RestoreDiscardRows(h.c);
  EXPECT_EQ(h.c.table.RestoreTaken, 12);
  EXPECT_DOUBLE_EQ(placeOf(h, 50).left, 287);
  EXPECT_DOUBLE_EQ(placeOf(h, 51).left, 282);
  EXPECT_EQ(h.c.table.Players[1].RiverY, 238 + 36);
  EXPECT_EQ(h.c.table.Players[2].RiverX, 635);
  EXPECT_EQ(h.c.table.LastDiscardImage, -1);
}

TEST(DealAndDraw, WorkedPlacesOfTheFirstRound) {
  Table h;
  h.startHand(0, 40);
  std::array<std::int16_t, 4> own{"E"_t, "S"_t, "W"_t, 0x114};
  DealTiles(h.c, h.bit(0), 4, own);
  for (int n = 0; n < 4; ++n) {
    EXPECT_DOUBLE_EQ(placeOf(h, 40 + n).left, 211 + 48 * n);
    EXPECT_DOUBLE_EQ(placeOf(h, 40 + n).top, 564);
  }
  EXPECT_EQ(h.seat(0).Slots[7].Tile, "N"_t);  // the high byte is ignored
  std::array<std::int16_t, 4> none{};
  for (int p : {3, 2, 1}) DealTiles(h.c, h.bit(p), 4, none);
  EXPECT_DOUBLE_EQ(placeOf(h, 44).left, 927);  // the right seat's slot 4
  EXPECT_DOUBLE_EQ(placeOf(h, 44).top, 472.5);
  EXPECT_DOUBLE_EQ(placeOf(h, 48).left, 698);
  EXPECT_DOUBLE_EQ(placeOf(h, 48).top, 122);
  EXPECT_DOUBLE_EQ(placeOf(h, 52).left, 133);
  EXPECT_DOUBLE_EQ(placeOf(h, 52).top, 262);
  EXPECT_EQ(h.pictureOf(44), 201 + 115);
  EXPECT_EQ(h.pictureOf(48), 201 + 79);
  EXPECT_EQ(h.pictureOf(52), 201 + 43);
  EXPECT_EQ(h.pictureOf(40), 201 + 144);
  EXPECT_GT(h.stack(h.m.MJ_Image(52)), h.stack(h.m.MJ_Image(0)));  // the left hand to the front
  EXPECT_EQ(h.stack(h.m.MJ_Image(47)), 0);                          // the right hand to the back
}

TEST(DealAndDraw, DrawGapsDuringAndAfterTheDeal) {
  Table h;
  h.startHand(2, 40);  // the opposite seat deals
  int sleeps = 0;
  h.loop().beforeSleep = [&] {
    ++sleeps;
    EXPECT_EQ(h.seat(0).HandCount, 13);  // the own hand, complete at 13, lies face down
    EXPECT_EQ(h.pictureOf(h.seat(0).Slots[4].Image), 201 + 7);
  };
  std::int64_t before = h.loop().nowMicros();
  h.deal({"Wd"_t, "S"_t, "W"_t, "N"_t, "Rd"_t, "Gd"_t, "E"_t, "1s"_t, "2s"_t, "3s"_t, "4s"_t, "5s"_t, "6s"_t});
  h.loop().beforeSleep = nullptr;
  EXPECT_EQ(sleeps, 1);
  EXPECT_EQ(h.loop().nowMicros() - before, 1000000);
  EXPECT_EQ(h.seat(0).Slots[4].Tile, "1s"_t);  // then sorted: bamboo before honours
  EXPECT_EQ(h.pictureOf(h.seat(0).Slots[4].Image), 201 + 144 + 9);
  const PlayerRecord& top = h.seat(2);
  const PlayerRecord& left = h.seat(1);
  // The dealer's fourteenth stands 10 pixels apart; the thirteenth tiles of the others do not.
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(top.Slots[17].Image).Left, 842 - 36 * 17 - 10);
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(top.Slots[16].Image).Left, 842 - 36 * 16);
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(left.Slots[16].Image).Top, 192 + 17.5 * 16);
  EXPECT_EQ(h.c.table.DealState, 1);
  // In play every drawn tile stands apart, the own one by half a tile.
  h.discardOther(2, "1p"_t);
  h.draw(1);
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(left.Slots[17].Image).Top, 192 + 17.5 * 17 + 10);
  h.discardOther(1, "2p"_t);
  h.draw(0, "7s"_t);
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(h.seat(0).Slots[17].Image).Left, 19 + 48 * 17 + 24);
}

TEST(DealAndDraw, OwnDiscardWaitsForTheRightSeatsDraw) {
  Table h;
  h.startHand(0, 40);
  h.deal({"E"_t, "S"_t, "W"_t, "N"_t, "Rd"_t, "Gd"_t, "Wd"_t, "1s"_t, "2s"_t, "3s"_t, "4s"_t, "5s"_t, "6s"_t, "7s"_t});
  h.discardOwn("7s"_t);
  std::int16_t centre = h.c.table.LastDiscardImage;
  Place atCentre = placeOf(h, centre);
  std::int64_t before = h.loop().nowMicros();
  h.draw(2);  // not the seat after the own: the pause, but the tile stays
  EXPECT_EQ(h.loop().nowMicros() - before, 400000);
  EXPECT_DOUBLE_EQ(placeOf(h, centre).left, atCentre.left);
  EXPECT_EQ(h.c.table.BlinkCount, 0);
}

TEST(DealAndDraw, WallPointersFrontAndBack) {
  Table h;
  h.startHand(0, 134);
  std::array<std::int16_t, 4> none{};
  DealTiles(h.c, h.bit(3), 4, none);
  EXPECT_EQ(h.c.table.WallFront, 2);  // 134, 135, 0, 1
  EXPECT_EQ(h.seat(3).Slots[6].Image, 0);

  // Five back draws from 70: 70, 71, 68, 69, 66.
  h.c.table.WallBack = 70;
  h.c.table.IndicatorPos = 100;
  std::vector<int> taken;
  for (int n = 0; n < 5; ++n) {
    h.c.table.DrawFromFront = 0;
    h.draw(2);
    taken.push_back(h.seat(2).Slots[h.seat(2).HandStart + h.seat(2).HandCount - 1].Image);
  }
  EXPECT_EQ(taken, (std::vector<int>{70, 71, 68, 69, 66}));

  // The back reaches the indicator at 68: it skips to 69 and lays the indicator on top (a new
  // hand: the tiles of 71 and 69 are still in the wall).
  Table h2;
  h2.startHand(0, 134);
  h2.c.table.WallBack = 71;
  h2.c.table.IndicatorPos = 68;
  h2.c.table.IndicatorTile = "5s"_t;
  h2.c.table.DrawFromFront = 0;
  h2.draw(2);
  EXPECT_EQ(h2.c.table.WallBack, 69);
  EXPECT_NE(h2.c.table.BackReachedIndicator, 0);
  EXPECT_DOUBLE_EQ(h2.m.MJ_Image(68).Top, h2.m.MJ_Image(69).Top - 16);
  h2.c.table.DrawFromFront = 0;
  h2.draw(2);
  EXPECT_EQ(h2.seat(2).Slots[h2.seat(2).HandStart + h2.seat(2).HandCount - 1].Image, 69);
  EXPECT_EQ(h2.c.table.WallBack, 66);
  // The back end turned the corner onto the left side: the indicator takes its size and view.
  EXPECT_DOUBLE_EQ(h2.m.MJ_Image(68).Top, h2.m.MJ_Image(66).Top - 20);
  EXPECT_EQ(h2.m.MJ_Image(68).Width, 48);
  EXPECT_EQ(h2.pictureOf(68), 201 + 36 + 9 + 4);
}

}  // namespace
}  // namespace movestest
