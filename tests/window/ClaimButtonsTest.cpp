/*
 * Clicks the claim buttons of a laid-out table and reads back what the client queued in its send
 * ring. Each test deals a hand, opens a prompt, clicks, then compares the packets with the
 * countdown, button and discard state. The hand must be dealt before the prompt, because prompt()
 * works out from the hand size whether a discard is due: five tiles give (5 - 2) % 3 = 0 and set
 * MustDiscard to -1, four tiles leave it alone. Reading the ring empties it, so each check sees
 * only the commands queued since the last one.
 */
#include <gtest/gtest.h>

#include "window/ClaimButtons.h"
#include "window/InputFixture.h"

using namespace inputtest;

namespace {

class ClaimButtonsTest : public ::testing::Test {
 protected:
  // Must stay above the two references, which are bound to its members during construction.
  Table table;
  Client& c = table.c;
  MainForm& m = table.m;
  rt::Input& input() { return table.t.v.rt.input; }

  // Another seat's discard at the table centre, claimable.
  void discardAtCentre(std::int16_t tile) {
    c.table.LastDiscardTile = tile;
    // Outside the images hand() uses, which are numbered 40 + slot, so the discard never shares an
    // image with a tile in hand.
    c.table.LastDiscardImage = 100;
    m.MJ_Image(100).Move(494, 359, 36, 50);
  }
  void expectPromptClosed() {
    EXPECT_EQ(c.win.ClaimState, 1);
    // Buttons 0 to 4 are checked for being disabled and for their picture (144, 147, 150 and 153
    // for 1 to 4), not for being hidden; only 5 and 6 must be invisible here.
    for (int i = 0; i <= 4; ++i) {
      EXPECT_FALSE(m.Operation(i).Enabled) << i;
      EXPECT_EQ(m.Operation(i).picture().id(), i == 0 ? 0 : 141 + 3 * i) << i;
    }
    for (int i : {5, 6}) EXPECT_FALSE(m.Operation(i).Visible || m.Operation(i).Enabled) << i;
  }
};

TEST_F(ClaimButtonsTest, OnlyTheFirstClickOnAnOfferedButtonAnswers) {
  table.hand({"5s"_t, "5s"_t, "1p"_t, "9p"_t});
  discardAtCentre("5s"_t);
  table.prompt({1, 4});
  // Calls the handler directly, since chow is not on offer. ClaimState must stay 0, or the pung
  // click below would find the prompt already answered.
  ClaimButtonClick(c, 0);  // chow not offered
  EXPECT_EQ(c.win.ClaimState, 0);
  input().click(m.Operation(1));
  std::vector<Sent> out = table.sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].cmd, 7);
  EXPECT_EQ(out[0].v0, 8);
  EXPECT_EQ(out[0].v1, 0x2000 | "5s"_t);
  expectPromptClosed();
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(m.Operation(i).Visible) << i;
  EXPECT_EQ(c.table.ClaimOffered[4], 0);
  EXPECT_FALSE(m.Time_Img.Visible);
  // Pass was on offer, but ClaimState is now 1, so a second answer to the same prompt sends
  // nothing.
  ClaimButtonClick(c, 4);
  EXPECT_TRUE(table.sent().empty());
}

TEST_F(ClaimButtonsTest, PassOnTheOwnTurnKeepsTheCountdownAndTheDiscard) {
  table.hand({"2p"_t, "5p"_t, "7s"_t, "3s"_t, "E"_t});
  table.prompt({4});
  input().click(m.Operation(4));
  // Sent compares the chat text as well, so the six values here also require an empty chat body.
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}}));
  EXPECT_EQ(c.win.TurnCountdownOn, -1);
  EXPECT_TRUE(m.Time_Img.Visible);
  EXPECT_EQ(c.table.MustDiscard, -1);
  // The hand starts at slot 4, so slot 8 is the fifth tile, the E. The pass has already gone out,
  // so this click queues the discard alone.
  input().click(table.slotImage(8));
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{2, 2, 0, 0, 0, 0x4000 | "E"_t}}));
}

TEST_F(ClaimButtonsTest, PassOnAnotherSeatsDiscardStopsTheCountdown) {
  table.hand({"2p"_t, "5p"_t, "7s"_t, "3s"_t});
  table.prompt({1, 4});
  // A value other than 0, so that the reset is visible. The seconds likewise go from the prompt's
  // 9 back to the fixture's TurnSeconds of 15.
  c.win.TurnCountdownTicks = 13;
  input().click(m.Operation(4));
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}}));
  EXPECT_EQ(c.win.TurnCountdownOn, 0);
  EXPECT_EQ(c.win.TurnCountdownTicks, 0);
  EXPECT_EQ(c.win.CountdownSeconds, 15);
  EXPECT_FALSE(m.Time_Img.Visible || m.Number.Visible);
}

// Four tiles mean no discard is due. Although the hand holds the indicator tile Gd, not even a
// pass is sent and the tile stays.
TEST_F(ClaimButtonsTest, ShangTaiWithoutADiscardDueOnlyClosesThePrompt) {
  table.hand({"2p"_t, "Gd"_t, "7s"_t, "3s"_t});
  table.prompt({4, 5});
  input().click(m.Operation(5));
  EXPECT_TRUE(table.sent().empty());
  expectPromptClosed();
  EXPECT_EQ(table.own().HandCount, 4);
}

TEST_F(ClaimButtonsTest, ShangTaiDiscardsTheFirstWildOrIndicatorTileAfterThePass) {
  table.hand({"2p"_t, "Wd"_t, "Gd"_t, "3s"_t, "4s"_t});
  table.prompt({4, 5});
  input().click(m.Operation(5));
  // Wd is the wild tile and Gd the indicator; Wd stands first, in slot 5, so it goes out, shown by
  // image 40 + 5 = 45. The discard follows the pass and has 1 in v1, where a plain discard has 0.
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 1, 0, 0x4000 | "Wd"_t}}));
  EXPECT_EQ(c.table.LastDiscardImage, 45);
  EXPECT_EQ(m.MJ_Image(45).Width, 36);
  EXPECT_EQ(table.own().HandCount, 4);
  EXPECT_EQ(c.table.MustDiscard, 0);
  EXPECT_EQ(c.win.TurnCountdownOn, 0);
  expectPromptClosed();
}

TEST_F(ClaimButtonsTest, ShangTaiWithoutSuchATileLeavesTheTurnOpen) {
  table.hand({"2p"_t, "3p"_t, "3s"_t, "4s"_t, "9s"_t});
  table.prompt({4, 5});
  input().click(m.Operation(5));
  // The pass is held back too: it leaves only with the tile the player then clicks, and that
  // discard has 0 in v1.
  EXPECT_TRUE(table.sent().empty());
  EXPECT_EQ(c.table.MustDiscard, -1);
  input().click(table.slotImage(8));
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 0, 0, 0x4000 | "9s"_t}}));
}

TEST_F(ClaimButtonsTest, DubaoRaisesTheListedTilesAndWaitsForTheClick) {
  table.hand({"2p"_t, "7s"_t, "5p"_t, "7s"_t, "3s"_t});
  table.prompt({4, 6});
  // Entry 0 is 2 and two tiles follow it. Three images rise by 10 pixels all the same, because 7s
  // stands in both slot 5 and slot 7.
  c.table.DubaoTiles[0] = 2;
  c.table.DubaoTiles[1] = "7s"_t;
  c.table.DubaoTiles[2] = "3s"_t;
  input().click(m.Operation(6));
  EXPECT_TRUE(table.sent().empty());
  EXPECT_EQ(c.table.DubaoSelect, -1);
  double y = table.own().HandY;
  EXPECT_EQ(table.slotImage(4).Top, y);
  EXPECT_EQ(table.slotImage(5).Top, y - 10);
  EXPECT_EQ(table.slotImage(6).Top, y);
  EXPECT_EQ(table.slotImage(7).Top, y - 10);
  EXPECT_EQ(table.slotImage(8).Top, y - 10);
  input().click(table.slotImage(8));
  // The pass waited for the tile; the discard has 2 in v1.
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 2, 0, 0x4000 | "3s"_t}}));
}

TEST_F(ClaimButtonsTest, WinSendsTheWinAnswer) {
  table.hand({"2p"_t, "2p"_t, "7s"_t, "8s"_t});
  discardAtCentre("9s"_t);
  table.prompt({3, 4});
  input().click(m.Operation(3));
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 128, 0, 0, 0}}));
  EXPECT_EQ(c.table.MustDiscard, 0);
  expectPromptClosed();
}

TEST_F(ClaimButtonsTest, ChowWithTwoPairsWaitsForTheChoice) {
  // The 5s goes with 3s 4s, 4s 6s or 6s 7s, so the click on chow cannot settle the answer.
  // ClaimState is already 1 while the choice is still open.
  table.hand({"3s"_t, "4s"_t, "6s"_t, "7s"_t});
  discardAtCentre("5s"_t);
  table.prompt({0, 4});
  input().click(m.Operation(0));
  EXPECT_TRUE(table.sent().empty());
  EXPECT_EQ(c.win.ClaimState, 1);
  ASSERT_TRUE(m.Chi(2).Visible);
  input().click(m.Chi(2));
  std::vector<Sent> out = table.sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].v0, 4);
  EXPECT_FALSE(m.Chi(0).Visible);
  EXPECT_FALSE(m.Operation(0).Visible);
}

TEST_F(ClaimButtonsTest, KongWithOneCandidateIsSentAtOnce) {
  table.hand({"5s"_t, "5s"_t, "5s"_t, "1p"_t});
  discardAtCentre("5s"_t);
  c.table.OfferedKongMask = 0x10;
  table.prompt({1, 2, 4});
  input().click(m.Operation(2));
  std::vector<Sent> out = table.sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].cmd, 7);
  // The answer equals the single bit of the offered mask, 0x10.
  EXPECT_EQ(out[0].v0, 16);
  expectPromptClosed();
}

TEST_F(ClaimButtonsTest, NothingAwayFromTheTable) {
  table.hand({"5s"_t, "5s"_t, "1p"_t, "9p"_t});
  table.prompt({4});
  // Cleared after the prompt, so the button is still enabled and shown; the click must neither
  // send nor use up the prompt.
  c.table.AtTable = 0;
  input().click(m.Operation(4));
  EXPECT_TRUE(table.sent().empty());
  EXPECT_EQ(c.win.ClaimState, 0);
}

}  // namespace
