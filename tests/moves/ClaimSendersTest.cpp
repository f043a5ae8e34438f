// The claim answers: packet values, meld slots, and the prompt marked answered.
#include <gtest/gtest.h>

#include <functional>

#include "MovesFixture.h"
#include "moves/ClaimSenders.h"

namespace movestest {
namespace {

using Bytes = std::array<std::uint8_t, 8>;

struct SendersTest : ::testing::Test {
  Table h;
  PlayerRecord& own = h.seat(0);

  // An own hand of 13 concealed tiles from slot 4, images 40 and up, the discard at image 90.
  void hand(const std::vector<std::int16_t>& tiles) {
    // Slots 1 to 3 stay in front of the hand for the meld an answer writes. Slots past the given
    // tiles are not cleared, so a shorter hand after a longer one needs its Slots reset first.
    own.HandStart = 4;
    own.MeldEnd = 3;
    own.HandCount = static_cast<std::int16_t>(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i)
      own.Slots[4 + i] = {slot::InHand, tiles[i], static_cast<std::int16_t>(40 + i)};
    h.c.table.LastDiscardImage = 90;
    // Opens the prompt again, so that a later -1 can only come from the sender under test.
    h.c.table.ClaimAnswered = 0;
  }
  Answer only() {
    std::vector<Answer> sent = h.sent();
    EXPECT_EQ(sent.size(), 1u);
    // Falls back to a blank Answer, because the failed size check above does not stop the function
    // and sent[0] would not exist.
    return sent.empty() ? Answer{} : sent[0];
  }
};

TEST_F(SendersTest, EveryAnswerCarriesTheExactValues) {
  struct Case {
    const char* name;
    std::vector<std::int16_t> tiles;
    std::int16_t discard;
    std::function<void(Client&)> send;
    // Four words, high byte first: the claim kind, then three tiles, each with 0x20 in its high
    // byte. A chow of 2, 3 and 4 of dots is thus kind 0x0004 and three tile words; an added kong
    // fills just the last tile word.
    Bytes bytes;
    std::array<std::int16_t, 3> states;  // of the three meld slots, 0 where none is written
  };
  // The pong case passes 0x145, which is wider than a byte, and still expects plain 5m in the
  // packet.
  const std::vector<Case> cases = {
      {"chow 2, 3 on 4 of dots", {"2p"_t, "3p"_t, "5p"_t}, "4p"_t, [](Client& c) { SendChow(c, 4, 5); },
       {0x00, 0x04, 0x20, "2p"_t, 0x20, "3p"_t, 0x20, "4p"_t}, {2, 2, 2}},
      {"chow 3, 5: the discard last", {"2p"_t, "3p"_t, "5p"_t}, "4p"_t, [](Client& c) { SendChow(c, 5, 6); },
       {0x00, 0x04, 0x20, "3p"_t, 0x20, "5p"_t, 0x20, "4p"_t}, {2, 2, 2}},
      {"pong of 5 of characters", {"1m"_t, "5m"_t, "5m"_t, "6m"_t}, "5m"_t, [](Client& c) { SendPong(c, 0x145); },
       {0x00, 0x08, 0x20, "5m"_t, 0x20, "5m"_t, 0x20, "5m"_t}, {3, 3, 3}},
      {"exposed kong", {"7s"_t, "7s"_t, "7s"_t, "9s"_t}, "7s"_t, [](Client& c) { SendExposedKong(c, 4); },
       {0x00, 0x10, 0x20, "7s"_t, 0x20, "7s"_t, 0x20, "7s"_t}, {4, 4, 4}},
      {"added kong of West", {"1s"_t, "W"_t}, 0, [](Client& c) { SendAddedKong(c, 5); },
       {0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x20, "W"_t}, {6, 0, 0}},
      {"concealed kong", {"8p"_t, "8p"_t, "8p"_t, "8p"_t, "E"_t}, 0, [](Client& c) { SendConcealedKong(c, 4); },
       {0x00, 0x20, 0x20, "8p"_t, 0x20, "8p"_t, 0x20, "8p"_t}, {5, 5, 5}},
      {"four winds", {"E"_t, "S"_t, "W"_t, "N"_t, "1s"_t}, 0,
       [](Client& c) {
         c.table.WindKongChoice = 1;
         // All four winds are stored, but the packet and the meld slots take the first three;
         // North in slot 7 is not sent.
         c.moves.WindKongSlots = {4, 5, 6, 7};
         SendSpecialKong(c, 1);
       },
       {0x00, 0x20, 0x20, "E"_t, 0x20, "S"_t, 0x20, "W"_t}, {5, 5, 5}},
      {"three dragons", {"Rd"_t, "Gd"_t, "Wd"_t, "1s"_t}, 0,
       [](Client& c) {
         // The cases share one table, so the wind choice left by the case before is withdrawn;
         // index 0 then matches the dragons alone.
         c.table.WindKongChoice = -1;
         c.table.DragonKongChoice = 0;
         c.moves.DragonKongSlots = {4, 5, 6};
         SendSpecialKong(c, 0);
       },
       {0x00, 0x20, 0x20, "Rd"_t, 0x20, "Gd"_t, 0x20, "Wd"_t}, {5, 5, 5}},
      {"win", {"E"_t}, 0, [](Client& c) { SendWin(c); }, {0x00, 0x80, 0, 0, 0, 0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Without this the meld states of the previous case would remain, and the win, which expects 0
    // in all three slots, would fail.
    own.Slots = {};
    hand(k.tiles);
    h.c.table.LastDiscardTile = k.discard;
    auto before = own.Slots;
    k.send(h.c);
    Answer a = only();
    EXPECT_EQ(a.cmd, 7);
    EXPECT_EQ(a.seat, h.bit(0));
    EXPECT_EQ(a.b2, 0);
    EXPECT_EQ(a.b4, 0);
    EXPECT_EQ(a.valueBytes, k.bytes);
    EXPECT_EQ(h.c.table.ClaimAnswered, -1);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(own.Slots[1 + n].State, k.states[n]) << n;
    // The concealed hand and its counters stay as they were until the confirmation.
    EXPECT_EQ(own.HandCount, static_cast<int>(k.tiles.size()));
    // The comparison starts at slot 4 because the senders write the meld into slots 1 to 3.
    for (int i = 4; i < kSlots; ++i) EXPECT_EQ(own.Slots[i].Tile, before[i].Tile) << i;
  }
}

TEST_F(SendersTest, MeldSlotsCopyTheHandSlotsAndTheDiscard) {
  hand({"2p"_t, "3p"_t, "5p"_t});
  h.c.table.LastDiscardTile = "4p"_t;
  // Slots 4 and 6 hold 2 and 5 of dots, no run with the 4: the sender copies the slots it is
  // given, and images 40, 42 and 90 show which ones.
  SendChow(h.c, 4, 6);
  EXPECT_EQ(own.Slots[1].Image, 40);
  EXPECT_EQ(own.Slots[2].Image, 42);
  EXPECT_EQ(own.Slots[3].Image, 90);
  EXPECT_EQ(own.Slots[3].Tile, "4p"_t);
  EXPECT_EQ(own.MeldEnd, 3);

  // A pong answer to a new prompt before any confirmation replaces the chow in the slots.
  hand({"5m"_t, "5m"_t, "2p"_t});
  // Takes the chow's answer out, so that only() below finds the pong alone.
  h.sent();
  SendPong(h.c, "5m"_t);
  EXPECT_EQ(own.Slots[1].Image, 40);
  EXPECT_EQ(own.Slots[2].Image, 41);
  EXPECT_EQ(own.Slots[3].Image, 90);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(own.Slots[k].Tile, "5m"_t) << k;
  EXPECT_EQ(only().v[0], 8);
}

// The two 5m are split by a 6m, and a pair is looked for in neighbouring slots, so the hand has to
// be in order. With both choices at -1, index 0 names no special set. ClaimAnswered stays 0, which
// leaves the prompt open for another answer.
TEST_F(SendersTest, APongWithoutAPairAndAnUnknownSetSendNothing) {
  hand({"5m"_t, "6m"_t, "5m"_t});
  SendPong(h.c, "5m"_t);
  h.c.table.WindKongChoice = -1;
  h.c.table.DragonKongChoice = -1;
  SendSpecialKong(h.c, 0);
  EXPECT_TRUE(h.sent().empty());
  EXPECT_EQ(h.c.table.ClaimAnswered, 0);
}

}  // namespace
}  // namespace movestest
