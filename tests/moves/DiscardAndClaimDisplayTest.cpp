// Another seat's discard at the centre with its voice and 铲 bubble; another seat's confirmed
// claims: bubble, word, voice, the meld places; the win marking.
#include <gtest/gtest.h>

#include "MovesFixture.h"
#include "moves/DiscardDisplay.h"
#include "moves/KongTable.h"
#include "dispatch/MainTick.h"

namespace movestest {
namespace {

// A hand just dealt: every seat holds 13 tiles, the own seat dealt 14 and discarded.
struct Dealt : ::testing::Test {
  Table h;
  Client& c = h.c;
  void SetUp() override {
    h.startHand(0, 40);
    h.deal({"E"_t, "S"_t, "W"_t, "N"_t, "Rd"_t, "Gd"_t, "Wd"_t, "1s"_t, "2s"_t, "3s"_t, "4s"_t, "5s"_t, "6s"_t, "7s"_t});
    h.discardOwn("7s"_t);
    h.sound().events.clear();
  }
  const rt::Image& tile(int image) { return h.m.MJ_Image(image); }
};

TEST_F(Dealt, OtherSeatsDiscardAtTheCentre) {
  struct Case {
    int p;
    double left, top, w, h;
    bool front;
  };
  for (const Case& k : {Case{1, 494.5, 351, 48, 35, true}, Case{2, 494, 359, 30, 36, true},
                        Case{3, 494.5, 351, 48, 35, false}}) {
    SCOPED_TRACE(k.p);
    int image = h.seat(k.p).Slots[16].Image;
    h.discardOther(k.p, "5p"_t);
    EXPECT_EQ(c.table.LastDiscardImage, image);
    EXPECT_EQ(c.table.LastDiscardSeat, k.p);
    EXPECT_EQ(h.seat(k.p).HandCount, 12);
    EXPECT_DOUBLE_EQ(tile(image).Left, k.left);
    EXPECT_DOUBLE_EQ(tile(image).Top, k.top);
    EXPECT_EQ(tile(image).Width, k.w);
    EXPECT_EQ(h.pictureOf(image), 201 + 36 * k.p + 27 + 4);
    if (k.front) EXPECT_GT(h.stack(tile(image)), h.stack(tile(h.seat(k.p).Slots[15].Image)));
    else EXPECT_EQ(h.stack(tile(image)), 0);
    EXPECT_EQ(h.sound().effectPlaying, h.voice(k.p, "45.wav"));
  }
}

TEST_F(Dealt, DiscardVoicesAndTheChanBubble) {
  for (auto [tile, clip] : {std::pair{"5p"_t, "45.wav"}, {"5m"_t, "85.wav"}, {"Rd"_t, "15.wav"}, {"9s"_t, "29.wav"}}) {
    h.discardOther(2, static_cast<std::int16_t>(tile));
    EXPECT_EQ(h.sound().effectPlaying, h.voice(2, clip)) << clip;
  }
  // A 铲 with sound off: nothing is spoken or shown, and the mark waits for the next discard.
  c.win.SoundOn = 0;
  c.table.ChanPending = -1;
  h.sound().events.clear();
  h.discardOther(1, "1s"_t);
  EXPECT_TRUE(h.sound().events.empty());
  EXPECT_FALSE(h.m.Speak(3).Visible);
  EXPECT_EQ(c.table.ChanPending, -1);
  c.win.SoundOn = -1;
  h.discardOther(1, "2s"_t);
  EXPECT_EQ(h.sound().effectPlaying, h.voice(1, "37.wav"));
  EXPECT_EQ(c.table.ChanPending, 0);
  EXPECT_TRUE(h.m.Speak(3).Visible);
  EXPECT_EQ(h.m.Speak(3).picture().id(), 440);
  EXPECT_EQ(c.win.ChallengeAnswered[1], -1);
  EXPECT_EQ(c.win.ChallengeBubbleTicks[1], 40);
  // The own 铲: the own voice, no bubble; the own tile does not move.
  c.table.ChanPending = -1;
  int ownCount = h.seat(0).HandCount;
  h.m.Speak(3).Visible = false;
  ShowDiscard(c, h.bit(0), "3s"_t);
  EXPECT_EQ(h.sound().effectPlaying, h.voice(0, "37.wav"));
  EXPECT_FALSE(h.m.Speak(3).Visible || h.m.Speak(4).Visible || h.m.Speak(5).Visible);
  EXPECT_EQ(h.seat(0).HandCount, ownCount);
  EXPECT_EQ(c.table.LastDiscardSeat, 0);
}

TEST_F(Dealt, BubbleWordAndVoiceByKind) {
  c.table.WildTile = "2m"_t;
  struct Case {
    std::int16_t kind;
    std::array<std::int16_t, 3> tiles;
    int word;  // 0: no picture
    const char* clip;
  };
  const Case cases[] = {
      {8, {"9s"_t, "9s"_t, "9s"_t}, 184, "02.wav"},
      {4, {"7s"_t, "8s"_t, "9s"_t}, 0, "01.wav"},
      {16, {"9s"_t, "9s"_t, "9s"_t}, 185, "03.wav"},
      {32, {"9s"_t, "9s"_t, "9s"_t}, 186, "03.wav"},
      {32, {"2m"_t, "2m"_t, "2m"_t}, 186, "38.wav"},  // the wild tile
      {32, {"E"_t, "S"_t, "W"_t}, 447, "03.wav"},
      {64, {"9s"_t, "9s"_t, "9s"_t}, 189, "03.wav"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.kind << " " << k.clip);
    Table t;  // a fresh hand per claim, so the counts fit
    t.startHand(0, 40);
    t.deal({"E"_t, "S"_t, "W"_t, "N"_t, "Rd"_t, "Gd"_t, "Wd"_t, "1s"_t, "2s"_t, "3s"_t, "4s"_t, "5s"_t, "6s"_t, "7s"_t});
    t.c.table.WildTile = "2m"_t;
    t.discardOwn("7s"_t);
    if (k.kind == 64) {
      t.confirm(8, 3, {"9s"_t, "9s"_t, "9s"_t});
      t.discardOther(3, "1p"_t);
    }
    if (k.kind == 32 || k.kind == 64) t.draw(3);
    t.sound().events.clear();
    t.confirm(k.kind, 3, k.tiles);
    EXPECT_TRUE(t.m.Speak(2).Visible);
    // The right seat's bubble ends 8 pixels before the table's right edge, its tail clear of
    // the window frame; the word stands in its middle.
    EXPECT_DOUBLE_EQ(t.m.Speak(2).Left + t.m.Speak(2).Width, 1016);
    EXPECT_DOUBLE_EQ(t.m.Words.Left + t.m.Words.Width / 2, t.m.Speak(2).Left + 60);
    EXPECT_DOUBLE_EQ(t.m.Words.Top + t.m.Words.Height / 2, t.m.Speak(2).Top + 50);
    EXPECT_GT(t.stack(t.m.Words), t.stack(t.m.Speak(2)));
    EXPECT_EQ(t.m.Words.picture().id(), k.word);
    EXPECT_EQ(t.sound().effectPaths(), (std::vector<std::string>{"/m/dapai.wav", t.voice(3, k.clip)}));
    EXPECT_EQ(t.invariant(k.kind == 4 || k.kind == 8 ? 3 : -1), "");
  }
}

TEST_F(Dealt, APassHidesEveryBubbleAndIsSilent) {
  h.draw(3);
  h.discardOther(3, "9s"_t);
  h.confirm(8, 2, {"9s"_t, "9s"_t, "9s"_t});
  ASSERT_TRUE(h.m.Speak(1).Visible);
  h.sound().events.clear();
  h.confirm(1, 1, {0, 0, 0});
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(h.m.Speak(i).Visible) << i;
  EXPECT_FALSE(h.m.Words.Visible);
  EXPECT_NE(c.table.BubbleShown, 0);
  EXPECT_TRUE(h.sound().effectPlaying.empty());
  // With sound off the bubble still shows.
  c.win.SoundOn = 0;
  h.sound().events.clear();
  h.discardOther(2, "9s"_t);
  h.confirm(8, 1, {"9s"_t, "9s"_t, "9s"_t});
  EXPECT_TRUE(h.m.Speak(0).Visible);
  EXPECT_TRUE(h.sound().events.empty());
}

TEST_F(Dealt, OtherSeatsMeldPlaces) {
  // The top seat's first pong (E = 4): tiles at HandX - 2w .. - 4w, the last hand tile apart.
  h.draw(3);
  h.discardOther(3, "9s"_t);
  int claimed = c.table.LastDiscardImage;
  h.confirm(8, 2, {"9s"_t, "9s"_t, "9s"_t});
  const PlayerRecord& top = h.seat(2);
  for (int k = 2; k <= 4; ++k) {
    const rt::Image& img = tile(top.Slots[k].Image);
    EXPECT_DOUBLE_EQ(img.Left, 842 - k * 34) << k;
    EXPECT_DOUBLE_EQ(img.Top, 122) << k;
    EXPECT_EQ(img.Width, 34);
    EXPECT_EQ(top.Slots[k].State, slot::Pong);
  }
  EXPECT_EQ(top.Slots[4].Image, claimed);
  EXPECT_EQ(h.pictureOf(claimed), 201 + 72 + 9 + 8);
  int last = top.HandStart + top.HandCount - 1;
  EXPECT_DOUBLE_EQ(tile(top.Slots[last].Image).Left, 842 - (last + 1.3) * 34);
  EXPECT_EQ(h.invariant(2), "");

  // The left seat's chow: the meld down the side, its new last hand tile 0.65 w lower.
  h.discardOther(2, "7s"_t);
  h.confirm(4, 1, {"6s"_t, "7s"_t, "8s"_t});
  const PlayerRecord& left = h.seat(1);
  EXPECT_EQ(left.Slots[2].State, slot::InHand);  // a chow keeps the hand slots' state
  for (int k = 2; k <= 4; ++k) {
    EXPECT_DOUBLE_EQ(tile(left.Slots[k].Image).Left, 153 - 5 * k) << k;
    EXPECT_DOUBLE_EQ(tile(left.Slots[k].Image).Top, 192 + k * 18) << k;
  }
  last = left.HandStart + left.HandCount - 1;
  const rt::Image& before = tile(left.Slots[last - 1].Image);
  EXPECT_DOUBLE_EQ(tile(left.Slots[last].Image).Left, before.Left - 5);
  EXPECT_DOUBLE_EQ(tile(left.Slots[last].Image).Top, before.Top + 0.65 * 45);
  // The final stacking pass: each lower hand tile covers the one above it.
  for (int i = left.HandStart + 1; i < left.HandStart + left.HandCount; ++i)
    EXPECT_GT(h.stack(tile(left.Slots[i].Image)), h.stack(tile(left.Slots[i - 1].Image))) << i;
  EXPECT_EQ(h.invariant(1), "");

  // The right seat's exposed kong: three faces up the side, the discard on the middle one.
  h.discardOther(1, "3s"_t);
  int discard = c.table.LastDiscardImage;
  h.confirm(16, 3, {"3s"_t, "3s"_t, "3s"_t});
  const PlayerRecord& right = h.seat(3);
  const rt::Image& middle = tile(right.Slots[3].Image);
  EXPECT_DOUBLE_EQ(middle.Left, 952 - 15 - 10);
  EXPECT_DOUBLE_EQ(middle.Top, 560 - 3 * 18);
  EXPECT_DOUBLE_EQ(tile(discard).Left, middle.Left);
  EXPECT_DOUBLE_EQ(tile(discard).Top, middle.Top - 18);
  EXPECT_GT(h.stack(tile(discard)), h.stack(middle));
  EXPECT_EQ(h.pictureOf(right.Slots[2].Image), 201 + 108 + 9 + 2);
  EXPECT_EQ(right.HandCount, 10);
  EXPECT_EQ(h.invariant(-1), "");
}

TEST_F(Dealt, ConcealedKongAndDragonsOfAnotherSeat) {
  h.draw(3);
  h.confirm(32, 3, {"4s"_t, "4s"_t, "4s"_t});
  const PlayerRecord& right = h.seat(3);
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(h.pictureOf(right.Slots[k].Image), 201 + 116) << k;  // lying backs
  EXPECT_EQ(h.pictureOf(c.table.LastDiscardImage), 201 + 108 + 9 + 3);
  EXPECT_EQ(right.HandCount, 10);
  EXPECT_EQ(h.invariant(-1), "");
  h.draw(3);
  h.discardOther(3, "1p"_t);
  h.draw(2);
  h.confirm(32, 2, {"Rd"_t, "Gd"_t, "Wd"_t});
  const PlayerRecord& top = h.seat(2);
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(h.pictureOf(top.Slots[k].Image), 201 + 72 + 4 + (k - 2)) << k;
  EXPECT_EQ(top.HandCount, 11);
  EXPECT_EQ(c.table.CentreTakenByKong, 0);
  EXPECT_EQ(c.table.DrawFromFront, -1) << "no replacement: the next draw comes from the front";
  EXPECT_EQ(c.table.KongTable[2][20], 10);
  EXPECT_EQ(h.invariant(2), "");
}

TEST_F(Dealt, AnAddedKongWithoutItsPongShowsTheTileWhereItStood) {
  h.draw(2);
  int lastImage = h.seat(2).Slots[h.seat(2).HandStart + 13].Image;
  double left = tile(lastImage).Left;
  int picture = h.pictureOf(lastImage);
  h.confirm(64, 2, {"9s"_t, "9s"_t, "9s"_t});
  EXPECT_TRUE(tile(lastImage).Visible);
  EXPECT_DOUBLE_EQ(tile(lastImage).Left, left);
  EXPECT_EQ(tile(lastImage).Width, 34);
  EXPECT_EQ(h.pictureOf(lastImage), picture);
  EXPECT_EQ(c.table.LastDiscardTile, "9s"_t);
}

TEST(KongTable, SpecialSetsAndTheWallTail) {
  Table h;
  h.startHand(0, 40);
  TableState& t = h.c.table;
  t.WallTailPos = 1;
  RecordKong(h.c, 32, 1, {"Rd"_t, "Rd"_t, "Rd"_t});
  RecordKong(h.c, 32, 1, {"Rd"_t, "Gd"_t, "Wd"_t});
  RecordKong(h.c, 32, 1, {"E"_t, "S"_t, "W"_t});
  RecordKong(h.c, 64, 1, {"5m"_t, "5m"_t, "6m"_t});
  RecordKong(h.c, 8, 1, {"5m"_t, "5m"_t, "5m"_t});  // a pong is not a kong
  const auto& row = t.KongTable[1];
  EXPECT_EQ(row[18], 3);
  EXPECT_EQ((std::array<int, 6>{row[19], row[20], row[21], row[22], row[23], row[24]}),
            (std::array<int, 6>{5, 1, 6, 10, 2, 9}));
  EXPECT_EQ(row[9], 1);
  EXPECT_EQ(row[10], 6);
  EXPECT_EQ(row[11], 4);
  EXPECT_EQ(t.KongCount, 4);
  EXPECT_EQ(t.WallTailPos, 133);  // 1, shifted at the second kong to 135, at the fourth to 133
  // A fifth kong of one block leaves the four pairs and the count as they are.
  for (int n = 0; n < 5; ++n) RecordKong(h.c, 16, 2, {"1s"_t, "1s"_t, "1s"_t});
  EXPECT_EQ(t.KongTable[2][0], 4);
  EXPECT_EQ(t.KongTable[2][9], 0);
}

TEST_F(Dealt, OnlyTheFirstWinIsMarked) {
  h.draw(3);
  h.confirm(128, 3, {0, 0, 0});
  EXPECT_EQ(c.table.WinnerSeat, 3);
  EXPECT_EQ(c.Score().ID(3).ForeColor, rt::rgb(255, 0, 0));
  EXPECT_EQ(c.Score().ID(0).ForeColor, rt::rgb(0, 255, 0));
  h.confirm(128, 1, {0, 0, 0});
  EXPECT_EQ(c.table.WinnerSeat, 3);
  EXPECT_EQ(c.Score().ID(1).ForeColor, rt::rgb(0, 255, 0));
  EXPECT_EQ(h.m.Words.picture().id(), 190);  // the bubble still shows the second win
  EXPECT_TRUE(h.m.Speak(0).Visible);
}

TEST_F(Dealt, AnOwnSelfDrawnWinMovesNothing) {
  h.draw(3);
  h.discardOther(3, "1p"_t);
  h.draw(2);
  h.discardOther(2, "2p"_t);
  h.draw(1);
  h.discardOther(1, "3p"_t);
  h.draw(0, "7s"_t);
  int centre = c.table.LastDiscardImage;
  double left = tile(centre).Left;
  h.confirm(128, 0, {0, 0, 0});
  EXPECT_EQ(c.table.WinnerSeat, 0);
  EXPECT_DOUBLE_EQ(tile(centre).Left, left);
  EXPECT_EQ(c.table.SideTileWidth[0], 48);
}

TEST_F(Dealt, TheMainTickHidesTheBubbleTwoSecondsLater) {
  h.confirm(8, 3, {"7s"_t, "7s"_t, "7s"_t});
  ASSERT_TRUE(h.m.Speak(2).Visible);
  for (int n = 0; n < 39; ++n) MainTick(c);
  EXPECT_TRUE(h.m.Speak(2).Visible);
  EXPECT_TRUE(h.m.Words.Visible);
  MainTick(c);
  EXPECT_FALSE(h.m.Speak(2).Visible);
  EXPECT_FALSE(h.m.Words.Visible);
  EXPECT_EQ(c.table.BubbleShown, 0);
}

// Commands the server would never send in this state stop at a run-time fault (the loop skips
// the rest of that step) instead of reaching outside the hand.
TEST_F(Dealt, ImpossibleCommandsFaultInsteadOfReachingPastTheHand) {
  PlayerRecord& top = h.seat(2);
  top.HandStart = 0;
  top.HandCount = 0;
  EXPECT_THROW(h.discardOther(2, "1s"_t), rt::RuntimeFault);
  top.HandStart = 16;
  top.HandCount = 3;
  EXPECT_THROW(h.draw(2), rt::RuntimeFault);
  h.seat(1).HandStart = 10;
  EXPECT_THROW(h.confirm(8, 1, {"1s"_t, "1s"_t, "1s"_t}), rt::RuntimeFault);  // its hand would end past slot 18
}

}  // namespace
}  // namespace movestest
