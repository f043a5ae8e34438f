#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/DispatchFixture.h"
#include "runtime/Errors.h"
#include "table/PictureTables.h"

using namespace dispatchtest;

namespace {

// A seat packet: tags 0x20 for exposed tiles, 0x10 for concealed ones, in that order.
Packet272 Seat(int seat, int front, int back, int discards, std::vector<int> exposed, std::vector<int> concealed) {
  Packet272 p = ServerPacket(40, seat, {0, front, 0, back});
  p[7] = static_cast<std::uint8_t>(discards);
  int k = 0;
  for (int t : exposed) {
    p[static_cast<std::size_t>(16 + 2 * k)] = 0x20;
    p[static_cast<std::size_t>(17 + 2 * k++)] = static_cast<std::uint8_t>(t);
  }
  for (int t : concealed) {
    if (k >= 24) break;
    p[static_cast<std::size_t>(16 + 2 * k)] = 0x10;
    p[static_cast<std::size_t>(17 + 2 * k++)] = static_cast<std::uint8_t>(t);
  }
  return p;
}

struct RestoreDesk : Desk {
  RestoreDesk() {
    seated(1);
    c.table.WallFront = 20;
    c.table.WallBack = 18;
    c.table.WildTile = "5m"_t;
  }
  void header(int special = "4m"_t) { send(ServerPacket(41, 8, {3, 4, special, "3m"_t})); }
  int picture(int image) { return m.MJ_Image(image).picture().id(); }
  int tilePic(int index) { return PictureId(c.table.pics.TilePictureIds[static_cast<std::size_t>(index)]); }
};

// The images that the seats' hands and laid melds hold, where two of them name the same one.
std::vector<int> ImagesHeldTwice(const Client& c) {
  std::set<int> held;
  std::vector<int> twice;
  for (int p = 0; p < 4; ++p) {
    const PlayerRecord& r = c.table.Players[static_cast<std::size_t>(p)];
    auto hold = [&](int k) {
      int image = r.Slots[static_cast<std::size_t>(k)].Image;
      if (image >= 0 && !held.insert(image).second) twice.push_back(image);
    };
    for (int k = r.HandStart; k < r.HandStart + r.HandCount && k < kSlots; ++k) hold(k);
    for (int k = p == 0 ? 1 : 2; k <= r.MeldEnd - 3 && k < r.HandStart; ++k) hold(k);
  }
  return twice;
}

TEST(TableRestore, TheHeaderClearsTheTableAndRecordsDealerDiceAndTiles) {
  RestoreDesk d;
  d.c.table.NamesReceived = 5;
  d.header();
  EXPECT_EQ(d.c.table.NamesReceived, 0);
  EXPECT_EQ(d.m.Zhuang.Caption, "东");
  EXPECT_TRUE(d.m.Host.Visible);
  EXPECT_TRUE(d.m.ZhiNan.Visible);
  EXPECT_EQ(d.c.table.DealerSeatBit, 8);
  EXPECT_EQ(d.c.table.DealState, "4m"_t);
  EXPECT_EQ(d.c.table.IndicatorTile, "3m"_t);
  EXPECT_EQ(d.c.table.Dice, (std::array<std::int16_t, 2>{3, 4}));
  EXPECT_FALSE(d.m.AnNiu(1).Enabled);
  EXPECT_EQ(d.c.win.ButtonLatch[2], -1);
  EXPECT_EQ(d.c.table.WildTile, "5m"_t);
}

TEST(TableRestore, ConcealedTilesStandFaceDownFromSlotFourAndTheWallIsRedrawn) {
  RestoreDesk d;
  d.header();
  d.send(Seat(1, 30, 5, 0, {}, {"E"_t, "S"_t, "W"_t}));
  const PlayerRecord& own = d.c.table.Players[0];
  EXPECT_EQ(own.HandStart, 4);
  EXPECT_EQ(own.HandCount, 3);
  EXPECT_EQ(own.Slots[4].Image, 20);
  EXPECT_EQ(own.Slots[6].Tile, "W"_t);
  EXPECT_EQ(own.Slots[4].State, 0);
  EXPECT_EQ(d.picture(20), d.tilePic(7));
  EXPECT_EQ(d.m.MJ_Image(21).Left, own.HandX + 5 * 48);
  d.send(Seat(2, 31, 3, 0, {}, {}));
  d.send(Seat(4, 29, 4, 0, {}, {}));
  d.send(Seat(8, 31, 6, 2, {}, {"1s"_t}));
  EXPECT_EQ(d.c.table.RestoreDone, -1);
  EXPECT_EQ(d.c.table.NamesReceived, 0);
  // m = 3 (odd) moves the back by 4; the rest of the wall from front + 31 to there.
  EXPECT_EQ(d.c.table.WallBack, 22);
  EXPECT_EQ(d.c.table.WallFront, 51);
  EXPECT_TRUE(d.m.MJ_Image(23).Visible);  // the image after the back, m odd
  // The rest of the wall runs round to the back past the images the hand took; those stay in
  // their places and show the hand's tiles face up, not the wall's backs.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(d.picture(20 + k), d.tilePic(PictureIndexOf(4, static_cast<std::int16_t>("E"_t + k)))) << k;
    EXPECT_TRUE(d.m.MJ_Image(20 + k).Visible) << k;
  }
  EXPECT_EQ(d.m.MJ_Image(21).Left, own.HandX + 5 * 48);
  EXPECT_TRUE(d.m.MJ_Image(51).Visible);
  EXPECT_EQ(d.picture(51), d.tilePic(44));  // wall side 1, lying back
  EXPECT_TRUE(d.m.HXP_Image.Visible);
  EXPECT_EQ(d.m.HX_Image.picture().id(), d.tilePic(144 + 2 * 9 + 4));
}

// Exposed tiles lie in the slots a played hand's melds take, from slot 1 of the own row (slot
// 2 of the others'): a kong takes three of them, its fourth tile lies over the second tile, 17
// pixels higher, in no slot; the hand starts three slots a meld further on, as after the claims.
TEST(TableRestore, AKongTakesThreeMeldSlotsAndItsFourthTileLiesOverTheSecond) {
  RestoreDesk d;
  d.header("4m"_t);
  d.send(Seat(1, 30, 5, 0, {"E"_t, "9s"_t, "9s"_t, "9s"_t, "9s"_t}, {"S"_t}));
  const PlayerRecord& own = d.c.table.Players[0];
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(own.Slots[static_cast<std::size_t>(s)].State, slot::Pong) << s;
    EXPECT_EQ(own.Slots[static_cast<std::size_t>(s)].Tile, "9s"_t) << s;
    EXPECT_EQ(own.Slots[static_cast<std::size_t>(s)].Image, 20 + s - 1) << s;
  }
  // The fourth (image 23) lies on the second (image 21), and the tile after it takes slot 4.
  const rt::Image &second = d.m.MJ_Image(21), &fourth = d.m.MJ_Image(23);
  EXPECT_EQ(fourth.Left, second.Left);
  EXPECT_EQ(fourth.Top, second.Top - 17);
  EXPECT_EQ(own.Slots[4].Tile, "E"_t);  // sorted after the bamboo
  EXPECT_EQ(own.Slots[4].Image, 24);
  EXPECT_NE(own.Slots[4].State, slot::Pong);
  EXPECT_EQ(own.MeldEnd, 7);
  EXPECT_EQ(own.HandStart, 8);
  EXPECT_EQ(own.Slots[8].Tile, "S"_t);
  // The meld slots lie where the played melds do: slot 1 at the first meld place.
  EXPECT_EQ(d.m.MJ_Image(20).Left, own.HandX + 1 * (45 - 2));
}

// Four melds with kongs and the two concealed tiles of the seat's turn fit the record whole, in
// the own row and in the others': the hand starts at slot 16, as after four claims.
TEST(TableRestore, FourMeldsWithKongsKeepEveryConcealedTile) {
  RestoreDesk d;
  d.header("Gd"_t);
  std::vector<int> twoKongs{"9p"_t, "9p"_t, "9p"_t, "9p"_t, "1m"_t, "1m"_t, "1m"_t, "1m"_t,
                            "5s"_t, "5s"_t, "5s"_t, "W"_t,  "W"_t,  "W"_t};
  std::vector<int> threeKongs{"2s"_t, "2s"_t, "2s"_t, "2s"_t, "6m"_t, "6m"_t, "6m"_t, "6m"_t,
                              "8p"_t, "8p"_t, "8p"_t, "8p"_t, "E"_t,  "E"_t,  "E"_t};
  d.send(Seat(1, 60, 5, 0, twoKongs, {"3p"_t, "7s"_t}));
  d.send(Seat(8, 60, 5, 0, threeKongs, {"N"_t, "S"_t}));
  for (int p : {0, 1}) {
    const PlayerRecord& r = d.c.table.Players[static_cast<std::size_t>(p)];
    EXPECT_EQ(r.HandStart, 16) << p;
    EXPECT_EQ(r.MeldEnd, p == 0 ? 15 : 16) << p;
    EXPECT_EQ(r.HandCount, 2) << p;
    int melds = 0;
    for (const HandSlot& s : r.Slots) melds += s.State == slot::Pong;
    EXPECT_EQ(melds, 12) << p;
  }
  EXPECT_EQ(d.c.table.Players[0].Slots[17].Tile, "7s"_t);
  EXPECT_EQ(d.c.table.Players[1].Slots[12].Tile, "E"_t) << "no meld tile lost";
  EXPECT_EQ(ImagesHeldTwice(d.c), std::vector<int>{});
}

TEST(TableRestore, RedDragonsAndTheSpecialTileArePutAsideAboveTheHand) {
  RestoreDesk d;
  d.header("4m"_t);
  d.send(Seat(4, 30, 5, 0, {"Rd"_t, "4m"_t, "Rd"_t}, {}));  // carol, relative seat 2
  const PlayerRecord& top = d.c.table.Players[2];
  EXPECT_EQ(top.RedAsideCount, 2);
  EXPECT_EQ(top.SpecialAsideCount, 1);
  EXPECT_EQ(top.HandStart, 4);
  const auto& aside = d.c.table.PutAsideImages[2];
  EXPECT_EQ(d.m.MJ_Image(aside[0]).Top, top.HandY);
  EXPECT_EQ(d.m.MJ_Image(aside[1]).Top, top.HandY - 18);
  EXPECT_EQ(d.m.MJ_Image(aside[4]).Left, top.HandX - 34);
  EXPECT_EQ(d.picture(aside[0]), d.tilePic(76));
  EXPECT_EQ(d.picture(aside[4]), d.tilePic(72 + 2 * 9 + 3));
  EXPECT_EQ(d.c.table.RestoreTaken, 3);
}

TEST(TableRestore, TheWallShownWrapsPastTheLastImageAndAnEvenBackHidesTheImageBeforeIt) {
  RestoreDesk d;
  d.c.table.WallFront = 130;
  d.c.table.WallBack = 10;
  d.header();
  for (int seat : {1, 2, 4, 8}) d.send(Seat(seat, 4, 0, 0, {}, {}));
  EXPECT_EQ(d.c.table.WallBack, 13);
  EXPECT_FALSE(d.m.MJ_Image(12).Visible);
  EXPECT_TRUE(d.m.MJ_Image(134).Visible);
  EXPECT_TRUE(d.m.MJ_Image(0).Visible);
  EXPECT_TRUE(d.m.MJ_Image(11).Visible);
  EXPECT_FALSE(d.m.MJ_Image(133).Visible);
  EXPECT_EQ(d.c.table.WallFront, 134);
}

TEST(TableRestore, MoreTilesThanTheRecordHoldsAreDroppedWithoutFault) {
  RestoreDesk d;
  d.header("4m"_t);
  std::vector<int> many(24, "E"_t);
  d.send(Seat(1, 40, 5, 0, {}, many));  // 24 concealed pairs: 14 kept, and only 15 slots free
  EXPECT_EQ(d.c.table.Players[0].HandCount, 14);
  std::vector<int> exposed;
  for (int i = 0; i < 6; ++i)
    for (int k = 0; k < 4; ++k) exposed.push_back("1s"_t + i);  // six sets of four
  d.send(Seat(2, 40, 5, 0, exposed, {}));
  const PlayerRecord& right = d.c.table.Players[3];
  EXPECT_LE(right.MeldEnd, 19);
  EXPECT_EQ(right.HandCount, 0);
  EXPECT_LT(right.HandStart, 19) << "the hand still starts inside the slots";
  for (const HandSlot& s : right.Slots) EXPECT_LT(s.Image, 136);
}

// A second record for a seat (or one without the header that empties the table) would lay its
// tiles over the hand the seat holds: it is refused and the hand stays whole.
TEST(TableRestore, ARecordForASeatThatHoldsItsTilesChangesNothing) {
  RestoreDesk d;
  d.header("4m"_t);
  d.send(Seat(4, 40, 5, 0, {"1s"_t, "1s"_t, "1s"_t}, {0x31, 0x32, 0x33, 0x34}));
  const PlayerRecord& top = d.c.table.Players[2];
  PlayerRecord before = top;
  std::int16_t taken = d.c.table.RestoreTaken;
  EXPECT_THROW(d.send(Seat(4, 40, 5, 0, {"2s"_t, "2s"_t, "2s"_t}, {"1m"_t})), rt::RuntimeFault);
  EXPECT_EQ(top.HandStart, before.HandStart);
  EXPECT_EQ(top.HandCount, before.HandCount);
  EXPECT_EQ(top.MeldEnd, before.MeldEnd);
  for (int k = 0; k < kSlots; ++k) EXPECT_EQ(top.Slots[k].Image, before.Slots[k].Image) << k;
  EXPECT_EQ(d.c.table.RestoreTaken, taken);
}

// A seat's record that comes outside a restore (no header before it) lays nothing: its tiles
// would take wall images that the hand's own draws take next.
TEST(TableRestore, ARecordOutsideARestoreChangesNothing) {
  RestoreDesk d;
  d.send(ServerPacket(4, 8, {3, 4, 2, 5}));  // a hand start
  std::array<PlayerRecord, 4> before = d.c.table.Players;
  d.send(Seat(8, 30, 5, 0, {}, {"E"_t, "S"_t}));
  d.send(Seat(1, 30, 5, 0, {"1s"_t, "2s"_t, "3s"_t}, {"E"_t, "S"_t}));
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(d.c.table.Players[p].HandCount, before[p].HandCount) << p;
    EXPECT_EQ(d.c.table.Players[p].MeldEnd, before[p].MeldEnd) << p;
  }
  EXPECT_EQ(d.c.table.NamesReceived, 0);
  d.send(ServerPacket(5, 8, {}));                 // dave's draw
  d.send(ServerPacket(5, 1, {0, 0, 0, "W"_t}));  // the own draw
  EXPECT_EQ(ImagesHeldTwice(d.c), std::vector<int>{});
  // The restore that follows, header first, is laid as usual.
  d.header();
  d.send(Seat(1, 30, 5, 0, {}, {"E"_t, "S"_t}));
  EXPECT_EQ(d.c.table.Players[0].HandCount, 2);
}

}  // namespace
