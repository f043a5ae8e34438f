/*
 * Plays out a prompt whose time has run out, then compares the records sent, the hand and the
 * window with what is expected. Four tests set up a hand and a prompt and call TimeoutTurn
 * directly; the last goes through OnClaimPrompt and the timer loop. Reading sent() also empties
 * it, so a second call shows only what came since.
 */
#include <gtest/gtest.h>

#include "dispatch/CommandHandlers.h"
#include "settlement/AutoPlay.h"
#include "window/InputFixture.h"

using namespace inputtest;

namespace {

class TimeoutTurnTest : public ::testing::Test {
 protected:
  Table table;
  Client& c = table.c;
  MainForm& m = table.m;
};

TEST_F(TimeoutTurnTest, OwnTurnPassesThenDiscardsTheNewestTileAtTheCentre) {
  table.hand({"1s"_t, "2s"_t, "3s"_t, "4p"_t, "9p"_t});
  table.prompt({4});
  c.win.ClaimState = 3;
  // These four start away from the values expected at the end (1, 0, 0 and 0), so that the resets
  // show.
  c.table.SpecialKongWindow = 2;
  c.table.SpecialKongDeclared = 1;
  c.table.DubaoSelect = -1;
  c.table.DubaoTiles[0] = 1;
  // The newest tile's slot is the hand count plus 3: five tiles give 8, the two-tile hand further
  // down gives 5.
  rt::Image& newest = table.slotImage(8);
  TimeoutTurn(c);

  // Vector equality checks the order too: the pass goes out before the discard.
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 0, 0, 0x4000 | "9p"_t}}));
  EXPECT_EQ(c.table.ClaimAnswered, -1);
  EXPECT_EQ(c.table.MustDiscard, 0);
  EXPECT_EQ(c.table.LastDiscardImage, 48);
  EXPECT_EQ(c.table.LastDiscardSeat, 0);
  EXPECT_EQ(newest.Width, 36);
  EXPECT_EQ(newest.Height, 50);
  // 488 and 345, reckoned from a size of 48 by 78, not from the 36 by 50 checked above.
  EXPECT_DOUBLE_EQ(newest.Left, (1024 - 48) / 2.0);
  EXPECT_DOUBLE_EQ(newest.Top, (768 - 78) / 2.0);
  EXPECT_EQ(m.Pic1.stackIndex(&newest), 0);
  EXPECT_EQ(newest.picture().id(), 201 + 3 * 9 + 8);
  EXPECT_EQ(table.own().HandCount, 4);
  // The hand is neither closed up nor sorted, and the own tile size stays lying.
  EXPECT_EQ(table.handTiles(), (std::vector<std::int16_t>{"1s"_t, "2s"_t, "3s"_t, "4p"_t}));
  EXPECT_EQ(c.table.SideTileWidth[0], 36);
  EXPECT_EQ(c.table.SpecialKongWindow, 1);
  EXPECT_EQ(c.table.SpecialKongDeclared, 0);
  EXPECT_EQ(c.table.DubaoSelect, 0);
  EXPECT_EQ(c.table.DubaoTiles[0], 0);
  for (int i = 0; i <= 6; ++i) EXPECT_FALSE(m.Operation(i).Visible || m.Operation(i).Enabled) << i;
}

TEST_F(TimeoutTurnTest, AClaimChanceOnlyPasses) {
  table.hand({"1s"_t, "2s"_t, "3s"_t, "4p"_t});
  table.prompt({1, 4});
  m.Gang(1).Visible = m.Chi(3).Visible = true;
  TimeoutTurn(c);
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}}));
  EXPECT_EQ(table.own().HandCount, 4);
  EXPECT_FALSE(m.Gang(1).Visible);
  EXPECT_FALSE(m.Chi(3).Visible);
  EXPECT_EQ(m.Operation(1).picture().id(), 144);
}

TEST_F(TimeoutTurnTest, APassAlreadySentIsNotRepeated) {
  table.hand({"1s"_t, "2s"_t});
  table.prompt({4});
  // The first test finds -1 here after its pass; set beforehand, it holds back the pass but not
  // the discard.
  c.table.ClaimAnswered = -1;
  TimeoutTurn(c);
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{2, 2, 0, 0, 0, 0x4000 | "2s"_t}}));
}

TEST_F(TimeoutTurnTest, SmallScaleLyingSize) {
  Table small(0.78125f);
  small.hand({"1s"_t, "2s"_t});
  small.prompt({4});
  TimeoutTurn(small.c);
  // 36 * 0.78125 = 28.125 and 50 * 0.78125 = 39.0625, held as whole pixels.
  EXPECT_EQ(small.slotImage(5).Width, 28);
  EXPECT_EQ(small.slotImage(5).Height, 39);
}

TEST_F(TimeoutTurnTest, TheMainTickPlaysARunOutPromptOnce) {
  for (bool fast : {false, true}) {
    Table t;
    t.c.win.FastAutoMode = fast ? -1 : 0;
    t.hand({"1s"_t, "2s"_t, "3s"_t, "E"_t, "5p"_t});
    // The server's prompt for the own seat: only the pass offered, two seconds to answer.
    CommandRecord prompt;
    prompt.Cmd = 6;
    prompt.Seat = 2;
    prompt.V[0] = 1;
    t.c.link.Packet = {};
    t.c.link.Packet[100] = 2;
    OnClaimPrompt(t.c, prompt);
    t.m.TimerBong.setEnabled(true);
    // Five seconds outlast the two-second limit, so a second play would show up as extra records.
    t.t.v.loop.runForMs(5'000);
    // Without fast mode the newest tile goes; with it the E is picked from inside the hand.
    std::int16_t discard = fast ? "E"_t : "5p"_t;
    EXPECT_EQ(t.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 0, 0, static_cast<std::int16_t>(0x4000 | discard)}})) << fast;
    EXPECT_EQ(t.c.win.ClaimState, 3);
    // A click on a tile now does nothing.
    t.t.v.rt.input.click(t.slotImage(4));
    EXPECT_TRUE(t.sent().empty());
  }
}

}  // namespace
