// Tile moves that the table cannot take are refused whole: a run-time fault (the loop skips
// the step) and nothing moved, neither the hand records, the wall pointers nor any image.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "MovesFixture.h"
#include "SideFixture.h"
#include "moves/ConfirmedClaims.h"
#include "moves/DealDraw.h"
#include "moves/DiscardDisplay.h"
#include "moves/Side.h"
#include "runtime/Errors.h"

namespace {

using movestest::Table;

// Fourteen tiles, because the own seat deals in the player tests; the onlooker test takes the
// first 13.
const std::vector<std::int16_t> kOwn{"E"_t, "E"_t, "1s"_t, "2s"_t, "3s"_t, "1m"_t, "2m"_t, "3m"_t, "1p"_t, "2p"_t, "3p"_t, "4p"_t, "5p"_t, "6p"_t};

// Everything a tile move may change, as text, so that a difference shows where it lies.
std::string Snapshot(Client& c) {
  std::ostringstream out;
  const TableState& t = c.table;
  for (int p = 0; p < 4; ++p) {
    const PlayerRecord& r = t.Players[p];
    out << "seat " << p << ": " << r.HandStart << " " << r.HandCount << " " << r.MeldEnd << " " << r.RiverX << ","
        << r.RiverY << " |";
    // Goes through the whole slot array, not just HandStart to HandCount, so a write into a meld
    // slot or beyond the hand shows too.
    for (const HandSlot& s : r.Slots) out << " " << s.State << "/" << s.Tile << "/" << s.Image;
    out << "\n";
  }
  out << "wall " << t.WallFront << " " << t.WallBack << " draw " << t.DrawFromFront << " centre " << t.CentreTakenByKong
      << " last " << t.LastDiscardImage << "/" << t.LastDiscardTile << "/" << int{t.LastDiscardSeat} << " kongs "
      << t.KongCount << " draws " << t.SingleDraws << " deal " << t.DealState << "\n";
  for (const auto& row : t.KongTable)
    for (std::int16_t v : row) out << v << " ";
  out << "\n";
  // Reads the 136 tile images themselves, since a refused move could leave the records right and
  // still have moved or turned a tile.
  for (int i = 0; i < 136; ++i) {
    const rt::Image& img = c.main().MJ_Image(i);
    out << i << ":" << img.Left << "," << img.Top << "," << img.Width << "," << img.Height << "," << img.Visible << ","
        << img.picture().id() << " ";
  }
  return out.str();
}

// What prepare changes is part of the state compared against; command alone must leave no trace.
struct Case {
  const char* name;
  std::function<void(Table&)> prepare;  // bring the table to where the command cannot be taken
  std::function<void(Table&)> command;
};

TEST(RefusedMoves, APlayerViewCommandThatCannotBeTakenChangesNothing) {
  // The cases capture this lambda by reference, so it has to be declared before them and live as
  // long.
  auto own = [](Table& h, std::uint8_t count, std::array<std::int16_t, 4> v) { DealTiles(h.c, h.bit(0), count, v); };
  // Each case should fail for its own reason alone. For five tiles the hand is cut to one, so that
  // room is not what refuses them. For the code without a face a tile is discarded first, which
  // frees the fourteenth place; 0x8F lies past 0x89, the 9p.
  const std::vector<Case> cases{
      {"a second deal round to the own full hand", [](Table&) {},
       [&](Table& h) { own(h, 4, {"1s"_t, "2s"_t, "3s"_t, "4s"_t}); }},
      {"a second deal round to another seat", [](Table&) {},
       [](Table& h) { std::array<std::int16_t, 4> v{}; DealTiles(h.c, h.bit(2), 4, v); }},
      {"an own draw into the last slot and past it", [](Table& h) { h.seat(0).HandCount = 15; },
       [&](Table& h) { own(h, 1, {0, 0, 0, "5s"_t}); }},
      {"a back draw of a wall image a hand already holds (the wall ran out)",
       [](Table& h) {
         // Points the wall's back at an image seat 3 already holds, and the next line makes the
         // draw come from the back.
         h.c.table.WallBack = h.seat(3).Slots[5].Image;
         h.c.table.DrawFromFront = 0;
       },
       [](Table& h) { h.draw(2); }},
      {"a deal of five tiles", [](Table& h) { h.seat(0).HandCount = 1; },
       [&](Table& h) { own(h, 5, {"1s"_t, "2s"_t, "3s"_t, "4s"_t}); }},
      {"an own draw of a code without a face", [](Table& h) { h.discardOwn("6p"_t); },
       [&](Table& h) { own(h, 1, {0, 0, 0, 0x8F}); }},
      {"a discard from another seat's empty hand",
       [](Table& h) {
         // With HandStart at 4 and no tiles, HandStart + HandCount - 1 is 3, a meld slot. The pong
         // tile put there has the code being discarded, so taking it by mistake would show in the
         // snapshot.
         h.seat(2).HandCount = 0;
         h.seat(2).Slots[3] = {slot::Pong, "1s"_t, 100};
       },
       [](Table& h) { ShowDiscard(h.c, h.bit(2), "1s"_t); }},
      {"a pong by a seat holding one tile", [](Table& h) { h.seat(1).HandCount = 1; },
       [](Table& h) {
         // A pong takes two tiles from the hand, one more than this seat has.
         std::array<std::int16_t, 3> t{"1p"_t, "1p"_t, "1p"_t};
         ApplyAction(h.c, 8, h.bit(1), t);
       }},
      {"a kong by a seat whose melds reach its hand", [](Table& h) { h.seat(3).MeldEnd = 9; },
       [](Table& h) {
         std::array<std::int16_t, 3> t{"4s"_t, "4s"_t, "4s"_t};
         ApplyAction(h.c, 32, h.bit(3), t);
       }},
  };
  for (const Case& k : cases) {
    // A new table for each case, so no prepare step leaks into the next. The snapshot is taken
    // after prepare, and EXPECT lets the remaining cases run when one fails.
    Table h;
    h.startHand(0, 20);
    h.deal(kOwn);
    k.prepare(h);
    std::string before = Snapshot(h.c);
    EXPECT_THROW(k.command(h), rt::RuntimeFault) << k.name;
    EXPECT_EQ(Snapshot(h.c), before) << k.name;
  }
}

TEST(RefusedMoves, AnOnlookerCommandThatCannotBeTakenChangesNothing) {
  using sidetest::kSeatBits;
  using sidetest::Watch;
  // The same shape as Case, but over the onlooker's table, whose commands run through other
  // functions.
  struct WatchCase {
    const char* name;
    std::function<void(Watch&)> prepare, command;
  };
  const std::vector<WatchCase> cases{
      {"a second deal round to another seat", [](Watch&) {},
       [](Watch& w) {
         std::array<std::int16_t, 4> v{};
         WatchAddTiles(w.c, kSeatBits[1], 4, v);
       }},
      {"a deal of five tiles", [](Watch& w) { w.c.table.Players[0].HandCount = 1; },
       [](Watch& w) {
         // One tile in hand leaves room for five, so the count itself must be what is refused.
         std::array<std::int16_t, 4> v{};
         WatchAddTiles(w.c, kSeatBits[0], 5, v);
       }},
      {"a discard from an empty hand", [](Watch& w) { w.c.table.Players[2].HandCount = 0; },
       [](Watch& w) { w.discard(2, "1s"_t); }},
      {"a pong by a seat holding one tile", [](Watch& w) { w.c.table.Players[2].HandCount = 1; },
       [](Watch& w) { w.claim(8, 2, {"1p"_t, "1p"_t, "1p"_t}); }},
  };
  // Copies the first 13 tiles and leaves out the fourteenth, 6p.
  const std::vector<std::int16_t> watched(kOwn.begin(), kOwn.begin() + 13);
  for (const WatchCase& k : cases) {
    Watch w;
    w.newHand(40, 1);
    w.deal(watched);
    k.prepare(w);
    // Taken after prepare here too, so the lowered hand counts are not mistaken for changes.
    std::string before = Snapshot(w.c);
    EXPECT_THROW(k.command(w), rt::RuntimeFault) << k.name;
    EXPECT_EQ(Snapshot(w.c), before) << k.name;
  }
}

// A deal round of fewer than four tiles (the last round of a restored hand, a short packet)
// adds what it deals, not four.
TEST(RefusedMoves, AnOwnDealRoundAddsItsCount) {
  // No deal() here: the hand is empty, so the two tiles go to slots 4 and 5 and the front moves
  // from 20 to 22.
  Table h;
  h.startHand(0, 20);
  std::array<std::int16_t, 4> v{"1s"_t, "2s"_t, 0, 0};
  DealTiles(h.c, h.bit(0), 2, v);
  EXPECT_EQ(h.seat(0).HandCount, 2);
  EXPECT_EQ(h.c.table.WallFront, 22);
  EXPECT_EQ(h.seat(0).Slots[5].Tile, "2s"_t);
  // Slot 6 must still be empty. Empty is -1 because 0 is a real image number; adding four tiles
  // would have filled slots 6 and 7 from the two zeros.
  EXPECT_EQ(h.seat(0).Slots[6].Image, -1);
}

}  // namespace
