/*
 * Checks that the reset routines bring a table from the middle of a hand back to the state before
 * a deal. One helper fills the state with values that differ from the expected ones, the tests
 * then run the resets in the orders the program uses, and a second helper compares the result. The
 * three orders share that comparison and differ in HandStarted and in what is left in slot 18. The
 * geometry tests cover the controls instead: positions, tile sizes and visibility at both scales.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "table/HandResets.h"
#include "table/TableClear.h"

namespace {

using tabletest::Table;

// A table in the middle of a hand: melds, concealed tiles, a winner, a tile at the centre.
void playSomeHand(Client& c) {
  // A field left at its default here would pass the later comparison without any reset having
  // touched it, so a new field that a reset must clear should get a different value here as well.
  TableState& t = c.table;
  for (int i = 0; i < 4; ++i) {
    PlayerRecord& p = t.Players[i];
    p.Account = "seat" + std::to_string(i);
    p.SeatBit = static_cast<std::uint8_t>(1 << i);
    p.ResultAmount = 120;
    p.IsDealer = -1;
    // Image numbers are unique across the seats: with 19 slots a seat, slot 2 of seat 1 gets image
    // 21.
    for (int s = 0; s < kSlots; ++s) p.Slots[s] = {slot::Pong, "3s"_t, static_cast<std::int16_t>(s + 19 * i)};
    p.HandStart = 7;
    p.MeldEnd = 6;
    p.HandCount = 11;
    p.WildCount = 2;
    p.IndicatorCount = 1;
    p.RedAsideCount = 1;
    p.SpecialAsideCount = 1;
    // Entry 16 must be cleared and its neighbour 15 must not, so both get a value that shows
    // whether the reset wrote too far.
    c.settle.ScoreTable[i][16] = 9;
    c.settle.ScoreTable[i][15] = 7;
    c.settle.RoundScore[i] = 3.5;
    c.table.SeatNames[i] = "name";
  }
  t.DealState = 1;
  t.DrawFromFront = 0;
  c.table.MustDiscard = -1;
  c.table.NamesReceived = 5;
  t.RevealedTiles[2][3] = "1m"_t;
  t.Seat3RiverImages[4] = 77;
  t.Seat3RiverCount = 5;
  t.PutAsideImages[1][2] = 30;
  t.WinnerSeat = 2;
  c.settle.ResultPackets = 4;
  c.table.HandStarted = 1;
  c.table.HandInProgress = -1;
  t.LastDiscardImage = 12;
  c.table.BlinkImagePrev = 13;
}

// Holds for each of the three reset orders. HandStarted, the last discard image and slot 18 are
// left out because the tests check them on their own.
void expectStartOfHand(const Client& c) {
  const TableState& t = c.table;
  for (int i = 0; i < 4; ++i) {
    const PlayerRecord& p = t.Players[i];
    SCOPED_TRACE("seat " + std::to_string(i));
    EXPECT_EQ(p.ResultAmount, 0);
    EXPECT_EQ(p.IsDealer, 0);
    // Stops at 17 because slot 18 keeps its state through the resets.
    for (int s = 0; s <= 17; ++s) {
      EXPECT_EQ(p.Slots[s].State, slot::Empty);
      EXPECT_EQ(p.Slots[s].Image, -1);
    }
    EXPECT_EQ(p.HandStart, 4);
    // The own seat ends its melds one slot before HandStart, at 3; the other seats have both
    // values at 4.
    EXPECT_EQ(p.MeldEnd, i == 0 ? 3 : 4);
    EXPECT_EQ(p.HandCount, 0);
    EXPECT_EQ(p.WildCount, 0);
    EXPECT_EQ(p.RedAsideCount, 0);
    EXPECT_EQ(p.SpecialAsideCount, 0);
    EXPECT_EQ(c.settle.ScoreTable[i][16], 0);
    EXPECT_EQ(c.settle.ScoreTable[i][15], 7) << "only entry 16 of a row is the reset's";
    EXPECT_EQ(c.settle.RoundScore[i], 0);
    EXPECT_EQ(c.table.SeatNames[i], "");
    // The seat, its account, the anchors and the indicator count survive.
    EXPECT_EQ(p.Account, "seat" + std::to_string(i));
    EXPECT_EQ(p.SeatBit, 1 << i);
    EXPECT_EQ(p.IndicatorCount, 1);
  }
  EXPECT_EQ(t.DealState, -1);
  EXPECT_EQ(t.DrawFromFront, -1);
  EXPECT_EQ(c.table.MustDiscard, 0);
  EXPECT_EQ(c.table.NamesReceived, 0);
  // A value-initialised object of the same type stands for "all zero", so the check still fits if
  // the array's size changes.
  EXPECT_EQ(t.RevealedTiles, (decltype(t.RevealedTiles){}));
  EXPECT_EQ(t.Seat3RiverImages, (decltype(t.Seat3RiverImages){}));
  EXPECT_EQ(t.Seat3RiverCount, 0);
  EXPECT_EQ(t.PutAsideImages, (decltype(t.PutAsideImages){}));
  EXPECT_EQ(t.WinnerSeat, -1);
  EXPECT_EQ(c.settle.ResultPackets, 0);
  EXPECT_EQ(c.table.HandInProgress, 0);
}

// The first press of start (and the ready countdown): geometry, clearing, then the players.
TEST(HandResetsTest, FirstStartOfAHandKeepsTheAllReadyCheckOn) {
  Table tb;
  playSomeHand(tb.c);
  ResetTableGeometry(tb.c);
  ClearTable(tb.c);
  ResetPlayersOnStart(tb.c);
  expectStartOfHand(tb.c);
  // ResetPlayersOnStart leaves HandStarted at 1, where ResetPlayers sets it to 0. This is what
  // separates the two player resets in these tests.
  EXPECT_EQ(tb.c.table.HandStarted, 1);
  EXPECT_EQ(tb.c.table.LastDiscardImage, -1);
  EXPECT_EQ(tb.c.table.BlinkImagePrev, -1);
  // The slot tiles are the clearing's: with it every slot is empty.
  for (const PlayerRecord& p : tb.c.table.Players) EXPECT_EQ(p.Slots[18].Tile, 0);
  // The hand's anchor is in place after the whole sequence, so clearing the players does not wipe
  // it.
  EXPECT_EQ(tb.c.table.Players[0].HandX, 19);
}

// The dispatcher's paths: the all-ready check stays off until the next hand start.
TEST(HandResetsTest, DispatcherResetTurnsTheAllReadyCheckOff) {
  Table tb;
  playSomeHand(tb.c);
  ResetTableGeometry(tb.c);
  ClearTable(tb.c);
  ResetPlayers(tb.c);
  expectStartOfHand(tb.c);
  EXPECT_EQ(tb.c.table.HandStarted, 0);
}

// The return to the hall resets the players first and clears the table after.
TEST(HandResetsTest, ReturnToTheHallResetsThePlayersThenClears) {
  Table tb;
  // No geometry reset runs in this order, so ResetPlayers and ClearTable must reach the full start
  // state between them, seat names included.
  playSomeHand(tb.c);
  ResetPlayers(tb.c);
  // Slot 18 lies past the players' reset; only the clearing empties its tile.
  EXPECT_EQ(tb.c.table.Players[0].Slots[18].Tile, "3s"_t);
  EXPECT_EQ(tb.c.table.Players[0].Slots[18].State, slot::Pong);
  ClearTable(tb.c);
  expectStartOfHand(tb.c);
  EXPECT_EQ(tb.c.table.Players[0].Slots[18].Tile, 0);
  // ClearTable empties the tile of slot 18 but not its state. Code that looks at this slot can
  // therefore not take Pong as proof of a tile.
  EXPECT_EQ(tb.c.table.Players[0].Slots[18].State, slot::Pong);
  EXPECT_EQ(tb.c.table.HandStarted, 0);
}

// The parameter is the table's scale; the expected positions and sizes are worked out from it.
class ResetTableGeometryTest : public ::testing::TestWithParam<float> {};

TEST_P(ResetTableGeometryTest, ReadyMarksSizesAndHiddenControls) {
  Table tb(GetParam());
  MainForm& m = tb.m;
  const double s = tb.s;
  // Everything is shown and enabled first, so the checks below prove that the reset hid it.
  for (int i = 0; i < 136; ++i) m.MJ_Image(i).Visible = true;
  for (int i = 0; i <= 6; ++i) m.Operation(i).Visible = m.Operation(i).Enabled = true;
  for (int i = 0; i <= 3; ++i) m.imgTing(i).Visible = true;
  m.HX_Image.Visible = m.HXP_Image.Visible = true;
  m.Zhuang.Caption = "东";
  tb.c.table.SeatNames = {"a", "b", "c", "d"};

  ResetTableGeometry(tb.c);

  // The left mark does not follow the plain scaling of the others: it is 95 at full scale, but the
  // small value comes from 70.
  const double leftSeat = s == 1.0 ? 95 : 54.6875;  // 70 x 0.78125 on the small screen
  EXPECT_DOUBLE_EQ(m.imgTing(1).Left, leftSeat);
  EXPECT_DOUBLE_EQ(m.imgTing(1).Top, 300 * s);
  EXPECT_DOUBLE_EQ(m.imgTing(2).Left, 460 * s);
  EXPECT_DOUBLE_EQ(m.imgTing(2).Top, 175 * s);
  EXPECT_DOUBLE_EQ(m.imgTing(3).Left, 770 * s);
  EXPECT_DOUBLE_EQ(m.imgTing(3).Top, 300 * s);
  EXPECT_DOUBLE_EQ(m.imgTing(0).Left, 440 * s);
  EXPECT_DOUBLE_EQ(m.imgTing(0).Top, 550 * s);
  // Row 0 is full scale and row 1 the small screen, with one column per seat. The small sizes are
  // the full ones times 0.78125, rounded to whole pixels: 48 gives 37.5 and so 38, 35 gives 27.34
  // and so 27.
  const int w[2][4] = {{36, 48, 30, 48}, {28, 38, 23, 38}}, h[2][4] = {{50, 35, 36, 35}, {39, 27, 28, 27}};
  int row = s == 1.0 ? 0 : 1;
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(tb.c.table.SideTileWidth[p], w[row][p]);
    EXPECT_EQ(tb.c.table.SideTileHeight[p], h[row][p]);
  }
  for (int i = 0; i < 136; ++i) EXPECT_FALSE(m.MJ_Image(i).Visible);
  for (int i = 0; i <= 6; ++i) EXPECT_FALSE(m.Operation(i).Visible || m.Operation(i).Enabled);
  for (int i = 0; i <= 3; ++i) EXPECT_FALSE(m.imgTing(i).Visible);
  EXPECT_FALSE(m.HX_Image.Visible || m.HXP_Image.Visible);
  EXPECT_EQ(m.Zhuang.Caption, "");
  for (const std::string& n : tb.c.table.SeatNames) EXPECT_EQ(n, "");
}

// The prefix becomes part of the suite's name, which keeps these cases apart from the plain test
// of the same suite name below.
INSTANTIATE_TEST_SUITE_P(BothScales, ResetTableGeometryTest, ::testing::Values(1.0f, 0.78125f));

TEST(ResetTableGeometryTest, AnOnlookerKeepsTheDealersWind) {
  Table tb;
  // In onlooker mode the reset must leave the caption alone; the parameterised test shows it
  // emptied for a player.
  tb.c.win.OnlookerMode = -1;
  tb.m.Zhuang.Caption = "东";
  ResetTableGeometry(tb.c);
  EXPECT_EQ(tb.m.Zhuang.Caption, "东");
}

}  // namespace
