// The hand reveal's packets and winner layouts; the own meld layouts at the small scale and
// their close-up edge cases.
#include <gtest/gtest.h>

#include <algorithm>

#include "MovesFixture.h"
#include "moves/ClaimSenders.h"
#include "moves/HandReveal.h"
#include "moves/OwnMelds.h"
#include "table/TileModel.h"

namespace movestest {
namespace {

// The own seat deals and throws its fourteenth tile, so each test begins with 13 tiles in every
// hand and an own discard on the table.
struct RevealTest : ::testing::Test {
  Table h;
  Client& c = h.c;
  void SetUp() override {
    h.startHand(0, 40);
    h.deal({"E"_t, "S"_t, "W"_t, "N"_t, "Rd"_t, "Gd"_t, "Wd"_t, "1s"_t, "2s"_t, "3s"_t, "4s"_t, "5s"_t, "6s"_t, "7s"_t});
    h.discardOwn("7s"_t);
  }
  // Reveals every tile of seats other than `except`, four per packet.
  void revealAllBut(int except) {
    // The inner loop ends only because each packet lowers HandCount: 13 tiles take four packets, 4
    // + 4 + 4 + 1. Passing 0 leaves nobody out, as the own seat is not in the loop.
    for (int p = 1; p <= 3; ++p) {
      if (p == except) continue;
      while (h.seat(p).HandCount > 0) h.reveal(p, {"1m"_t, "2m"_t, "3m"_t, "4m"_t});
    }
  }
};

TEST_F(RevealTest, PacketsTakeTheSeatsCountFromTheLastValue) {
  std::vector<std::int16_t> rows;
  for (auto v : {std::array<std::int16_t, 4>{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}) {
    // Maps the numbers onto the codes 0x81 to 0x89, 1p to 9p: 4 becomes 5p, 8 becomes 9p and 9
    // becomes 1p.
    for (auto& x : v) x = static_cast<std::int16_t>(0x80 + x % 9 + 1);
    h.reveal(1, v);
  }
  EXPECT_EQ(h.seat(1).HandCount, 0);
  // Reads one row more than the 13 tiles, to show that the unused values of the last packet did
  // not spill into the fourteenth.
  for (int r = 0; r < 14; ++r) rows.push_back(c.table.RevealedTiles[1][r]);
  // V(3) first in each packet; of the last packet only V(3), 13 tiles in all.
  EXPECT_EQ(rows, (std::vector<std::int16_t>{"5p"_t, "4p"_t, "3p"_t, "2p"_t, "9p"_t, "8p"_t, "7p"_t, "6p"_t, "4p"_t, "3p"_t, "2p"_t, "1p"_t,
                                             "8p"_t, 0}));
  // An own-seat packet changes nothing but the sizes.
  h.reveal(0, {"E"_t, "E"_t, "E"_t, "E"_t});
  EXPECT_EQ(c.table.SideTileWidth[2], 36);
  EXPECT_EQ(h.invariant(-2), "");
}

// Seat 2 wins with 14 tiles, so the packets bring 4 + 4 + 4 + 2. The last one is read from its
// end: E goes to slot 16 and 1s to slot 17. Only slots 4 to 16 are sorted; otherwise the 1s would
// stand before the E.
TEST_F(RevealTest, ATopWinnerBySelfDrawKeepsItsLastTileApart) {
  h.draw(3);
  h.discardOther(3, "1p"_t);
  h.draw(2);
  h.confirm(128, 2, {0, 0, 0});
  revealAllBut(2);
  const PlayerRecord& top = h.seat(2);
  std::array<std::int16_t, 4> a{"9m"_t, "8m"_t, "7m"_t, "6m"_t}, b{"5m"_t, "4m"_t, "3m"_t, "2m"_t}, d{"1m"_t, "9s"_t, "8s"_t, "7s"_t},
      e{0, 0, "1s"_t, "E"_t};
  for (auto* v : {&a, &b, &d}) h.reveal(2, *v);
  // Noted before the last packet, to show that turning the tile up does not move it.
  double lastLeft = h.m.MJ_Image(top.Slots[17].Image).Left;
  h.reveal(2, e);
  EXPECT_EQ(top.Slots[17].Tile, "1s"_t);  // the fourteenth, left unsorted at the end
  EXPECT_EQ(top.Slots[4].Tile, "1m"_t);
  EXPECT_EQ(top.Slots[16].Tile, "E"_t);
  // 201 is the base that the own faces count from too, 72 the step to the top seat's faces, and 9
  // the place of 1s within them.
  EXPECT_EQ(h.pictureOf(top.Slots[17].Image), 201 + 72 + 9);
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(top.Slots[17].Image).Left, lastLeft);
  EXPECT_EQ(h.m.MJ_Image(top.Slots[17].Image).Width, 36);
  EXPECT_EQ(h.m.MJ_Image(top.Slots[17].Image).Height, 39);
  // No discard is laid: the laid-open hand is complete.
  int centre = c.table.LastDiscardImage;
  // The last discard keeps its width of 48, while the tiles laid open are 36 wide.
  EXPECT_EQ(h.m.MJ_Image(centre).Width, 48);
  EXPECT_EQ(h.invariant(-2), "");
}

// The pong takes two of seat 2's 13 tiles and the discard a third, which leaves 10. They start at
// slot 7, since the meld has pushed the start up by three, and arrive as 4 + 4 + 2.
TEST_F(RevealTest, ATopWinnerOnADiscardAfterAMeld) {
  h.draw(3);
  h.discardOther(3, "1p"_t);
  h.confirm(8, 2, {"1p"_t, "1p"_t, "1p"_t});
  h.discardOther(2, "2p"_t);
  h.draw(1);
  h.discardOther(1, "3p"_t);
  // Remembered before the win is confirmed, so the checks below follow this very image.
  int discard = c.table.LastDiscardImage;
  h.confirm(128, 2, {0, 0, 0});
  revealAllBut(2);
  const PlayerRecord& top = h.seat(2);
  ASSERT_EQ(top.HandStart, 7);
  ASSERT_EQ(top.HandCount, 10);
  h.reveal(2, {0x19, 0x18, "Wd"_t, "Gd"_t});
  h.reveal(2, {"Rd"_t, "N"_t, "W"_t, "S"_t});
  h.reveal(2, {0, 0, "E"_t, "Wd"_t});
  // The hand fills slots 7 to 16, so the winning tile takes place 17 with a gap of 5. The top row
  // runs leftwards: 842 - 612 - 5 = 225.
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(discard).Left, 842 - 36 * 17 - 5);
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(discard).Top, 122);
  EXPECT_EQ(h.pictureOf(discard), 201 + 72 + 27 + 2);
  EXPECT_EQ(h.invariant(-2), "");
}

// No packet is sent for the own seat; the hand turns once the three others are revealed. Places
// are noted first, because only the pictures may change.
TEST_F(RevealTest, TheOwnHandIsTurnedFaceUpInPlace) {
  const PlayerRecord& own = h.seat(0);
  std::vector<double> lefts;
  for (int i = own.HandStart; i < own.HandStart + own.HandCount; ++i) lefts.push_back(h.m.MJ_Image(own.Slots[i].Image).Left);
  revealAllBut(0);
  for (int i = own.HandStart; i < own.HandStart + own.HandCount; ++i) {
    EXPECT_EQ(h.pictureOf(own.Slots[i].Image), 201 + PictureIndexOf(0, own.Slots[i].Tile)) << i;
    EXPECT_DOUBLE_EQ(h.m.MJ_Image(own.Slots[i].Image).Left, lefts[i - own.HandStart]);
    EXPECT_EQ(h.m.MJ_Image(own.Slots[i].Image).Width, 48);
    EXPECT_EQ(h.m.MJ_Image(own.Slots[i].Image).Height, 78);
  }
}

// At this scale the left edge is 15 and the slot step 38, the rounded values of 19 and 48 times
// 0.78125. Meld steps keep their fraction, 33.4375, so the two must not be computed alike.
TEST(OwnMelds, SmallScaleSizesAndPlaces) {
  Table h(0, 0.78125f);
  h.startHand(0, 40);
  h.deal({"1s"_t, "1s"_t, "1s"_t, "1s"_t, "5m"_t, "6m"_t, "7m"_t, "8m"_t, "9m"_t, "E"_t, "S"_t, "W"_t, "N"_t, "Rd"_t});
  // The mask bit 0x20 is the same number as the kong kind 32 confirmed below.
  h.prompt(0x20);
  h.pressClaim();
  SendConcealedKong(h.c, static_cast<std::int16_t>(h.ownSlotOf("1s"_t)));
  // The slot is looked up before the confirm, which takes the four tiles out of the concealed
  // hand.
  h.c.table.KongChoices[0] = static_cast<std::int16_t>(h.ownSlotOf("1s"_t));
  h.confirm(32, 0, {"1s"_t, "1s"_t, "1s"_t});
  const PlayerRecord& own = h.seat(0);
  for (int k = 1; k <= 3; ++k) {
    const rt::Image& img = h.m.MJ_Image(own.Slots[k].Image);
    EXPECT_EQ(img.Width, 35);
    EXPECT_EQ(img.Height, 47);
    EXPECT_DOUBLE_EQ(img.Left, 15 + (k + 1) * 33.4375) << k;
  }
  const rt::Image& fourth = h.m.MJ_Image(h.c.table.LastDiscardImage);
  EXPECT_DOUBLE_EQ(fourth.Top, 441 - 14.0625);
  // The same left as the meld's middle tile, k = 2, at 115.3125; the fourth tile lies on it,
  // raised by 14.0625.
  EXPECT_DOUBLE_EQ(fourth.Left, 15 + 3 * 33.4375);
  for (int i = own.HandStart; i < own.HandStart + own.HandCount; ++i) {
    EXPECT_DOUBLE_EQ(h.m.MJ_Image(own.Slots[i].Image).Left, 15 + 38 * i) << i;
    EXPECT_EQ(h.m.MJ_Image(own.Slots[i].Image).Height, 61);
  }
  EXPECT_EQ(h.c.table.SideTileWidth[0], 38);
  EXPECT_EQ(h.c.table.SideTileHeight[0], 61);
}

TEST(OwnMelds, CloseUpWhenTheClaimTakesTheFirstSlotsOrNeighbours) {
  struct Case {
    const char* name;
    std::vector<std::int16_t> hand;
    std::int16_t discard;
    int a, b;  // the chow's hand slots, or -1 for a pong
  };
  // The slots count from 4, where the concealed hand starts. The third chow takes slots 4 and 6,
  // so the tile between them has to close up by a different distance than those behind.
  const Case cases[] = {
      {"chow of neighbours", {"1p"_t, "2p"_t, "4p"_t, "5p"_t, "6p"_t, "5m"_t, "6m"_t, "7m"_t, "1s"_t, "2s"_t, "3s"_t, "E"_t, "E"_t}, "3p"_t, 5, 6},
      {"chow of the first slot", {"1p"_t, "2p"_t, "5p"_t, "6p"_t, "7p"_t, "5m"_t, "6m"_t, "7m"_t, "1s"_t, "2s"_t, "3s"_t, "E"_t, "E"_t}, "3p"_t, 4, 5},
      {"chow over a second tile", {"1p"_t, "2p"_t, "2p"_t, "6p"_t, "7p"_t, "5m"_t, "6m"_t, "7m"_t, "1s"_t, "2s"_t, "3s"_t, "E"_t, "E"_t}, "3p"_t, 4, 6},
      {"pong of the first slot", {"1p"_t, "1p"_t, "5p"_t, "6p"_t, "7p"_t, "5m"_t, "6m"_t, "7m"_t, "1s"_t, "2s"_t, "3s"_t, "E"_t, "S"_t}, "1p"_t, -1, -1},
      {"pong at the end", {"1p"_t, "2p"_t, "3p"_t, "5p"_t, "6p"_t, "7p"_t, "5m"_t, "6m"_t, "7m"_t, "1s"_t, "2s"_t, "E"_t, "E"_t}, "E"_t, -1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Table h;
    // Seat 1 deals, so the own hand has 13 tiles and the dealer has a fourteenth to discard.
    h.startHand(1, 40);
    h.deal(k.hand);
    std::vector<std::int16_t> before = h.ownTiles();
    h.discardOther(1, k.discard);
    h.prompt();
    h.pressClaim();
    if (k.a >= 0) {
      h.c.table.ChowChoices[0] = static_cast<std::int16_t>(k.a);
      h.c.table.ChowChoices[1] = static_cast<std::int16_t>(k.b);
      SendChow(h.c, static_cast<std::int16_t>(k.a), static_cast<std::int16_t>(k.b));
      // Taken from the hand as it stood before the claim, with slot 4 at index 0. The confirm
      // wants the chow in rising order, so it starts from the lowest of the three: 2p and 4p on a
      // 3p give 2p, 3p, 4p.
      std::int16_t lo = before[k.a - 4], hi = before[k.b - 4];
      h.confirm(4, 0, {std::min({lo, hi, k.discard}), static_cast<std::int16_t>(std::min({lo, hi, k.discard}) + 1),
                       static_cast<std::int16_t>(std::min({lo, hi, k.discard}) + 2)});
      // The higher index goes first; erasing a first would shift b by one. This needs a to be
      // below b in the cases.
      before.erase(before.begin() + (k.b - 4));
      before.erase(before.begin() + (k.a - 4));
    } else {
      SendPong(h.c, k.discard);
      h.confirm(8, 0, {k.discard, k.discard, k.discard});
      auto it = std::find(before.begin(), before.end(), k.discard);
      // Erases two neighbours, so equal tiles must stand side by side in the hand and the
      // discard's code must be found there.
      before.erase(it, it + 2);
    }
    // The remaining tiles keep their order and stand at their own slot places.
    EXPECT_EQ(h.ownTiles(), before);
    const PlayerRecord& own = h.seat(0);
    for (int i = own.HandStart; i < own.HandStart + own.HandCount; ++i)
      EXPECT_DOUBLE_EQ(h.m.MJ_Image(own.Slots[i].Image).Left, 19 + 48 * i) << i;
    EXPECT_EQ(h.invariant(0), "");
  }
}

}  // namespace
}  // namespace movestest
