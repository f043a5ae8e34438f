// The own turn as the server drives it: the prompt, the player's click, the server's echo of
// the discard and the next seat's draw, which lays the discard into the own row.
#include <gtest/gtest.h>

#include "dispatch/CommandHandlers.h"
#include "window/InputFixture.h"

using namespace inputtest;

namespace {

TEST(OwnTurnFlow, TheClickedTileGoesFromTheCentreIntoTheOwnRowAtTheNextDraw) {
  Table t;
  Client& c = t.c;
  c.table.DealState = 1;
  // Seats around the own seat bit 2: left 1, opposite 8, right 4.
  c.table.Players[1].SeatBit = 1;
  c.table.Players[2].SeatBit = 8;
  c.table.Players[3].SeatBit = 4;
  t.hand({"2p"_t, "5p"_t, "1m"_t, "7s"_t, "3s"_t});
  CommandRecord prompt;
  prompt.Cmd = 6;
  prompt.Seat = 2;
  prompt.V[0] = 1;  // the pass
  c.link.Packet = {};
  c.link.Packet[100] = 9;
  OnClaimPrompt(c, prompt);
  ASSERT_EQ(c.table.MustDiscard, -1);

  rt::Image& tile = t.slotImage(6);
  t.t.v.rt.input.click(tile);
  EXPECT_EQ(t.sent(), (std::vector<Sent>{{7, 2, 1, 0, 0, 0}, {2, 2, 0, 0, 0, 0x4000 | "1m"_t}}));
  double centreLeft = tile.Left, centreTop = tile.Top;

  // The echo finds the tile in place and leaves the hand alone.
  CommandRecord echo;
  echo.Cmd = 2;
  echo.Seat = 2;
  echo.V[3] = "1m"_t;
  OnDiscard(c, echo);
  EXPECT_EQ(t.own().HandCount, 4);
  EXPECT_DOUBLE_EQ(tile.Left, centreLeft);
  EXPECT_EQ(c.table.LastDiscardTile, "1m"_t);

  // The seat on the right (seat bit 4) draws next: the discard is laid into the own row.
  CommandRecord draw;
  draw.Cmd = 5;
  draw.Seat = 4;
  OnDraw(c, draw);
  EXPECT_TRUE(tile.Visible);
  EXPECT_FALSE(tile.Left == centreLeft && tile.Top == centreTop);
  EXPECT_EQ(c.table.BlinkCount, 3);
  EXPECT_EQ(c.table.LastDiscardImage, 46);
  EXPECT_EQ(t.own().HandCount, 4);
}

}  // namespace
