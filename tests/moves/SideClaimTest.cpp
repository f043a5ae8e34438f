// The onlooker's claim display: another seat's bubble, word and voice with a 2 s hold once a
// restore has been completed, the melds in the onlooker's sizes and places, and the claimed
// discard taken back out of its row.
#include <gtest/gtest.h>

#include "SideFixture.h"
#include "moves/DiscardRows.h"

using sidetest::voiceOf;
using sidetest::Watch;

namespace {

// Fourteen tiles, because newHand(40) makes the watched seat the dealer; the last one, 7p, is the
// discard made in dealt(). There is no 6m among them, yet seat 0 claims sets of kT below: a chow
// or pong takes the first two hand slots by position, whatever tiles they hold.
const std::vector<std::int16_t> kWatchedTiles{"E"_t, "9s"_t, "3m"_t, "5p"_t, "5p"_t, "Wd"_t, "1s"_t,
                                              "9m"_t, 0x33, "8p"_t, "W"_t, "5m"_t, "6s"_t, "7p"_t};
constexpr std::int16_t kT = "6m"_t;  // 6 of characters

// A dealt hand after a restore; the watched seat (the dealer) has discarded, so every seat
// holds 13 concealed tiles.
void dealt(Watch& w) {
  w.newHand(40);
  w.deal(kWatchedTiles);
  w.discard(0, "7p"_t);
  // Set last, so that the deal and the first discard run without a hold. From here on discards
  // pause as well as claims, so a test that measures a single claim has to read the sleep counter
  // or install beforeSleep after prepare().
  w.c.table.RestoreDone = -1;
}

// The table just before seat p's claim of `kind`: a discard of another seat for the claims of
// a discard, a pong first for an added kong, a draw first for a concealed kong.
int prepare(Watch& w, std::int16_t kind, int p) {
  dealt(w);
  // Gives 1, 2, 3, 0 for p = 0 to 3, so it is never the claimant. For kinds 32 and 128 seat d
  // discards nothing here, and the latest discard is still seat 0's 7p.
  int d = (p + 1) % 4;
  if (kind == 4 || kind == 8 || kind == 16 || kind == 64) w.discard(d, kT);
  // The pong leaves 11 concealed tiles and no draw follows, so a later claim of kind 64 uses the
  // last hand tile as the one it adds.
  if (kind == 64) w.claim(8, p, {kT, kT, kT});
  if (kind == 32) w.draw(p, kT);
  // Empties the sound record, so that a test compares just the sounds of its own claim.
  w.takeSound();
  return d;
}

// What the screen shows in the middle of a hold. It has to be copied from inside beforeSleep,
// because the bubble and the word are hidden again by the time claim() returns.
struct Bubble {
  bool speakShown = false, wordsShown = false;
  double speakLeft = 0, speakTop = 0, wordsLeft = 0, wordsTop = 0;
  int word = 0;
  bool wordsInFront = false;
};

TEST(SideClaimTest, AnotherSeatsClaimShowsBubbleWordAndVoiceForTwoSeconds) {
  struct Case {
    std::int16_t kind;
    int word;          // picture id in Words during the hold, 0 none
    const char* clip;  // nullptr: nothing plays
  };
  const Case cases[] = {{4, 0, "01.wav"},  {8, 184, "02.wav"},   {16, 185, "03.wav"}, {32, 186, "06.wav"},
                        {64, 189, "03.wav"}, {128, 190, "09.wav"}};
  for (int p = 1; p <= 3; ++p) {
    // A new table for each pair of seat and kind, so that no word picture, meld or sound carries
    // over from the case before.
    for (const Case& k : cases) {
      Watch w;
      prepare(w, k.kind, p);
      // Read after prepare(), whose own discards and pong have already added holds to the total.
      std::int64_t slept = w.loop().sleptMicros;
      std::vector<Bubble> seen;
      // Runs while claim() is still waiting, so it sees the bubble as a player would. Installed
      // any earlier it would also record the holds of prepare().
      w.loop().beforeSleep = [&] {
        const rt::Image& sp = w.m.Speak(p - 1);
        seen.push_back({sp.Visible, w.m.Words.Visible, sp.Left, sp.Top, w.m.Words.Left, w.m.Words.Top,
                        Watch::pictureOf(w.m.Words), w.stack(w.m.Words) > w.stack(sp)});
      };
      w.claim(k.kind, p, {kT, kT, kT});
      std::string what = std::to_string(p) + "/" + std::to_string(k.kind);
      // Fatal on failure, since seen[0] is read next.
      ASSERT_EQ(seen.size(), 1u) << what;
      EXPECT_EQ(w.loop().sleptMicros - slept, 2000000) << what;
      const Bubble& b = seen[0];
      EXPECT_TRUE(b.speakShown && b.wordsShown) << what;
      EXPECT_TRUE(b.wordsInFront) << what;
      EXPECT_EQ(b.word, k.word) << what;
      const rt::Image& tou = w.m.Tou(2);
      // The right seat's bubble ends 8 pixels before the table's right edge.
      double left = p == 1 ? 8 : p == 3 ? 1024 - 8 - 120 : tou.Left + 0.8 * tou.Width;
      // With the two side seats at top 280 and a half size of 60 by 50, the word's centre falls on
      // (68, 330) for seat 1 and on (896 + 60, 330) = (956, 330) for seat 3. The top seat's bubble
      // hangs from its Tou picture instead, 0.8 of the way across and down.
      double top = p == 2 ? tou.Top + 0.8 * tou.Height : 280;
      EXPECT_DOUBLE_EQ(b.speakLeft, left) << what;
      EXPECT_DOUBLE_EQ(b.speakTop, top) << what;
      // The word in the bubble's middle.
      EXPECT_DOUBLE_EQ(b.wordsLeft + w.m.Words.Width / 2, left + 60) << what;
      // The word's size is read after the hold while its place was recorded during it, so the
      // check relies on hiding leaving Width and Height unchanged.
      EXPECT_DOUBLE_EQ(b.wordsTop + w.m.Words.Height / 2, top + 50) << what;
      EXPECT_FALSE(w.m.Speak(p - 1).Visible) << what;
      EXPECT_FALSE(w.m.Words.Visible) << what;
      EXPECT_EQ(w.takeSound(), (std::vector<std::string>{"stop", "effect:" + voiceOf(p, k.clip), "volume:0"})) << what;
    }
  }
}

TEST(SideClaimTest, APassStillHoldsAndTheWinVoiceKindKeepsTheOldWord) {
  Watch w;
  prepare(w, 8, 1);
  w.claim(8, 1, {kT, kT, kT});  // leaves 碰 in Words
  w.takeSound();
  std::vector<std::pair<bool, int>> seen;
  // Installed after the pong, so the entries begin with the pass. Seat 3 claims from here on,
  // hence Speak(2).
  w.loop().beforeSleep = [&] { seen.push_back({w.m.Speak(2).Visible, Watch::pictureOf(w.m.Words)}); };
  const PlayerRecord& r = w.c.table.Players[3];
  // A copy, whereas r follows the live record; comparing the two shows that kinds 1 and 2 leave
  // the hand and the melds alone.
  PlayerRecord before = r;
  w.claim(1, 3, {0, 0, 0});
  w.claim(2, 3, {0, 0, 0});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[0].first) << "a pass shows no bubble";
  EXPECT_TRUE(seen[1].first);
  EXPECT_EQ(seen[1].second, 184) << "the word picture left from the claim before";
  EXPECT_EQ(w.takeSound(), (std::vector<std::string>{"stop", "stop"})) << "nothing plays";
  EXPECT_EQ(r.HandCount, before.HandCount);
  EXPECT_EQ(r.MeldEnd, before.MeldEnd);
  EXPECT_FALSE(w.m.Speak(2).Visible);
  // A chow right after the pong shows no word: the 碰 does not stay.
  w.discard(0, "2m"_t);
  w.claim(4, 3, {"1m"_t, "2m"_t, "3m"_t});
  // Four holds by now: the pass, kind 2, seat 0's discard of 2m and the chow. The chow is
  // therefore entry 3, and entry 2 belongs to the discard.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_TRUE(seen[3].first);
  EXPECT_EQ(seen[3].second, 0);
}

TEST(SideClaimTest, TheWatchedSeatsClaimsAndClaimsBeforeARestoreAreSilentAndImmediate) {
  // The watched seat gets no hold with the flag at either value, so its silence depends on the
  // seat and not on RestoreDone. The second half of the test clears the flag for seat 2, where the
  // flag is what decides.
  for (bool restored : {false, true}) {
    Watch w;
    prepare(w, 8, 0);
    w.c.table.RestoreDone = restored ? -1 : 0;
    std::int64_t slept = w.loop().sleptMicros;
    w.claim(8, 0, {kT, kT, kT});
    EXPECT_EQ(w.loop().sleptMicros, slept);
    EXPECT_TRUE(w.takeSound().empty());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.m.Speak(i).Visible);
    // MeldEnd moves up by three for each new meld. One meld gives 6 for the watched seat, whose
    // first meld starts at slot 1, and 7 for the others, whose first meld starts at slot 2.
    EXPECT_EQ(w.c.table.Players[0].MeldEnd, 6) << "applied all the same";
  }
  Watch w;
  prepare(w, 16, 2);
  w.c.table.RestoreDone = 0;
  w.claim(16, 2, {kT, kT, kT});
  EXPECT_EQ(w.loop().sleeps, w.sleepsAtStart + 1) << "only the discard before the restore flag was cleared";
  EXPECT_TRUE(w.takeSound().empty());
  EXPECT_EQ(w.c.table.Players[2].MeldEnd, 7);
}

// The first meld of every seat at scale 1: places of the meld slots, of a kong's fourth tile
// and of an added-kong tile over the pong.
struct Layout {
  // Places are listed in slot order, so index 1 is the middle tile, the one that a fourth tile is
  // laid on. The fourth and added places are kept apart because at the side seats they differ by a
  // pixel.
  int p;
  int slots[3];
  double left[3], top[3];
  double fourthLeft, fourthTop;
  double addedLeft, addedTop;
  double w, h;
};
// Per slot s the places are 19 + 43s for seat 0, (153 - 5s, 192 + 18s) for seat 1, 842 - 34s for
// seat 2 and (942 - 5s, 560 - 18s) for seat 3. A kong's fourth tile lies 18 above the middle one:
// for seat 3 that is 506 - 18 = 488. An added tile lies 17 above it at the side seats, giving 489,
// and 18 above it at the other two.
const Layout kLayouts[] = {
    {0, {1, 2, 3}, {62, 105, 148}, {564, 564, 564}, 105, 546, 105, 546, 45, 56},
    {1, {2, 3, 4}, {143, 138, 133}, {228, 246, 264}, 138, 228, 138, 229, 45, 35},
    {2, {2, 3, 4}, {774, 740, 706}, {122, 122, 122}, 740, 104, 740, 104, 34, 40},
    {3, {2, 3, 4}, {932, 927, 922}, {524, 506, 488}, 927, 488, 927, 489, 45, 35},
};

// Finds the images through the seat's slots, so it fails both when a slot names the wrong image
// and when the right image stands in the wrong place. The pictures are expected in the order of
// l.slots.
void expectMeld(Watch& w, const Layout& l, const std::array<int, 3>& pictures, const std::string& what) {
  const PlayerRecord& r = w.c.table.Players[l.p];
  for (int i = 0; i < 3; ++i) {
    const rt::Image& img = w.tile(r.Slots[l.slots[i]].Image);
    EXPECT_DOUBLE_EQ(img.Left, l.left[i]) << what << " slot " << l.slots[i];
    EXPECT_DOUBLE_EQ(img.Top, l.top[i]) << what << " slot " << l.slots[i];
    EXPECT_DOUBLE_EQ(img.Width, l.w) << what;
    EXPECT_DOUBLE_EQ(img.Height, l.h) << what;
    EXPECT_EQ(Watch::pictureOf(img), pictures[i]) << what << " slot " << l.slots[i];
    EXPECT_TRUE(img.Visible);
  }
}

// Picture id of a tile's face as seen from one seat: 36 pictures per view, nine per kind, then the
// low digit counted from 1. Tile 0x31 in view 1 gives 201 + 36 + 27 + 0 = 264. The low digit must
// be 1 to 9, as 0 would land in the group before, and the code must come without a high byte. The
// ninth place of the first group, 201 + 36 * view + 8, is the lying back that concealed kongs
// show.
int face(int view, std::int16_t tile) { return 201 + view * 36 + 9 * (tile >> 4 == 1 ? 0 : tile >> 4 == 2 ? 1 : tile >> 4 == 4 ? 2 : 3) + (tile & 15) - 1; }

TEST(SideClaimTest, ChowsAndPongsOfEverySeatTakeTheDiscardOutOfItsRowIntoTheMeld) {
  for (const Layout& l : kLayouts) {
    for (std::int16_t kind : {4, 8}) {
      Watch w;
      int d = prepare(w, kind, l.p);
      TableState& t = w.c.table;
      int discard = t.LastDiscardImage;
      // Taken before the claim, which moves this image into the meld; afterwards the row's old
      // place could no longer be read from it.
      double rowLeft = w.tile(discard).Left, rowTop = w.tile(discard).Top;
      PlayerRecord& r = t.Players[l.p];
      // Before the claim the 13 concealed tiles fill slots 4 to 16. The claim uses up slots 4 and
      // 5 and starts the hand at 7, so the tile in slot 6 would fall outside it. It moves to slot
      // 17, and the 11 tiles left fill 7 to 17.
      int firstHandImage = r.Slots[4].Image, secondHandImage = r.Slots[5].Image, third = r.Slots[6].Image;
      std::array<std::int16_t, 3> tiles = kind == 4 ? std::array<std::int16_t, 3>{"4m"_t, "5m"_t, kT}
                                                    : std::array<std::int16_t, 3>{kT, kT, kT};
      w.claim(kind, l.p, tiles);
      std::string what = std::to_string(l.p) + "/" + std::to_string(kind);
      expectMeld(w, l, {face(l.p, tiles[0]), face(l.p, tiles[1]), face(l.p, tiles[2])}, what);
      EXPECT_EQ(r.Slots[l.slots[0]].Image, firstHandImage) << what;
      EXPECT_EQ(r.Slots[l.slots[1]].Image, secondHandImage) << what;
      // The claimed discard takes the last meld slot, behind the two hand tiles.
      EXPECT_EQ(r.Slots[l.slots[2]].Image, discard) << what;
      EXPECT_EQ(r.Slots[17].Image, third) << what << ": the third hand tile moves to the hand end";
      EXPECT_EQ(r.HandCount, 11);
      EXPECT_EQ(r.HandStart, 7);
      EXPECT_EQ(r.MeldEnd, l.p == 0 ? 6 : 7);
      EXPECT_EQ(r.Slots[l.slots[0]].State, kind == 8 ? slot::Pong : slot::InHand) << what;
      const PlayerRecord& dr = t.Players[d];
      EXPECT_EQ(dr.RiverX, rowLeft) << what << ": the row takes its place back";
      EXPECT_EQ(dr.RiverY, rowTop) << what;
      // Matters for seat 2's claims, where seat 3 is the discarder and its one entry must go
      // again. In the other cases seat 3 has not discarded at all.
      EXPECT_EQ(t.Seat3RiverCount, 0) << what;
      // A chow or pong is followed by a discard, so the next draw still comes from the front; the
      // kongs below set 0 to get a replacement tile from the back.
      EXPECT_EQ(t.DrawFromFront, -1);
    }
  }
}

TEST(SideClaimTest, KongsOfEverySeatLayTheFourthTileOnTheMiddleOne) {
  for (const Layout& l : kLayouts) {
    for (std::int16_t kind : {16, 32}) {
      Watch w;
      int d = prepare(w, kind, l.p);
      TableState& t = w.c.table;
      PlayerRecord& r = t.Players[l.p];
      int c0 = r.HandCount;
      // Kind 16 completes the set with the discard, kind 32 with the tile just drawn, which sits
      // at the end of the hand. Both must be noted before the claim rearranges the slots.
      int fourth = kind == 16 ? t.LastDiscardImage : r.Slots[r.HandStart + r.HandCount - 1].Image;
      PlayerRecord rowBefore = t.Players[d];
      double rowLeft = w.tile(t.LastDiscardImage).Left, rowTop = w.tile(t.LastDiscardImage).Top;
      w.claim(kind, l.p, {kT, kT, kT});
      std::string what = std::to_string(l.p) + "/" + std::to_string(kind);
      int pic = kind == 16 ? face(l.p, kT) : 201 + 36 * l.p + 8;
      expectMeld(w, l, {pic, pic, pic}, what);
      const rt::Image& f = w.tile(fourth);
      // Holds for the concealed kong too: its fourth tile becomes LastDiscardImage although it was
      // never discarded.
      EXPECT_EQ(t.LastDiscardImage, fourth);
      EXPECT_DOUBLE_EQ(f.Left, l.fourthLeft) << what;
      EXPECT_DOUBLE_EQ(f.Top, l.fourthTop) << what;
      EXPECT_DOUBLE_EQ(f.Width, l.w);
      EXPECT_DOUBLE_EQ(f.Height, l.h);
      // Another seat's concealed kong shows four backs; the watched seat's shows its tile on top.
      int fourthPic = kind == 16 || l.p == 0 ? face(l.p, kT) : 201 + 36 * l.p + 8;
      EXPECT_EQ(Watch::pictureOf(f), fourthPic) << what;
      EXPECT_GT(w.stack(f), w.stack(w.tile(r.Slots[l.slots[1]].Image))) << what;
      // Both kinds end with 10 concealed tiles: 13 - 3 when the discard supplies the fourth, 14 -
      // 4 when the hand supplies them all.
      EXPECT_EQ(r.HandCount, c0 - (kind == 16 ? 3 : 4)) << what;
      EXPECT_EQ(t.DrawFromFront, 0);
      const PlayerRecord& dr = t.Players[d];
      if (kind == 16) {
        EXPECT_EQ(dr.RiverX, rowLeft) << what;
        EXPECT_EQ(dr.RiverY, rowTop) << what;
      } else {
        EXPECT_EQ(dr.RiverX, rowBefore.RiverX) << what << ": a concealed kong takes nothing from a row";
        EXPECT_EQ(dr.RiverY, rowBefore.RiverY) << what;
      }
    }
  }
}

TEST(SideClaimTest, AnAddedKongLaysItsTileOverThePongsMiddleTile) {
  for (const Layout& l : kLayouts) {
    Watch w;
    prepare(w, 64, l.p);
    TableState& t = w.c.table;
    PlayerRecord& r = t.Players[l.p];
    int c0 = r.HandCount, e0 = r.MeldEnd, s0 = r.HandStart;
    // No tile was drawn after the pong, so the last of the 11 hand tiles stands in for the added
    // one.
    int added = r.Slots[r.HandStart + r.HandCount - 1].Image;
    w.claim(64, l.p, {kT, kT, kT});
    std::string what = std::to_string(l.p);
    const rt::Image& a = w.tile(added);
    EXPECT_DOUBLE_EQ(a.Left, l.addedLeft) << what;
    EXPECT_DOUBLE_EQ(a.Top, l.addedTop) << what;
    EXPECT_DOUBLE_EQ(a.Width, l.w);
    EXPECT_DOUBLE_EQ(a.Height, l.h);
    EXPECT_EQ(Watch::pictureOf(a), face(l.p, kT));
    EXPECT_TRUE(a.Visible);
    EXPECT_EQ(r.HandCount, c0 - 1);
    // The added tile joins an existing meld and opens no new one, so neither MeldEnd nor HandStart
    // may move; just the hand gets shorter by one.
    EXPECT_EQ(r.MeldEnd, e0);
    EXPECT_EQ(r.HandStart, s0);
    EXPECT_EQ(t.DrawFromFront, 0);
  }
}

TEST(SideClaimTest, TheWatchedSeatsMeldsLineUpOneAfterTheOther) {
  Watch w;
  dealt(w);
  w.discard(1, "W"_t);
  w.claim(8, 0, {"W"_t, "W"_t, "W"_t});
  w.discard(0, "5m"_t);
  w.discard(2, "8s"_t);
  w.claim(16, 0, {"8s"_t, "8s"_t, "8s"_t});
  const PlayerRecord& r = w.c.table.Players[0];
  EXPECT_EQ(r.MeldEnd, 9);
  EXPECT_EQ(r.HandStart, 10);
  // 13 less 2 for the pong, 1 for the discard and 3 for the kong. The kong's fourth tile lies on
  // top of slot 5 and takes no slot of its own, so the second meld fills slots 4 to 6.
  EXPECT_EQ(r.HandCount, 7);
  for (int s = 1; s <= 6; ++s) EXPECT_DOUBLE_EQ(w.tile(r.Slots[s].Image).Left, 19 + 43 * s) << s;
  // An added kong of the first pong: k = 1 is looked at first and matches.
  w.draw(0, "W"_t);
  int added = r.Slots[r.HandStart + r.HandCount - 1].Image;
  w.claim(64, 0, {"W"_t, "W"_t, "W"_t});
  EXPECT_DOUBLE_EQ(w.tile(added).Left, 19 + 43 * 2);
  EXPECT_DOUBLE_EQ(w.tile(added).Top, 546);
}

TEST(SideClaimTest, AnAddedKongOfTheRightSeatsSecondPongIsFoundAfterTheFirst) {
  Watch w;
  dealt(w);
  w.discard(1, "W"_t);
  w.claim(8, 3, {"W"_t, "W"_t, "W"_t});
  w.discard(3, "5m"_t);
  w.discard(2, "8s"_t);
  w.claim(8, 3, {"8s"_t, "8s"_t, "8s"_t});
  const PlayerRecord& r = w.c.table.Players[3];
  int added = r.Slots[r.HandStart + r.HandCount - 1].Image;
  w.claim(64, 3, {"8s"_t, "8s"_t, "8s"_t});
  const rt::Image& a = w.tile(added);
  EXPECT_DOUBLE_EQ(a.Left, w.tile(r.Slots[6].Image).Left);
  // The second pong fills slots 5 to 7. Its middle tile lies at 560 - 108 = 452 and the added one
  // 17 above it, at 435; a match with the first pong would have put it over slot 3 instead.
  EXPECT_DOUBLE_EQ(a.Top, 560 - 6 * 18 - 17);
  // A tile that completes no pong keeps its place and picture, resized and in front.
  w.draw(3);
  int stray = r.Slots[r.HandStart + r.HandCount - 1].Image;
  double left = w.tile(stray).Left, top = w.tile(stray).Top;
  int pic = Watch::pictureOf(w.tile(stray));
  w.claim(64, 3, {0x31, 0x31, 0x31});
  EXPECT_DOUBLE_EQ(w.tile(stray).Left, left);
  EXPECT_DOUBLE_EQ(w.tile(stray).Top, top);
  EXPECT_EQ(Watch::pictureOf(w.tile(stray)), pic);
  EXPECT_DOUBLE_EQ(w.tile(stray).Width, 45);
}

TEST(SideClaimTest, AfterAChowOrPongTheSideSeatsNextDiscardStandsApart) {
  struct Case {
    int p;
    double left, top;
  };
  // The last of the 11 tiles is in slot 17. Seat 1's would normally stand at 192 + 17.5 * 17 =
  // 489.5 but is put at 472 + 29.25 = 501.25; seat 3 mirrors this with 233.25 instead of 245, and
  // seat 2 moves from 230 to 219.8.
  const Case cases[] = {{1, 68, 472 + 0.65 * 45}, {2, 842 - 18.3 * 34, 122}, {3, 862, 262.5 - 0.65 * 45}};
  for (const Case& k : cases) {
    Watch w;
    prepare(w, 8, k.p);
    w.claim(8, k.p, {kT, kT, kT});
    const PlayerRecord& r = w.c.table.Players[k.p];
    const rt::Image& last = w.tile(r.Slots[17].Image);
    // Compared with a tolerance because factors such as 0.65 and 18.3 have no exact binary form.
    EXPECT_NEAR(last.Left, k.left, 1e-9) << k.p;
    EXPECT_NEAR(last.Top, k.top, 1e-9) << k.p;
    EXPECT_DOUBLE_EQ(last.Width, k.p == 2 ? 36 : 35) << "it keeps its hand size";
  }
}

TEST(SideClaimTest, TheSideSeatsHandsAreReLayeredAfterEveryClaim) {
  for (int p : {1, 3}) {
    Watch w;
    prepare(w, 8, p);
    w.claim(8, p, {kT, kT, kT});
    const PlayerRecord& r = w.c.table.Players[p];
    // The tile moved from slot 6 to slot 17 brings its old stacking place with it, so the order
    // has to be set anew. For the left seat higher slots lie in front, for the right seat behind.
    for (int k = r.HandStart + 1; k < r.HandStart + r.HandCount; ++k) {
      int before = w.stack(w.tile(r.Slots[k - 1].Image)), after = w.stack(w.tile(r.Slots[k].Image));
      EXPECT_EQ(after > before, p == 1) << k;
      EXPECT_TRUE(w.tile(r.Slots[k].Image).Visible);
    }
  }
}

TEST(SideClaimTest, AClaimOfTheLeftSeatsEighthDiscardGivesTheRowItsPlaceBack) {
  Watch w;
  dealt(w);
  TableState& t = w.c.table;
  for (int i = 0; i < 8; ++i) w.discard(1, "S"_t);
  // The eighth discard has already wrapped the cursor to the start of the second row.
  EXPECT_EQ(t.Players[1].RiverX, 330);
  EXPECT_EQ(t.Players[1].RiverY, 238);
  w.claim(8, 2, {"S"_t, "S"_t, "S"_t});
  // The claim must undo that wrap and not just step back along the second row. The eighth place is
  // (287 - 7 * 5, 238 + 7 * 18) = (252, 364), and the next discard fills it and wraps again.
  EXPECT_EQ(t.Players[1].RiverX, 252);
  EXPECT_EQ(t.Players[1].RiverY, 364);
  w.discard(1, 0x19);
  const rt::Image& next = w.tile(t.LastDiscardImage);
  EXPECT_DOUBLE_EQ(next.Left, 252);
  EXPECT_DOUBLE_EQ(next.Top, 364);
  EXPECT_EQ(t.Players[1].RiverX, 330);
  EXPECT_EQ(t.Players[1].RiverY, 238);
}

TEST(SideClaimTest, AClaimOfTheRightSeatsDiscardDropsItFromTheRightSeatOrder) {
  Watch w;
  dealt(w);
  TableState& t = w.c.table;
  w.discard(3, "S"_t);
  w.discard(3, "W"_t);
  int claimed = t.LastDiscardImage;
  ASSERT_EQ(t.Seat3RiverCount, 2);
  w.claim(8, 0, {"W"_t, "W"_t, "W"_t});
  // The claimed image leaves the list along with the row. The next discard then becomes entry 1
  // and reuses the place at 420, one step of 18 above the first tile at 438.
  EXPECT_EQ(t.Seat3RiverCount, 1);
  EXPECT_EQ(t.Players[3].RiverY, 420);
  w.discard(3, "N"_t);
  EXPECT_EQ(t.Seat3RiverCount, 2);
  EXPECT_EQ(t.Seat3RiverImages[1], t.LastDiscardImage);
  EXPECT_NE(t.LastDiscardImage, claimed);
  EXPECT_DOUBLE_EQ(w.tile(t.LastDiscardImage).Top, 420);
  // A concealed kong gives the row nothing back.
  w.draw(2);
  w.claim(32, 2, {0x31, 0x31, 0x31});
  EXPECT_EQ(t.Seat3RiverCount, 2);
  EXPECT_EQ(t.Players[3].RiverY, 402);
}

TEST(SideClaimTest, TheThreeDragonsSetTakesThreeTilesAndNeedsNoReplacementDraw) {
  Watch w;
  prepare(w, 32, 1);
  TableState& t = w.c.table;
  PlayerRecord& r = t.Players[1];
  int c0 = r.HandCount, lastDiscard = t.LastDiscardImage;
  w.claim(32, 1, {"Rd"_t, "Gd"_t, "Wd"_t});
  // Seat 1 held 14 after its draw, so 11 remain, as after a pong. The set arrives with the same
  // kind as a concealed kong and is told apart by its tiles.
  EXPECT_EQ(r.HandCount, c0 - 3) << "the count matches the tiles held";
  EXPECT_EQ(t.DrawFromFront, -1) << "the seat discards next; the next draw is from the front";
  // An ordinary concealed kong puts its fourth tile here; this set has none, so the earlier
  // discard stays recorded.
  EXPECT_EQ(t.LastDiscardImage, lastDiscard);
  const std::int16_t dragons[3] = {"Rd"_t, "Gd"_t, "Wd"_t};
  // Shown with their faces, unlike the backs of another seat's concealed kong.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Watch::pictureOf(w.tile(r.Slots[2 + i].Image)), face(1, dragons[i]));
  // The four-winds set is a four-tile kong.
  Watch v;
  prepare(v, 32, 1);
  int c1 = v.c.table.Players[1].HandCount;
  // A claim carries three tiles, so east, south and west are enough to stand for the four winds.
  v.claim(32, 1, {"E"_t, "S"_t, "W"_t});
  EXPECT_EQ(v.c.table.Players[1].HandCount, c1 - 4);
  EXPECT_EQ(v.c.table.DrawFromFront, 0);
}

TEST(SideClaimTest, TheFirstWinMarksTheScoreboardOnce) {
  Watch w;
  dealt(w);
  w.claim(128, 3, {0, 0, 0});
  ScoreForm& score = w.c.Score();
  EXPECT_EQ(w.c.table.WinnerSeat, 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(score.ID(i).ForeColor, i == 3 ? rt::rgb(255, 0, 0) : rt::rgb(0, 255, 0));
  PlayerRecord before = w.c.table.Players[3];
  // A later win by another seat must change neither WinnerSeat nor the colours, so the red name
  // still marks the first winner.
  w.claim(128, 1, {0, 0, 0});
  EXPECT_EQ(w.c.table.WinnerSeat, 3);
  EXPECT_EQ(score.ID(3).ForeColor, rt::rgb(255, 0, 0));
  EXPECT_EQ(score.ID(1).ForeColor, rt::rgb(0, 255, 0));
  EXPECT_EQ(w.c.table.Players[3].HandCount, before.HandCount);
}

TEST(SideClaimTest, AnAddedRedDragonKongMarksSlotZeroAndReLayersThePutAsideTiles) {
  Watch w;
  dealt(w);
  TableState& t = w.c.table;
  w.discard(2, "Rd"_t);
  w.claim(8, 1, {"Rd"_t, "Rd"_t, "Rd"_t});
  PlayerRecord& r = t.Players[1];
  // Sets up by hand a seat that has put two special tiles aside. Images 130 and 131 are still in
  // the wall, as the deal from 40 ends at 92, so they clash with no hand or row.
  r.SpecialAsideCount = 2;
  r.RedAsideCount = 0;
  t.PutAsideImages[1][4] = 130;
  t.PutAsideImages[1][5] = 131;
  int added = r.Slots[r.HandStart + r.HandCount - 1].Image;
  w.claim(64, 1, {"Rd"_t, "Rd"_t, "Rd"_t});
  EXPECT_EQ(r.Slots[0].Image, added);
  // Slot 1 holds no image; slot 0 now does, and no Red dragon was put aside: only the special
  // tiles after the first come to the front.
  EXPECT_GT(w.stack(w.tile(131)), w.stack(w.tile(added)));
  std::vector<int> order;
  // The children are listed from back to front, so the last MJ_Image is the topmost tile. The name
  // check leaves out the picture box's other controls.
  for (const rt::Control* ctl : w.m.Pic1.children())
    if (ctl->Name == "MJ_Image") order.push_back(ctl->Index);
  EXPECT_EQ(order.back(), 131);
  // Any other added tile leaves slot 0 alone.
  Watch v;
  prepare(v, 64, 1);
  v.claim(64, 1, {kT, kT, kT});
  EXPECT_EQ(v.c.table.Players[1].Slots[0].Image, -1);
}


TEST(SideClaimTest, AtTheSmallScaleTheMeldsTakeTheRoundedOnlookerSizes) {
  Watch w(0.78125f);
  dealt(w);
  w.discard(1, kT);
  w.claim(8, 0, {kT, kT, kT});
  const PlayerRecord& r = w.c.table.Players[0];
  for (int s = 1; s <= 3; ++s) {
    const rt::Image& img = w.tile(r.Slots[s].Image);
    // Sizes are rounded to whole pixels: 45 * 0.78125 = 35.16 gives 35 and 56 * 0.78125 = 43.75
    // gives 44. The overlap of 2 pixels is scaled but not rounded, so the tiles stand 33.4375
    // apart and slot 1 starts at 48.4375.
    EXPECT_DOUBLE_EQ(img.Width, 35) << s;
    EXPECT_DOUBLE_EQ(img.Height, 44) << s;
    EXPECT_DOUBLE_EQ(img.Left, 15 + s * (35 - 2 * 0.78125)) << s;
    EXPECT_DOUBLE_EQ(img.Top, 441);
  }
  w.discard(0, "8s"_t);
  w.claim(16, 2, {"8s"_t, "8s"_t, "8s"_t});
  const PlayerRecord& top = w.c.table.Players[2];
  for (int s = 2; s <= 4; ++s) {
    const rt::Image& img = w.tile(top.Slots[s].Image);
    EXPECT_DOUBLE_EQ(img.Width, 27) << s;
    EXPECT_DOUBLE_EQ(img.Height, 31) << s;
    EXPECT_DOUBLE_EQ(img.Left, 658 - s * 27) << s;
  }
  const rt::Image& fourth = w.tile(w.c.table.LastDiscardImage);
  EXPECT_DOUBLE_EQ(fourth.Left, 658 - 3 * 27);
  EXPECT_DOUBLE_EQ(fourth.Top, 95 - 18 * 0.78125);
  w.discard(3, 0x31);
  w.claim(8, 1, {0x31, 0x31, 0x31});
  const PlayerRecord& left = w.c.table.Players[1];
  // The step is the rounded height 27 less the unrounded overlap of 13.28125, which is 13.71875;
  // slot 3 therefore lies at 191.15625.
  EXPECT_DOUBLE_EQ(w.tile(left.Slots[3].Image).Top, 150 + 3 * (27 - 17 * 0.78125));
  EXPECT_DOUBLE_EQ(w.tile(left.Slots[3].Image).Left, 120 - 5 * 3 * 0.78125);
}


// After a reconnection the rows are rebuilt face down and nothing is claimable: a claim that
// arrives before the next discard takes no face-down tile out of a row, and the first discard
// after it continues the row behind the face-down tiles.
TEST(SideClaimTest, AClaimRightAfterARestoreTakesNoFaceDownTileOutOfARow) {
  Watch w;
  w.newHand(40);
  w.deal(kWatchedTiles);
  TableState& t = w.c.table;
  w.c.table.RestoreFaceDown = {0, 0, 3, 0};
  // The face-down tiles are taken from the wall at 40 + 60 = 100 on, beyond the dealt images 40 to
  // 92, and the limit of 80 leaves room for the three of them.
  w.c.table.RestoreTaken = 60;
  w.c.table.RestoreMaxTaken = 80;
  RestoreDiscardRows(w.c);
  w.c.table.RestoreDone = -1;
  ASSERT_EQ(t.LastDiscardImage, -1);
  const PlayerRecord& top = t.Players[2];
  std::int16_t cursor = top.RiverX;
  // The three tiles stand at 635, 605 and 575, so the row goes on at 545.
  EXPECT_EQ(cursor, 635 - 3 * 30);
  w.claim(8, 1, {kT, kT, kT});
  EXPECT_EQ(top.RiverX, cursor) << "the face-down tiles keep their places";
  EXPECT_EQ(t.Players[1].Slots[4].Image, -1) << "no image for the claimed tile";
  // The meld is entered in full although its claimed tile has no image, so the slots and the hand
  // start stay in step with a normal pong.
  EXPECT_EQ(t.Players[1].MeldEnd, 7);
  w.discard(2, 0x33);
  EXPECT_DOUBLE_EQ(w.tile(t.LastDiscardImage).Left, 635 - 3 * 30);
  EXPECT_EQ(top.RiverX, 635 - 4 * 30);
}

}  // namespace
