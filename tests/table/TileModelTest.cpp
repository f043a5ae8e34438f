/*
 * Checks the small conversions the table relies on: seat flags to indices, seats relative to the
 * own one, hand slots, tile names and picture numbers. The seat cases build on the flag
 * conversion, writing IndexToFlag results into Players[0].SeatBit before calling RelativeSeat.
 * Hand lookup depends on the own record's HandStart and HandCount, so those are set before each
 * group of checks.
 */
#include <gtest/gtest.h>

#include "support/TestClient.h"
#include "table/TileModel.h"

namespace {

TEST(TileModelTest, FlagAndIndexConversions) {
  // The index is that of the highest set bit, so 3 gives 1 and 15 gives 3; flags 0 and 1 share
  // index 0.
  struct Case {
    int flag, index;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {8, 3}, {15, 3}, {128, 7}};
  for (const Case& k : cases) EXPECT_EQ(FlagToIndex(static_cast<std::uint8_t>(k.flag)), k.index) << k.flag;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(IndexToFlag(static_cast<std::uint8_t>(i)), 1 << i);
}

TEST(TileModelTest, RelativeSeatPlacesEveryOtherSeatAroundTheOwnOne) {
  TestClient t;
  for (int own = 0; own < 4; ++own) {
    t.c.table.Players[0].SeatBit = IndexToFlag(static_cast<std::uint8_t>(own));
    EXPECT_EQ(RelativeSeat(t.c, IndexToFlag(static_cast<std::uint8_t>(own))), 0);
  }
  t.c.table.Players[0].SeatBit = 1;
  // The result is (own index - other index) mod 4: flag 8 has index 3, so (0 - 3 + 4) % 4 = 1.
  EXPECT_EQ(RelativeSeat(t.c, 8), 1);  // left
  EXPECT_EQ(RelativeSeat(t.c, 4), 2);  // opposite
  EXPECT_EQ(RelativeSeat(t.c, 2), 3);  // right
  t.c.table.Players[0].SeatBit = 0;    // no seat yet behaves like seat index 0
  EXPECT_EQ(RelativeSeat(t.c, 8), 1);
}

TEST(TileModelTest, FindInHandSearchesOnlyTheOwnConcealedSlots) {
  TestClient t;
  PlayerRecord& own = t.c.table.Players[0];
  own.HandStart = 7;
  own.HandCount = 11;  // one meld: slots 7..17
  for (int i = 0; i < kSlots; ++i) own.Slots[i].Image = static_cast<std::int16_t>(100 + i);
  EXPECT_EQ(FindInHand(t.c, 107), 7);
  EXPECT_EQ(FindInHand(t.c, 117), 17);
  EXPECT_EQ(FindInHand(t.c, 105), -1);  // in the meld
  EXPECT_EQ(FindInHand(t.c, 118), -1);  // past the hand
  own.HandCount = 0;
  EXPECT_EQ(FindInHand(t.c, 107), -1);
  t.c.table.Players[1].Slots[4].Image = 50;
  EXPECT_EQ(FindInHand(t.c, 50), -1);
}

TEST(TileModelTest, TileNames) {
  struct Case {
    int number, suit;
    const char* name;
  } cases[] = {{1, 1, "东风"}, {4, 1, "北风"}, {5, 1, "红中"}, {6, 1, "发财"}, {7, 1, "白板"},
               {8, 1, ""},     {3, 2, "3条"},  {9, 4, "9万"},  {1, 8, "1筒"},  {5, 16, ""}, {2, 0, ""}};
  for (const Case& k : cases)
    EXPECT_EQ(TileName(static_cast<std::int16_t>(k.number), static_cast<std::int16_t>(k.suit)), k.name)
        << k.number << "/" << k.suit;
}

TEST(TileModelTest, PictureIndexOfTiles) {
  EXPECT_EQ(PictureIndexOf(0, "E"_t), 0);     // East, view 0
  // The number is view * 36 + suit index * 9 + number - 1, here 4 * 36 + 3 * 9 + 8 = 179.
  EXPECT_EQ(PictureIndexOf(4, "9p"_t), 179);   // 9 dots, own standing hand
  EXPECT_EQ(PictureIndexOf(1, "3m"_t), 1 * 36 + 2 * 9 + 2);
  EXPECT_EQ(StandingBack(4), 151);
  EXPECT_EQ(LyingBack(0), 8);
  EXPECT_TRUE(MustDiscardCount(14));
  EXPECT_TRUE(MustDiscardCount(2));
  EXPECT_FALSE(MustDiscardCount(13));
}

}  // namespace
