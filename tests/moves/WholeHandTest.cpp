// Whole hands driven through the tile moves, with the table invariant after every step.
#include <gtest/gtest.h>

#include "MovesFixture.h"
#include "moves/ClaimSenders.h"
#include "moves/Choosers.h"
#include "table/HandSort.h"
#include "table/TileModel.h"
#include "window/ChoiceClicks.h"

namespace movestest {
namespace {

using Bytes = std::array<std::uint8_t, 8>;

// Checks the invariant after a step; `must` is the seat that must discard next.
#define STEP(must) ASSERT_EQ(h.invariant(must), "") << "after line " << __LINE__

int effects(Table& h) { return static_cast<int>(h.sound().effectPaths().size()); }

// The own seat deals (and is the dealer) and claims a chow through the chooser, a pong, an
// exposed kong and an added kong, then wins on a discard; the other seats pong, chow, make an
// exposed and a concealed kong.
TEST(WholeHand, OwnMeldsAndWinOnADiscard) {
  Table h;
  Client& c = h.c;
  h.startHand(0, 40);
  STEP(-2);

  // The deal: the own hand lies face down for a second when its fourteenth tile arrives.
  std::vector<int> facesAtSleep;
  h.loop().beforeSleep = [&] {
    facesAtSleep.clear();
    const PlayerRecord& r = h.seat(0);
    for (int i = r.HandStart; i < r.HandStart + r.HandCount; ++i) facesAtSleep.push_back(h.pictureOf(r.Slots[i].Image));
  };
  std::int64_t before = h.loop().nowMicros();
  h.deal({"2p"_t, "3p"_t, "5p"_t, "5m"_t, "5m"_t, "7s"_t, "7s"_t, "7s"_t, "E"_t, "E"_t, "W"_t, "Gd"_t, "Wd"_t, "9p"_t});
  h.loop().beforeSleep = nullptr;
  EXPECT_EQ(h.loop().nowMicros() - before, 1000000);  // the one second face down, no row pause
  EXPECT_EQ(facesAtSleep, std::vector<int>(14, 208));  // standing backs of the own view
  EXPECT_EQ(c.table.DealState, 1);
  EXPECT_EQ(h.ownTiles(), (std::vector<std::int16_t>{"2p"_t, "3p"_t, "5p"_t, "9p"_t, "5m"_t, "5m"_t, "7s"_t, "7s"_t, "7s"_t, "E"_t,
                                                     "E"_t, "W"_t, "Gd"_t, "Wd"_t}));
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(h.seat(p).HandCount, 13);
  STEP(0);
  h.revealWild(3, 4, "9m"_t, "8m"_t);
  EXPECT_EQ(c.table.IndicatorPos, 26);
  STEP(0);

  h.discardOwn("9p"_t);
  STEP(-1);
  before = h.loop().nowMicros();
  h.draw(3, "1p"_t);  // the seat after the own lays the own discard into the own row
  EXPECT_EQ(h.loop().nowMicros() - before, 400000);
  EXPECT_EQ(h.m.MJ_Image(c.table.LastDiscardImage).Left, 358);
  EXPECT_EQ(h.m.MJ_Image(c.table.LastDiscardImage).Top, 438);
  EXPECT_EQ(c.table.BlinkCount, 3);
  STEP(3);
  h.discardOther(3, "4p"_t);
  EXPECT_EQ(h.sound().effectPlaying, h.voice(3, "44.wav"));
  STEP(-1);

  // Chow through the chooser: two candidates, (2, 3) and (3, 5) of dots, in two rows.
  h.prompt();
  h.pressClaim();
  ChooseChow(c, c.table.LastDiscardTile);
  c.win.ClaimState = 1;
  EXPECT_TRUE(h.sent().empty());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(h.m.Chi(i).Visible) << i;
  EXPECT_FALSE(h.m.Chi(4).Visible);
  EXPECT_EQ(h.m.Chi(2).picture().id(), 201 + 144 + 27 + 2);  // the 3 of dots
  EXPECT_DOUBLE_EQ(h.m.Chi(2).Top, 461 - 0.8 * 62.4);
  EXPECT_DOUBLE_EQ(h.m.Chi(3).Left, 408 + 38.4);
  EXPECT_EQ(c.win.CountdownSeconds, 4);
  EXPECT_TRUE(h.m.Number.Visible);
  ChowChoiceClick(c, 3);
  std::vector<Answer> sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].cmd, 7);
  EXPECT_EQ(sent[0].seat, h.bit(0));
  EXPECT_EQ(sent[0].valueBytes, (Bytes{0x00, 0x04, 0x20, "3p"_t, 0x20, "5p"_t, 0x20, "4p"_t}));
  EXPECT_FALSE(h.m.Chi(0).Visible);
  EXPECT_EQ(c.table.ClaimAnswered, -1);
  EXPECT_EQ(h.seat(0).HandCount, 13);  // nothing of the hand changes before the confirmation
  STEP(-1);

  int effectsBefore = effects(h);
  h.confirm(4, 0, {"3p"_t, "4p"_t, "5p"_t});
  EXPECT_EQ(effects(h), effectsBefore);  // the own claim shows and plays nothing
  EXPECT_FALSE(h.m.Speak(0).Visible || h.m.Speak(1).Visible || h.m.Speak(2).Visible);
  const PlayerRecord& own = h.seat(0);
  EXPECT_EQ(own.HandCount, 11);
  EXPECT_EQ(own.HandStart, 7);
  EXPECT_EQ(own.MeldEnd, 6);
  for (int k = 1; k <= 3; ++k) {
    const rt::Image& img = h.m.MJ_Image(own.Slots[k].Image);
    EXPECT_DOUBLE_EQ(img.Left, 19 + (k + 1) * 43) << k;
    EXPECT_EQ(img.Width, 45);
    EXPECT_EQ(h.pictureOf(own.Slots[k].Image), 201 + 27 + 1 + k) << k;  // 3, 4, 5 of dots
  }
  for (int i = own.HandStart; i < own.HandStart + own.HandCount; ++i)
    EXPECT_DOUBLE_EQ(h.m.MJ_Image(own.Slots[i].Image).Left, 19 + 48 * i) << i;
  STEP(0);

  h.discardOwn("W"_t);
  STEP(-1);
  h.draw(3);
  EXPECT_EQ(h.m.MJ_Image(c.table.LastDiscardImage).Left, 394);
  STEP(3);
  h.discardOther(3, "5m"_t);
  STEP(-1);
  h.prompt();
  h.pressClaim();
  SendPong(c, c.table.LastDiscardTile);
  sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].valueBytes, (Bytes{0x00, 0x08, 0x20, "5m"_t, 0x20, "5m"_t, 0x20, "5m"_t}));
  STEP(-1);
  h.confirm(8, 0, {"5m"_t, "5m"_t, "5m"_t});
  EXPECT_EQ(own.HandCount, 8);
  STEP(0);

  h.discardOwn("Gd"_t);
  STEP(-1);
  h.draw(3);
  STEP(3);
  h.discardOther(3, "7s"_t);
  STEP(-1);

  // Exposed kong: the only candidate goes out at once with the kong voice.
  h.prompt(0x10);
  h.pressClaim();
  ChooseKong(c);
  EXPECT_EQ(h.sound().effectPlaying, h.voice(0, "03.wav"));
  EXPECT_FALSE(h.m.Operation(2).Visible);
  EXPECT_FALSE(h.m.Gang(0).Visible);
  sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].valueBytes, (Bytes{0x00, 0x10, 0x20, "7s"_t, 0x20, "7s"_t, 0x20, "7s"_t}));
  STEP(-1);
  std::int16_t claimed = c.table.LastDiscardImage;
  h.confirm(16, 0, {"7s"_t, "7s"_t, "7s"_t});
  EXPECT_EQ(c.table.KongCount, 1);
  EXPECT_EQ(c.table.KongTable[0][0], 1);
  EXPECT_EQ(c.table.KongTable[0][1], 7);
  EXPECT_EQ(c.table.KongTable[0][2], 2);
  EXPECT_EQ(c.table.DrawFromFront, 0);
  EXPECT_NE(c.table.CentreTakenByKong, 0);
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(claimed).Left, 19 + 9 * 43);  // on the middle tile (slot 8), raised
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(claimed).Top, 546);
  EXPECT_EQ(own.HandCount, 4);
  STEP(-1);

  // The replacement draw from the wall back: no row step, no pause, half a tile apart.
  before = h.loop().nowMicros();
  h.draw(0, "5m"_t);
  EXPECT_EQ(h.loop().nowMicros(), before);
  EXPECT_EQ(own.Slots[17].Image, 38);
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(38).Left, 19 + 48 * 17 + 24);
  EXPECT_EQ(c.table.WallBack, 39);
  EXPECT_EQ(c.table.DrawFromFront, -1);
  STEP(0);

  // Added kong on the pong of 5m: the second kong of the hand shifts the wall tail.
  double tailLeft = h.m.MJ_Image(25).Left;
  h.prompt(0x40);
  h.pressClaim();
  ChooseKong(c);
  sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].valueBytes, (Bytes{0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x20, "5m"_t}));
  STEP(0);
  h.confirm(64, 0, {"5m"_t, "5m"_t, "5m"_t});
  EXPECT_EQ(c.table.KongCount, 2);
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(25).Left, tailLeft - 72);
  EXPECT_EQ(c.table.WallTailPos, 23);
  EXPECT_EQ(c.table.LastDiscardTile, "5m"_t);
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(c.table.LastDiscardImage).Left, 19 + 6 * 43);  // over the pong's middle
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(c.table.LastDiscardImage).Top, 546);
  EXPECT_EQ(own.HandCount, 4);
  STEP(-1);
  h.draw(0, "Wd"_t);
  EXPECT_EQ(c.table.WallBack, 36);
  STEP(0);
  h.discardOwn("2p"_t);
  STEP(-1);
  h.draw(3);
  STEP(3);
  h.discardOther(3, "5p"_t);
  STEP(-1);

  // Another seat's pong: the bubble at the top avatar with 碰, the voice over the discard sound.
  h.sound().events.clear();
  h.confirm(8, 2, {"5p"_t, "5p"_t, "5p"_t});
  EXPECT_TRUE(h.m.Speak(1).Visible);
  EXPECT_DOUBLE_EQ(h.m.Speak(1).Left, 346);
  EXPECT_DOUBLE_EQ(h.m.Speak(1).Top, 129.6);
  EXPECT_TRUE(h.m.Words.Visible);
  EXPECT_EQ(h.m.Words.picture().id(), 184);
  EXPECT_EQ(h.sound().effectPaths(), (std::vector<std::string>{"/m/dapai.wav", h.voice(2, "02.wav")}));
  EXPECT_NE(c.table.BubbleShown, 0);
  EXPECT_EQ(c.table.BubbleSpeakIndex, 1);
  EXPECT_EQ(h.seat(2).HandCount, 11);
  EXPECT_EQ(h.seat(2).HandStart, 7);
  EXPECT_EQ(h.seat(2).MeldEnd, 7);
  STEP(2);
  h.discardOther(2, "6p"_t);
  STEP(-1);
  h.confirm(4, 1, {"6p"_t, "7p"_t, "8p"_t});
  EXPECT_TRUE(h.m.Speak(0).Visible);
  EXPECT_FALSE(h.m.Speak(1).Visible);
  EXPECT_TRUE(h.m.Words.picture().empty());  // a chow shows no word, not the pong's
  EXPECT_EQ(h.sound().effectPlaying, h.voice(1, "01.wav"));
  STEP(1);
  h.discardOther(1, "4m"_t);
  STEP(-1);
  h.confirm(16, 3, {"4m"_t, "4m"_t, "4m"_t});
  EXPECT_EQ(c.table.KongCount, 3);
  EXPECT_EQ(c.table.WallTailPos, 23);  // an odd kong moves nothing
  STEP(-1);
  h.draw(3);
  EXPECT_EQ(c.table.WallBack, 37);
  STEP(3);
  h.discardOther(3, "9s"_t);
  STEP(-1);
  h.draw(2);
  EXPECT_EQ(c.table.Seat3RiverCount, 1);
  STEP(2);
  h.confirm(32, 2, {"2m"_t, "2m"_t, "2m"_t});
  EXPECT_EQ(h.m.Words.picture().id(), 186);
  EXPECT_EQ(h.seat(2).HandCount, 7);
  EXPECT_EQ(c.table.KongCount, 4);
  EXPECT_EQ(c.table.WallTailPos, 21);
  EXPECT_EQ(h.pictureOf(c.table.LastDiscardImage), 201 + 72 + 18 + 1);  // the face on the backs
  STEP(-1);
  h.draw(2);
  STEP(2);
  h.discardOther(2, "E"_t);
  STEP(-1);

  // The own win on that discard: the answer, the labels, the tile beside the hand.
  h.prompt();
  SendWin(c);
  sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].valueBytes, (Bytes{0x00, 0x80, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(c.table.ClaimAnswered, -1);
  std::int16_t winning = c.table.LastDiscardImage;
  h.confirm(128, 0, {0, 0, 0});
  EXPECT_EQ(c.table.WinnerSeat, 0);
  EXPECT_EQ(c.Score().ID(0).ForeColor, rt::rgb(255, 0, 0));
  EXPECT_EQ(c.Score().ID(2).ForeColor, rt::rgb(0, 255, 0));
  const rt::Image& last = h.m.MJ_Image(own.Slots[own.HandStart + own.HandCount - 1].Image);
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(winning).Left, last.Left + 48);
  EXPECT_EQ(h.m.MJ_Image(winning).Width, 48);
  EXPECT_EQ(h.pictureOf(winning), 201);  // East face up in the own view
  STEP(-2);

  // The reveal: packets of up to four tiles, seat by seat interleaved; the layout waits for the
  // last one.
  h.reveal(1, {"1s"_t, "2s"_t, "3s"_t, "4s"_t});
  h.reveal(2, {"1p"_t, "2p"_t, "3p"_t, "4p"_t});
  h.reveal(3, {"1m"_t, "2m"_t, "3m"_t, "4m"_t});
  h.reveal(1, {"5s"_t, "6s"_t, "7s"_t, "8s"_t});
  h.reveal(3, {"5m"_t, "6m"_t, "7m"_t, "8m"_t});
  h.reveal(2, {0, "1p"_t, "2p"_t, "3p"_t});
  EXPECT_EQ(h.pictureOf(own.Slots[own.HandStart].Image), 201 + 144);  // still standing, not yet shown
  h.reveal(1, {0, 0, "9s"_t, "9s"_t});
  STEP(-2);
  EXPECT_NE(h.seat(3).HandCount, 0);
  h.reveal(3, {0, 0, "9m"_t, "9m"_t});
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(h.seat(p).HandCount, 0);
  EXPECT_EQ(h.m.MJ_Image(h.seat(1).Slots[h.seat(1).HandStart].Image).Width, 45);
  EXPECT_EQ(h.m.MJ_Image(h.seat(2).Slots[h.seat(2).HandStart].Image).Height, 39);
  // The left seat's tiles sorted: bamboo 1..9 then the second 9, in the left seat's view.
  EXPECT_EQ(h.seat(1).Slots[h.seat(1).HandStart].Tile, "1s"_t);
  EXPECT_EQ(h.pictureOf(h.seat(1).Slots[h.seat(1).HandStart].Image), 201 + 36 + 9);
  for (int i = own.HandStart; i < own.HandStart + own.HandCount; ++i)
    EXPECT_EQ(h.pictureOf(own.Slots[i].Image), 201 + PictureIndexOf(0, own.Slots[i].Tile)) << i;
  STEP(-2);
}


// The own dealer declares a concealed kong, the four-winds set and the three-dragons set
// through the kong chooser; the other seats make the four-winds set, the three-dragons set and
// an added kong, the back draws reach the indicator, and the left seat wins on the own discard.
TEST(WholeHand, SpecialSetsAndAnotherSeatsWin) {
  Table h;
  Client& c = h.c;
  h.startHand(0, 100);
  h.deal({"6s"_t, "6s"_t, "6s"_t, "6s"_t, "E"_t, "S"_t, "W"_t, "N"_t, "Rd"_t, "Gd"_t, "Wd"_t, "1p"_t, "2p"_t, "8p"_t});
  STEP(0);
  h.revealWild(2, 2, "9m"_t, "8m"_t);
  EXPECT_EQ(c.table.IndicatorPos, 92);
  STEP(0);
  const PlayerRecord& own = h.seat(0);

  // Three candidates: the concealed kong, the four winds, the three dragons, in one column.
  h.prompt(0x20);
  h.pressClaim();
  SortHand(c, 0, own.HandCount);
  ChooseKong(c);
  c.win.ClaimState = 1;
  EXPECT_TRUE(h.sent().empty());
  EXPECT_EQ(h.m.Gang(0).picture().id(), 201 + 144 + 9 + 5);
  EXPECT_EQ(h.m.Gang(1).picture().id(), 445);
  EXPECT_EQ(h.m.Gang(2).picture().id(), 446);
  EXPECT_FALSE(h.m.Gang(3).Visible);
  EXPECT_DOUBLE_EQ(h.m.Gang(2).Left, 508);
  EXPECT_DOUBLE_EQ(h.m.Gang(2).Top, 461 - 2 * 0.8 * 62.4);
  EXPECT_EQ(c.table.WindKongChoice, 1);
  EXPECT_EQ(c.table.DragonKongChoice, 2);
  EXPECT_EQ(c.win.CountdownSeconds, 4);
  KongChoiceClick(c, 0);
  std::vector<Answer> sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].valueBytes, (Bytes{0x00, 0x20, 0x20, "6s"_t, 0x20, "6s"_t, 0x20, "6s"_t}));
  EXPECT_EQ(h.sound().effectPlaying, h.voice(0, "03.wav"));
  EXPECT_FALSE(h.m.Gang(0).Visible);
  STEP(0);
  h.confirm(32, 0, {"6s"_t, "6s"_t, "6s"_t});
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(h.pictureOf(own.Slots[k].Image), 201 + 8) << k;  // backs
  EXPECT_EQ(h.pictureOf(c.table.LastDiscardImage), 201 + 9 + 5);  // the face on top
  EXPECT_DOUBLE_EQ(h.m.MJ_Image(c.table.LastDiscardImage).Top, 546);
  EXPECT_EQ(c.table.KongTable[0][18], 1);
  EXPECT_EQ(c.table.KongTable[0][20], 2);
  EXPECT_EQ(own.HandCount, 10);
  for (int i = own.HandStart; i < own.HandStart + own.HandCount; ++i)
    EXPECT_DOUBLE_EQ(h.m.MJ_Image(own.Slots[i].Image).Left, 19 + 48 * i) << i;
  STEP(-1);
  h.draw(0, "3p"_t);
  STEP(0);

  // Two candidates left: the winds first.
  h.prompt(0x20);
  h.pressClaim();
  SortHand(c, 0, own.HandCount);
  ChooseKong(c);
  c.win.ClaimState = 1;
  EXPECT_EQ(c.table.WindKongChoice, 0);
  EXPECT_EQ(c.table.DragonKongChoice, 1);
  KongChoiceClick(c, 0);
  sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].valueBytes, (Bytes{0x00, 0x20, 0x20, "E"_t, 0x20, "S"_t, 0x20, "W"_t}));
  EXPECT_EQ(c.table.SpecialKongDeclared, 1);
  STEP(0);
  h.confirm(32, 0, {"E"_t, "S"_t, "W"_t});
  EXPECT_EQ(own.HandCount, 7);
  EXPECT_EQ(c.table.KongCount, 2);
  EXPECT_EQ(c.table.WallTailPos, 89);
  EXPECT_EQ(c.table.WindKongChoice, -1);
  STEP(-1);
  h.draw(0, "Rd"_t);  // listed as drawn after the set
  EXPECT_EQ(c.table.SpecialKongDraws[0], 1);
  STEP(0);

  // The dragons: the drawn Red is passed over once; the hand's own Red makes the set, which is
  // sent at once as the only candidate.
  h.prompt(0x20);
  h.pressClaim();
  SortHand(c, 0, own.HandCount);
  ChooseKong(c);
  EXPECT_EQ(c.table.DragonKongChoice, 0);
  EXPECT_EQ(own.Slots[c.moves.DragonKongSlots[0]].Tile, "Rd"_t);
  EXPECT_EQ(own.Slots[c.moves.DragonKongSlots[0] - 1].Tile, "Rd"_t);  // the second of the two
  sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].valueBytes, (Bytes{0x00, 0x20, 0x20, "Rd"_t, 0x20, "Gd"_t, 0x20, "Wd"_t}));
  h.confirm(32, 0, {"Rd"_t, "Gd"_t, "Wd"_t});
  EXPECT_EQ(own.HandCount, 5);  // the set takes three: the own seat discards, no replacement
  EXPECT_EQ(c.table.CentreTakenByKong, 0);
  EXPECT_EQ(c.table.KongTable[0][18], 3);
  EXPECT_EQ(c.table.KongTable[0][22], 9);
  EXPECT_EQ(c.table.KongTable[0][24], 10);
  // Red, Green, White from left to right across the meld places of slots 7..9.
  for (int k = 7; k <= 9; ++k) {
    int shown = 0;
    for (int s = 7; s <= 9; ++s)
      if (h.m.MJ_Image(own.Slots[s].Image).Left == 19 + (k + 1) * 43) shown = h.pictureOf(own.Slots[s].Image);
    EXPECT_EQ(shown, 201 + 4 + (k - 7)) << k;
  }
  STEP(0);
  h.discardOwn("Rd"_t);
  STEP(-1);
  // The set takes no replacement: the next seat's draw is a turn's draw from the wall front.
  std::int16_t front = c.table.WallFront;
  h.draw(3);
  EXPECT_EQ(c.table.WallBack, 96);
  EXPECT_EQ(c.table.WallFront, front + 1);
  STEP(3);
  h.discardOther(3, "1p"_t);
  STEP(-1);
  h.confirm(8, 1, {"1p"_t, "1p"_t, "1p"_t});
  STEP(1);
  h.discardOther(1, "2p"_t);
  STEP(-1);
  h.draw(0, "4p"_t);
  EXPECT_EQ(h.m.MJ_Image(c.table.LastDiscardImage).Left, 287);  // the left seat's first row place
  STEP(0);
  h.discardOwn("8p"_t);
  STEP(-1);
  h.draw(3);
  STEP(3);
  h.confirm(32, 3, {"E"_t, "S"_t, "W"_t});
  EXPECT_EQ(h.m.Words.picture().id(), 447);
  EXPECT_EQ(h.sound().effectPlaying, h.voice(3, "03.wav"));
  EXPECT_EQ(h.seat(3).HandCount, 10);
  EXPECT_EQ(c.table.KongCount, 4);
  EXPECT_EQ(c.table.KongTable[3][20], 9);
  STEP(-1);
  h.draw(3);
  STEP(3);
  h.discardOther(3, "3p"_t);
  STEP(-1);
  h.draw(2);
  STEP(2);
  int effectsBefore = effects(h);
  h.confirm(32, 2, {"Rd"_t, "Gd"_t, "Wd"_t});
  EXPECT_EQ(effects(h), effectsBefore + 2);
  EXPECT_EQ(h.seat(2).HandCount, 11);
  EXPECT_EQ(c.table.CentreTakenByKong, 0);
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(h.pictureOf(h.seat(2).Slots[k].Image), 201 + 72 + 4 + (k - 2)) << k;
  STEP(2);
  h.discardOther(2, "4p"_t);
  STEP(-1);
  h.draw(1);
  EXPECT_EQ(c.table.WallBack, 97);  // from the front again: the winds' replacement took 96
  STEP(1);

  // The left seat's added kong on its pong in slots 2..4: over the middle, face up.
  h.confirm(64, 1, {"1p"_t, "1p"_t, "1p"_t});
  EXPECT_EQ(h.m.Words.picture().id(), 189);
  const rt::Image& added = h.m.MJ_Image(c.table.LastDiscardImage);
  EXPECT_TRUE(added.Visible);
  EXPECT_DOUBLE_EQ(added.Left, 153 - 15);
  EXPECT_DOUBLE_EQ(added.Top, 192 + 3 * 18 - 17);
  EXPECT_EQ(c.table.LastDiscardTile, "1p"_t);
  EXPECT_EQ(c.table.KongTable[1][9], 1);
  EXPECT_EQ(c.table.KongTable[1][11], 8);
  STEP(-1);

  // The added kong's replacement: the stack before the last one taken.
  h.draw(1);
  EXPECT_EQ(c.table.WallBack, 94);
  EXPECT_EQ(c.table.BackReachedIndicator, 0);
  STEP(1);
  h.discardOther(1, "5p"_t);
  STEP(-1);
  h.draw(0, "5p"_t);
  STEP(0);
  h.discardOwn("5p"_t);
  STEP(-1);

  h.sound().events.clear();
  h.confirm(128, 1, {0, 0, 0});
  EXPECT_EQ(h.m.Words.picture().id(), 190);
  EXPECT_EQ(h.sound().effectPaths(), (std::vector<std::string>{"/m/dapai.wav"}));
  EXPECT_TRUE(h.sound().effectPlaying.empty());  // the win is silent here
  EXPECT_EQ(c.table.WinnerSeat, 1);
  EXPECT_EQ(c.Score().ID(1).ForeColor, rt::rgb(255, 0, 0));
  STEP(-1);

  // The reveal: the winner's last tile stays apart, the discard it won on lies beside it.
  h.reveal(2, {"9s"_t, "8s"_t, "7s"_t, "6s"_t});
  h.reveal(2, {"5s"_t, "4s"_t, "3s"_t, "2s"_t});
  h.reveal(2, {0, 0, "1s"_t, "1s"_t});
  h.reveal(3, {"9m"_t, "8m"_t, "7m"_t, "6m"_t});
  h.reveal(3, {"5m"_t, "4m"_t, "3m"_t, "2m"_t});
  h.reveal(3, {0, 0, "1m"_t, "1m"_t});
  h.reveal(1, {"8p"_t, "7p"_t, "6p"_t, "5p"_t});
  h.reveal(1, {"4p"_t, "3p"_t, "2p"_t, "1p"_t});
  std::int16_t discard = c.table.LastDiscardImage;
  h.reveal(1, {0, 0, "9p"_t, "E"_t});
  const PlayerRecord& left = h.seat(1);
  int last = left.HandStart + 9;
  EXPECT_EQ(left.Slots[last].Tile, "9p"_t);  // the last revealed tile, unsorted
  EXPECT_EQ(left.Slots[left.HandStart].Tile, "1p"_t);
  EXPECT_EQ(left.Slots[last - 1].Tile, "E"_t);
  EXPECT_EQ(h.pictureOf(left.Slots[last].Image), 201 + 36 + 27 + 8);
  const rt::Image& lastImg = h.m.MJ_Image(left.Slots[last].Image);
  const rt::Image& d = h.m.MJ_Image(discard);
  EXPECT_DOUBLE_EQ(d.Left, lastImg.Left - 5);
  EXPECT_DOUBLE_EQ(d.Top, lastImg.Top + 35 - 13);
  EXPECT_EQ(d.Width, 45);
  EXPECT_EQ(h.pictureOf(discard), 201 + 36 + 27 + 4);  // the 5 of dots in the left seat's view
  EXPECT_GT(h.stack(d), h.stack(lastImg));
  STEP(-2);
}

}  // namespace
}  // namespace movestest
