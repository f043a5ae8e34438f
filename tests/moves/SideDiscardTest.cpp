// The onlooker's discard display: spoken in the discarder's voice, shown enlarged at the table
// centre for a second once a restore has been completed, then laid straight into its row.
#include <gtest/gtest.h>

#include <algorithm>

#include "SideFixture.h"
#include "runtime/Errors.h"

using sidetest::voiceOf;
using sidetest::Watch;

namespace {

// The deal takes these by position: 0 to 11 in three rounds of four, 12 as the single draw and 13
// as the dealer's fourteenth, so all fourteen are needed while seat 0 deals.
const std::vector<std::int16_t> kWatchedTiles{"E"_t, "9s"_t, "3m"_t, "5p"_t, "5p"_t, "Wd"_t, "1s"_t,
                                              "9m"_t, 0x33, "8p"_t, "W"_t, "5m"_t, "6s"_t, "7p"_t};

struct Seen {
  double left = 0, top = 0, width = 0, height = 0;
  int stack = -1;
  int picture = 0;
};

// Records where the discarded image stood when the client went to sleep.
void watchSleep(Watch& w, std::vector<Seen>& seen) {
  // LastDiscardImage is looked up when the sleep begins, so the discard must have set it by then.
  // The hook holds references to w and seen, and both must outlive the discards made with it.
  w.loop().beforeSleep = [&w, &seen] {
    const rt::Image& img = w.tile(w.c.table.LastDiscardImage);
    seen.push_back({img.Left, img.Top, img.Width, img.Height, w.stack(img), Watch::pictureOf(img)});
  };
}

int lowestTileStack(Watch& w) {
  int lowest = 1 << 30;
  for (int i = 0; i < 136; ++i) lowest = std::min(lowest, w.stack(w.tile(i)));
  return lowest;
}

int highestTileStack(Watch& w) {
  int highest = -1;
  for (int i = 0; i < 136; ++i) highest = std::max(highest, w.stack(w.tile(i)));
  return highest;
}

TEST(SideDiscardTest, BeforeAnyRestoreTheTileGoesStraightIntoItsRowAndIsSpoken) {
  Watch w;
  w.newHand(40);
  w.deal(kWatchedTiles);
  w.takeSound();
  TableState& t = w.c.table;
  w.c.table.ChanPending = -1;  // a 铲 mark changes nothing for an onlooker
  // The last of the thirteen concealed tiles, in slots 4 to 16, read before the discard lowers the
  // count to 12.
  int image = t.Players[1].Slots[16].Image;
  w.discard(1, "5p"_t);
  EXPECT_EQ(t.LastDiscardTile, "5p"_t);
  EXPECT_EQ(t.LastDiscardSeat, 1);
  EXPECT_EQ(t.LastDiscardImage, image);
  EXPECT_EQ(t.Players[1].HandCount, 12);
  const rt::Image& img = w.tile(image);
  EXPECT_EQ(Watch::pictureOf(img), 201 + 36 + 27 + 4) << "5 of dots face up in the left view";
  EXPECT_DOUBLE_EQ(img.Left, 287);
  EXPECT_DOUBLE_EQ(img.Top, 238);
  EXPECT_DOUBLE_EQ(img.Width, 48);
  EXPECT_DOUBLE_EQ(img.Height, 35);
  // The cursor has moved on to the second place, 5 left and 18 down (287 - 5, 238 + 18), while the
  // saved pair keeps the place this tile took.
  EXPECT_EQ(t.Players[1].RiverX, 282);
  EXPECT_EQ(t.Players[1].RiverY, 256);
  EXPECT_EQ(w.c.moves.SavedRiverX, 287);
  EXPECT_EQ(w.c.moves.SavedRiverY, 238);
  EXPECT_EQ(w.loop().sleeps, w.sleepsAtStart);
  EXPECT_EQ(t.BlinkCount, 0) << "no row tile blinks in the onlooker view";
  EXPECT_EQ(w.takeSound(), (std::vector<std::string>{"stop", "effect:" + voiceOf(1, "45.wav"), "volume:0"}));
}

TEST(SideDiscardTest, TheClipNamesTheTileAndSoundOffPlaysNothing) {
  Watch w;
  w.newHand(40);
  w.deal(kWatchedTiles);
  w.takeSound();
  // A clip name is a suit digit followed by the rank: 5 of characters gives 85, 9 of bamboo 29.
  // takeSound returns only the events since its last call, so each pass compares its own discard
  // alone.
  const std::pair<std::int16_t, const char*> clips[] = {{"5m"_t, "85.wav"}, {"Rd"_t, "15.wav"}, {"9s"_t, "29.wav"}};
  for (const auto& [tile, clip] : clips) {
    w.discard(2, tile);
    EXPECT_EQ(w.takeSound(), (std::vector<std::string>{"stop", "effect:" + voiceOf(2, clip), "volume:0"}));
  }
  w.c.win.SoundOn = 0;
  w.discard(3, "E"_t);
  EXPECT_TRUE(w.takeSound().empty());
  EXPECT_EQ(w.c.table.Players[3].HandCount, 12) << "everything but the sound unchanged";
}

TEST(SideDiscardTest, AfterARestoreEachSeatsTileIsShownEnlargedAtTheCentreForOneSecond) {
  struct Case {
    int p;
    std::int16_t tile;
    // The enlarged size is 1.2 times the row size: seat 0 has 36 x 50 in its row and 43.2 x 60 at
    // the centre.
    double width, height;
    bool front;
    double rowLeft, rowTop;
  };
  const Case cases[] = {
      {0, "3m"_t, 43.2, 60, false, 358, 438},
      {1, "3m"_t, 57.6, 42, true, 287, 238},
      {2, "3m"_t, 36, 43.2, true, 635, 238},
      {3, "3m"_t, 57.6, 42, false, 758, 438},
  };
  for (const Case& k : cases) {
    // A fresh table for each seat keeps the row cursor at its first place and the sleep total at
    // this one hold.
    Watch w;
    w.newHand(40);
    w.deal(kWatchedTiles);
    TableState& t = w.c.table;
    w.c.table.RestoreDone = -1;
    std::vector<Seen> seen;
    watchSleep(w, seen);
    const PlayerRecord& r = t.Players[k.p];
    int before = r.HandCount;
    // The last concealed slot gives up its image whichever tile is named: seat 0 names 3m, which
    // it was dealt third, yet the image of its fourteenth tile is the one laid.
    int image = r.Slots[r.HandStart + r.HandCount - 1].Image;
    w.discard(k.p, k.tile);
    ASSERT_EQ(seen.size(), 1u) << k.p;
    EXPECT_EQ(w.loop().sleptMicros, 1000000);
    EXPECT_NEAR(seen[0].width, k.width, 1e-9) << k.p;
    EXPECT_NEAR(seen[0].height, k.height, 1e-9) << k.p;
    EXPECT_NEAR(seen[0].left, (1024 - k.width) / 2, 1e-9) << k.p;
    EXPECT_NEAR(seen[0].top, (768 - k.height) / 2, 1e-9) << k.p;
    EXPECT_EQ(seen[0].picture, 201 + 36 * k.p + 18 + 2) << "3 of characters face up in the seat's view";
    if (k.front) {
      EXPECT_EQ(seen[0].stack, highestTileStack(w)) << k.p;
    } else {
      EXPECT_LE(seen[0].stack, lowestTileStack(w)) << k.p;
    }
    const rt::Image& img = w.tile(image);
    EXPECT_DOUBLE_EQ(img.Left, k.rowLeft);
    EXPECT_DOUBLE_EQ(img.Top, k.rowTop);
    EXPECT_DOUBLE_EQ(img.Width, w.c.table.SideTileWidth[k.p]);
    EXPECT_EQ(r.HandCount, before - 1);
  }
}

TEST(SideDiscardTest, TheWorkedExampleAtTheSmallScale) {
  // The table is (800 * 15 - 240) / 15 = 784 wide and (600 * 15 - 420) / 15 = 572 high. The row
  // size is rounded before it is enlarged: 48 * 0.78125 = 37.5 becomes 38, and 1.2 * 38 = 45.6.
  Watch w(0.78125f);
  w.newHand(40);
  w.deal(kWatchedTiles);
  w.c.table.RestoreDone = -1;
  std::vector<Seen> seen;
  watchSleep(w, seen);
  w.discard(3, "2s"_t);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0].width, 45.6, 1e-9);
  EXPECT_NEAR(seen[0].height, 32.4, 1e-9);
  EXPECT_NEAR(seen[0].left, (784 - 45.6) / 2, 1e-9);
  EXPECT_NEAR(seen[0].top, (572 - 32.4) / 2, 1e-9);
  const rt::Image& img = w.tile(w.c.table.LastDiscardImage);
  EXPECT_DOUBLE_EQ(img.Left, 592);
  EXPECT_DOUBLE_EQ(img.Top, 342);
  EXPECT_DOUBLE_EQ(img.Width, 38);
  EXPECT_DOUBLE_EQ(img.Height, 27);
}

// A discard the seat cannot make is refused whole (a run-time fault): its melds, the last
// discard and the row stay as they were.
TEST(SideDiscardTest, ASeatWithoutConcealedTilesLeavesItsMeldsAlone) {
  Watch w;
  w.newHand(40);
  TableState& t = w.c.table;
  PlayerRecord& r = t.Players[2];
  // With HandCount 0 the last concealed slot, HandStart + HandCount - 1, would be slot 3 for a
  // hand starting at 4, so a meld tile is put there to show a write to it.
  r.Slots[3] = {slot::Pong, "1s"_t, 100};
  r.HandCount = 0;
  t.LastDiscardImage = 77;
  t.LastDiscardTile = "5m"_t;
  int picture = Watch::pictureOf(w.tile(100));
  double left = w.tile(100).Left;
  EXPECT_THROW(w.discard(2, "1s"_t), rt::RuntimeFault);
  EXPECT_EQ(r.Slots[3].Image, 100);
  EXPECT_EQ(Watch::pictureOf(w.tile(100)), picture);
  EXPECT_DOUBLE_EQ(w.tile(100).Left, left);
  EXPECT_EQ(r.HandCount, 0);
  EXPECT_EQ(t.LastDiscardImage, 77);
  EXPECT_EQ(t.LastDiscardTile, "5m"_t);
  EXPECT_EQ(r.RiverX, r.RiverRowX);
}

}  // namespace
