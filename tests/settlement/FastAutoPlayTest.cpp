/*
 * Runs single automatic turns of the fast mode and reads back the packets they queue. Each test
 * lays out a hand, opens a prompt with the offered claims, calls AutoPlayTurn and compares the
 * result of table.sent(). A packet with command 7 answers the prompt, and one with command 2
 * discards a tile. In the answers v0 is 1 for a pass, 8 for a pong, 32 for a kong and 128 for a
 * win.
 */
#include <gtest/gtest.h>

#include "settlement/AutoPlay.h"
#include "window/InputFixture.h"

using namespace inputtest;

namespace {

class FastAutoPlayTest : public ::testing::Test {
 protected:
  FastAutoPlayTest() {
    // Flags in this client use -1 for on.
    c.win.FastAutoMode = -1;
    c.win.ClaimState = 3;
  }
  Table table;
  Client& c = table.c;
  MainForm& m = table.m;

  // Another seat's discard at the table centre.
  void discardAtCentre(std::int16_t tile) {
    c.table.LastDiscardTile = tile;
    c.table.LastDiscardImage = 100;
    c.table.LastDiscardSeat = 1;
    m.MJ_Image(100).Move(494, 359, 36, 50);
  }
};

TEST_F(FastAutoPlayTest, OnlyAPassOfferedPassesAndDiscardsTheWorstTile) {
  table.hand({"1s"_t, "2s"_t, "3s"_t, "E"_t, "5p"_t});
  // The prompt's numbers are the offered claims: 1 pong, 2 kong, 3 win, 4 pass and 5 Shang Tai.
  table.prompt({4});
  AutoPlayTurn(c);
  // The pass has to go out before the discard. E is the worst tile because dropping it keeps the
  // chow 1, 2, 3.
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 0, 0, 0x4000 | "E"_t}}));
  // The first hand tile has image 44, so E, the fourth, is image 47.
  EXPECT_EQ(c.table.LastDiscardImage, 47);
  EXPECT_DOUBLE_EQ(m.MJ_Image(47).Left, (1024 - 48) / 2.0);
  EXPECT_EQ(m.MJ_Image(47).Width, 36);
  EXPECT_EQ(table.own().HandCount, 4);
  // The gap is closed and the hand arranged; the own tile size is standing again.
  EXPECT_EQ(c.table.SideTileWidth[0], 48);
  // The hand now ends in slot 7, where 5p has moved down into the place E left.
  EXPECT_EQ(table.slotImage(7).Top, table.own().HandY);
  EXPECT_DOUBLE_EQ(table.slotImage(7).Left, table.own().HandX + 48 * 7);
}

TEST_F(FastAutoPlayTest, TheFirstFiveWinsOfAHandPassAndTheSixthIsTaken) {
  table.hand({"1s"_t, "2s"_t, "3s"_t, "4p"_t, "4p"_t});
  for (int prompt = 1; prompt <= 5; ++prompt) {
    // The pass is followed by a discard, so the hand must be laid anew for each prompt. The count
    // of passed wins is kept outside the hand and survives this.
    table.hand({"1s"_t, "2s"_t, "3s"_t, "4p"_t, "4p"_t});
    table.prompt({3, 4});
    AutoPlayTurn(c);
    std::vector<Sent> out = table.sent();
    ASSERT_EQ(out.size(), 2u) << prompt;
    EXPECT_EQ(out[0], (Sent{7, 2, 1, 0, 0, 0}));
    EXPECT_EQ(out[1].cmd, 2);
  }
  table.hand({"1s"_t, "2s"_t, "3s"_t, "4p"_t, "4p"_t});
  table.prompt({3, 4});
  AutoPlayTurn(c);
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 128, 0, 0, 0}}));
  EXPECT_EQ(c.table.ClaimAnswered, -1);
  EXPECT_EQ(table.own().HandCount, 5);
}

TEST_F(FastAutoPlayTest, AfterTheOwnShangTaiAWinOnADiscardIsTakenAtOnce) {
  c.table.ShangTaiDone = -1;
  table.hand({"1s"_t, "2s"_t, "3s"_t, "4p"_t});
  discardAtCentre("4p"_t);
  table.prompt({3, 4});
  AutoPlayTurn(c);
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 128, 0, 0, 0}}));
  // The claimed tile stands up beside the hand.
  rt::Image& claimed = m.MJ_Image(100);
  EXPECT_EQ(claimed.Top, table.own().HandY);
  EXPECT_DOUBLE_EQ(claimed.Left, table.slotImage(7).Left + 48);
  EXPECT_EQ(claimed.Width, 48);
  EXPECT_EQ(claimed.Height, 78);
  EXPECT_EQ(claimed.picture().id(), 201 + 27 + 3);
}

TEST_F(FastAutoPlayTest, AfterTheOwnShangTaiTheNewestTileIsDiscarded) {
  c.table.ShangTaiDone = -1;
  table.hand({"E"_t, "1s"_t, "2s"_t, "3s"_t, "5p"_t});
  table.prompt({4});
  AutoPlayTurn(c);
  // E would be the worst tile, but after Shang Tai the choice by value no longer applies and the
  // last tile goes out.
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 0, 0, 0x4000 | "5p"_t}}));
}

TEST_F(FastAutoPlayTest, ShangTaiOfferedWithADiscardDuePlaysTheFirstWildOrIndicatorTile) {
  table.hand({"1s"_t, "Gd"_t, "3s"_t, "Wd"_t, "5p"_t});
  table.prompt({1, 3, 4, 5});
  // Nine passed wins are past the limit of five, so the offered win would be taken if Shang Tai
  // did not come first.
  c.settle.AiPassedWins = 9;
  AutoPlayTurn(c);
  // Gd stands before Wd in the hand and is played. The 1 in v1 sets this discard apart from a
  // plain one, which carries 0 there.
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 1, 0, 0x4000 | "Gd"_t}}));
  EXPECT_EQ(c.table.LastDiscardImage, 45);
  EXPECT_EQ(c.table.MustDiscard, 0);
  EXPECT_EQ(table.own().HandCount, 4);
}

TEST_F(FastAutoPlayTest, ShangTaiWithoutSuchATileInTheHandPlaysAPlainTurn) {
  table.hand({"1s"_t, "2s"_t, "3s"_t, "E"_t, "5p"_t});
  table.prompt({4, 5});
  AutoPlayTurn(c);
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 0, 0, 0x4000 | "E"_t}}));
}

TEST_F(FastAutoPlayTest, PongOnlyWhenItGainsMoreThan150) {
  // 3, 4, 5, 5, 6, 7: two chows already; the pong of 5 is refused.
  table.hand({"3s"_t, "4s"_t, "5s"_t, "5s"_t, "6s"_t, "7s"_t, "9p"_t});
  discardAtCentre("5s"_t);
  table.prompt({1, 4});
  AutoPlayTurn(c);
  // Keeping the hand is worth 2000 and the pong 902. The refusal sends the pass alone, with no
  // discard after it.
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}}));

  table.hand({"5s"_t, "5s"_t, "1p"_t, "9p"_t});
  discardAtCentre("5s"_t);
  table.prompt({1, 4});
  AutoPlayTurn(c);
  std::vector<Sent> out = table.sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].cmd, 7);
  EXPECT_EQ(out[0].v0, 8);
  // Only the low byte of v3 is compared, since that is where the tile sits.
  EXPECT_EQ(out[0].v3 & 0xFF, "5s"_t);
  EXPECT_EQ(c.table.ClaimAnswered, -1);
}

TEST_F(FastAutoPlayTest, AnOfferedKongIsSentByTheChooser) {
  table.hand({"5s"_t, "5s"_t, "5s"_t, "5s"_t, "9p"_t});
  c.table.OfferedKongMask = 0x20;
  table.prompt({2, 4});
  AutoPlayTurn(c);
  std::vector<Sent> out = table.sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].cmd, 7);
  EXPECT_EQ(out[0].v0, 32);
}

// With the send ring full the kong packet is dropped, but the kong was chosen and answered:
// the turn must not go on to a discard of its own as if nothing had been sent.
TEST_F(FastAutoPlayTest, AKongChosenWhileTheSendRingIsFullEndsTheTurn) {
  table.hand({"5s"_t, "5s"_t, "5s"_t, "5s"_t, "9p"_t});
  c.table.OfferedKongMask = 0x20;
  table.prompt({2, 4});
  // Reading the sent packets first empties the ring, so that the positions set next describe its
  // whole state.
  table.sent();
  c.link.SendRing.read = 0;
  // With read at 0, writing one more packet would bring write round to read, and a full ring would
  // then look like an empty one.
  c.link.SendRing.write = kRingSize - kPacketSize;  // 127 packets waiting: no room for one more
  AutoPlayTurn(c);
  EXPECT_EQ(c.link.SendRing.write, kRingSize - kPacketSize);
  EXPECT_EQ(c.table.ClaimAnswered, -1);
  EXPECT_EQ(table.own().HandCount, 5) << "no discard after the kong";
}

TEST_F(FastAutoPlayTest, AKongTheHandCannotMakeStillAnswersThePrompt) {
  // Three 5s are one short of the offered kong. The prompt must still be answered, so the turn
  // falls back to a pass and a discard.
  table.hand({"5s"_t, "5s"_t, "5s"_t, "1p"_t, "9p"_t});
  c.table.OfferedKongMask = 0x20;
  table.prompt({2, 4});
  AutoPlayTurn(c);
  std::vector<Sent> out = table.sent();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], (Sent{7, 2, 1, 0, 0, 0}));
  EXPECT_EQ(out[1].cmd, 2);
}

}  // namespace
