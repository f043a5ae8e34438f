/*
 * Plays a seat at the table with simulated mouse input and checks the records sent, the hand that
 * remains and which tiles stand lifted. The fixture deals five tiles into slots 4 to 8 and offers
 * the pass, so a plain click on a tile yields two records: the pass, then the discard. Other tests
 * change state fields first and repeat the gesture to see it refused or altered. sent() hands over
 * just what came since its last call, so the order of the checks matters.
 */
#include <gtest/gtest.h>

#include "window/InputFixture.h"

using namespace inputtest;

namespace {

class TilePickingTest : public ::testing::Test {
 protected:
  TilePickingTest() {
    // Five tiles from slot 4 on: the own turn (3n + 2) with the pass offered.
    table.hand({"2p"_t, "5p"_t, "1m"_t, "7s"_t, "3s"_t});
    table.prompt({4});
  }
  Table table;
  // Both references bind into table, so table has to be declared first: members are initialised in
  // declaration order.
  Client& c = table.c;
  MainForm& m = table.m;
  rt::Input& input() { return table.t.v.rt.input; }

  // Mouse over the bare table at pixels (x, y) of Pic1.
  void moveOverTable(double x, double y) { input().mouseMove(m, x + m.Pic1.Left / 15, y + m.Pic1.Top / 15); }
  // Top of a tile at rest; a lifted one stands at handY() - 10.
  double handY() { return table.own().HandY; }
};

TEST_F(TilePickingTest, AClickDiscardsAtOnceAfterThePass) {
  // Taken before the click, since afterwards slot 6 holds 3s while this image lies in the centre.
  rt::Image& picked = table.slotImage(6);  // Characters 1, image 46
  input().click(picked);
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 0, 0, 0x4000 | "1m"_t}}));
  EXPECT_EQ(c.table.ClaimAnswered, -1);
  EXPECT_EQ(c.win.ClaimState, 2);
  EXPECT_EQ(c.table.MustDiscard, 0);
  EXPECT_EQ(c.win.TurnCountdownOn, 0);
  EXPECT_EQ(c.win.CountdownSeconds, 15);
  EXPECT_FALSE(m.Time_Img.Visible || m.Number.Visible);
  EXPECT_EQ(c.table.LastDiscardImage, 46);
  EXPECT_EQ(c.table.LastDiscardSeat, 0);
  // At the centre, lying, face up in the own view, at the back.
  EXPECT_DOUBLE_EQ(picked.Left, (1024 - 48) / 2.0);
  // Centred by the hand tile's size of 48 by 78, which gives 488 and 345, although the lying
  // picture itself is only 36 by 50.
  EXPECT_DOUBLE_EQ(picked.Top, (768 - 78) / 2.0);
  EXPECT_EQ(picked.Width, 36);
  EXPECT_EQ(picked.Height, 50);
  EXPECT_EQ(m.Pic1.stackIndex(&picked), 0);
  EXPECT_EQ(picked.picture().id(), 201 + 2 * 9 + 0);
  // The hand closed up and arranged: dots, characters, bamboo.
  EXPECT_EQ(table.own().HandCount, 4);
  EXPECT_EQ(table.handTiles(), (std::vector<std::int16_t>{"2p"_t, "5p"_t, "3s"_t, "7s"_t}));
  for (int s = 4; s <= 7; ++s) {
    // HandX belongs to slot 0, so the first tile, in slot 4, lies at HandX + 192.
    EXPECT_DOUBLE_EQ(table.slotImage(s).Left, table.own().HandX + 48 * s) << s;
    EXPECT_EQ(table.slotImage(s).Top, handY()) << s;
  }
  EXPECT_EQ(c.table.SideTileWidth[0], 48);
  EXPECT_EQ(c.table.SideTileHeight[0], 78);
  for (int i = 0; i <= 6; ++i) EXPECT_FALSE(m.Operation(i).Visible || m.Operation(i).Enabled) << i;
}

TEST_F(TilePickingTest, EveryMouseButtonDiscards) {
  for (int button : {2, 4}) {
    // Each button gets a fresh table, because a discard uses up the hand and the prompt. Two tiles
    // are an own turn as well: 3 * 0 + 2.
    Table t;
    t.hand({"2p"_t, "5p"_t});
    t.prompt({4});
    t.t.v.rt.input.mouseDown(t.m, 0, 0);  // nothing there: no capture left behind
    t.t.v.rt.input.mouseUp(t.m, 0, 0);
    t.t.v.rt.input.click(t.slotImage(5), button);
    std::vector<Sent> out = t.sent();
    ASSERT_EQ(out.size(), 2u) << button;
    EXPECT_EQ(out[1], (Sent{2, 2, 0, 0, 0, 0x4000 | "5p"_t}));
  }
}

TEST_F(TilePickingTest, APassAlreadySentLeavesOnlyTheDiscard) {
  c.table.ClaimAnswered = -1;
  input().click(table.slotImage(4));
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{2, 2, 0, 0, 0, 0x4000 | "2p"_t}}));
}

TEST_F(TilePickingTest, OutsideTheOwnTurnTilesLiftButDoNotGo) {
  // Four tiles are 3 * 1 + 1, not an own turn: hovering still lifts, but a click sends nothing and
  // the hand keeps its count.
  table.hand({"2p"_t, "5p"_t, "1m"_t, "7s"_t});
  input().hover(table.slotImage(5));
  EXPECT_EQ(table.slotImage(5).Top, handY() - 10);
  EXPECT_EQ(table.slotImage(5).MousePointer, 99);
  input().click(table.slotImage(5));
  EXPECT_TRUE(table.sent().empty());
  EXPECT_EQ(table.own().HandCount, 4);

  table.hand({"2p"_t, "5p"_t, "1m"_t, "7s"_t, "3s"_t});
  // The tile count alone does not permit a discard; with five tiles MustDiscard has to be set too.
  c.table.MustDiscard = 0;
  input().click(table.slotImage(5));
  EXPECT_TRUE(table.sent().empty());
}

TEST_F(TilePickingTest, NoDiscardWhileTheAutomaticPlayAnswersOrAwayFromTheTable) {
  c.win.ClaimState = 3;
  input().click(table.slotImage(5));
  // Put back to 0 so that AtTable alone stops the second click.
  c.win.ClaimState = 0;
  c.table.AtTable = 0;
  input().click(table.slotImage(5));
  EXPECT_TRUE(table.sent().empty());
  EXPECT_EQ(table.own().HandCount, 5);
}

TEST_F(TilePickingTest, HoverMovesTheLiftFromTileToTile) {
  input().hover(table.slotImage(4));
  input().hover(table.slotImage(6));
  EXPECT_EQ(table.slotImage(4).Top, handY());
  EXPECT_EQ(table.slotImage(6).Top, handY() - 10);
}

TEST_F(TilePickingTest, TheStripBelowALiftedTileKeepsItLifted) {
  rt::Image& tile = table.slotImage(5);
  input().hover(tile);
  double x = tile.Left + tile.Width / 2;
  // A tile at rest ends at handY() + 78. The first point, at + 73, is still within that depth; if
  // the tile dropped there, it would land under the pointer and lift again. The second point, at +
  // 83, is past it.
  moveOverTable(x, handY() + 78 - 5);  // inside the 10-pixel strip: the tile still covers it
  EXPECT_EQ(tile.Top, handY() - 10);
  moveOverTable(x, handY() + 78 + 5);  // below the tile: the bare table
  EXPECT_EQ(tile.Top, handY());
}

TEST_F(TilePickingTest, NoLiftInOnlookerModeOrBeforeStart) {
  c.win.OnlookerMode = -1;
  input().hover(table.slotImage(5));
  EXPECT_EQ(table.slotImage(5).Top, handY());
  EXPECT_EQ(table.slotImage(5).MousePointer, 0);
  // Onlooker mode goes off again, which leaves the latch as the only reason for no lift.
  c.win.OnlookerMode = 0;
  c.win.ButtonLatch[2] = 0;
  input().hover(table.slotImage(5));
  EXPECT_EQ(table.slotImage(5).Top, handY());
}

TEST_F(TilePickingTest, AfterTheOwnShangTaiOnlyTheNewestTileLiftsAndGoes) {
  c.table.ShangTaiDone = -1;
  input().hover(table.slotImage(5));
  EXPECT_EQ(table.slotImage(5).Top, handY());
  input().click(table.slotImage(5));
  EXPECT_TRUE(table.sent().empty());
  // Slot 8 is the last of the five, 4 + 5 - 1, and holds 3s.
  input().hover(table.slotImage(8));
  EXPECT_EQ(table.slotImage(8).Top, handY() - 10);
  input().click(table.slotImage(8));
  EXPECT_EQ(table.sent().back(), (Sent{2, 2, 0, 0, 0, 0x4000 | "3s"_t}));
}

TEST_F(TilePickingTest, DubaoSelectionDiscardsOnlyListedTilesWithItsMark) {
  c.table.DubaoSelect = -1;
  c.table.DubaoTiles[0] = 2;
  // Of the two listed tiles only 7s is in the hand, so slot 7 is the one tile that may go.
  c.table.DubaoTiles[1] = "7s"_t;
  c.table.DubaoTiles[2] = "9p"_t;
  // Raised by hand, like a listed tile already on offer. Neither hovering over another tile nor
  // moving over the bare table may drop it while the selection is on.
  table.slotImage(7).Top = handY() - 10;
  input().hover(table.slotImage(5));
  EXPECT_EQ(table.slotImage(5).Top, handY());
  EXPECT_EQ(table.slotImage(7).Top, handY() - 10);
  moveOverTable(5, 5);
  EXPECT_EQ(table.slotImage(7).Top, handY() - 10);
  input().click(table.slotImage(5));
  EXPECT_TRUE(table.sent().empty());
  input().click(table.slotImage(7));
  // The fourth value is 2 here, where an ordinary discard carries 0.
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 2, 0, 0x4000 | "7s"_t}}));
  EXPECT_EQ(c.table.DubaoSelect, 0);
  EXPECT_EQ(c.table.DubaoTiles[0], 0);
}

TEST_F(TilePickingTest, SmallScaleCentreTileAndSteps) {
  // Sizes are rounded to whole pixels: 48 * 0.78125 = 37.5 becomes 38, 36 gives 28 and 50 gives
  // 39. The slot step uses the rounded 38 as well.
  Table small(0.78125f);
  small.hand({"2p"_t, "5p"_t, "1m"_t, "7s"_t, "3s"_t});
  small.prompt({4});
  small.t.v.rt.input.click(small.slotImage(4));
  rt::Image& centre = small.m.MJ_Image(44);
  EXPECT_EQ(centre.Width, 28);
  EXPECT_EQ(centre.Height, 39);
  EXPECT_DOUBLE_EQ(centre.Left, (small.m.tableWidth() - 38) / 2);
  for (int s = 4; s <= 7; ++s) EXPECT_DOUBLE_EQ(small.slotImage(s).Left, small.own().HandX + 38 * s) << s;
}

TEST_F(TilePickingTest, TheSpecialSetWindowCountsDiscards) {
  // One discard takes the window from 2 to 1 and clears both kong marks at once, without waiting
  // for the window to reach 0.
  c.table.SpecialKongWindow = 2;
  c.table.SpecialKongDeclared = 1;
  c.win.WindKongByDraw = -1;
  input().click(table.slotImage(4));
  EXPECT_EQ(c.table.SpecialKongWindow, 1);
  EXPECT_EQ(c.table.SpecialKongDeclared, 0);
  EXPECT_EQ(c.win.WindKongByDraw, 0);
}

TEST_F(TilePickingTest, RightClickOnTheTablePassesAnOpenPrompt) {
  c.Score().Show();
  table.hand({"2p"_t, "5p"_t, "1m"_t, "7s"_t});
  input().click(m.Pic1, 2);
  EXPECT_FALSE(c.Score().Visible);
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}}));
  EXPECT_EQ(c.win.ClaimState, 1);
  // Answered already, or no pass offered: only the windows close.
  table.prompt({4});
  c.table.ClaimAnswered = -1;
  input().click(m.Pic1, 2);
  // Without the 4 in the prompt there is no pass to send.
  table.prompt({1});
  input().click(m.Pic1, 2);
  EXPECT_TRUE(table.sent().empty());
  // A pass would have left 1 here, as after the first right click.
  EXPECT_EQ(c.win.ClaimState, 0);
}

TEST_F(TilePickingTest, TheTableResetsHoverPictures) {
  // The hover states are set directly, so a single move over the bare table has to undo them all.
  c.win.ButtonHover[3] = -1;
  c.win.BankHoverShown = -1;
  c.win.HuangGangNormal = 0;
  c.win.BuHuangGangNormal = 0;
  moveOverTable(5, 5);
  EXPECT_EQ(c.win.ButtonHover[3], 0);
  EXPECT_EQ(m.AnNiu(3).picture().id(), 109);
  EXPECT_EQ(m.Bank.picture().id(), 450);
  EXPECT_EQ(m.imgHuangGang.picture().id(), 452);
  EXPECT_EQ(m.imgBuHuangGang.picture().id(), 454);
  EXPECT_EQ(c.win.HuangGangNormal, -1);
}

}  // namespace
