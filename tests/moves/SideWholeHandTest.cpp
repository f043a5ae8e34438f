// A whole hand watched as an onlooker, after a restore earlier in the run: every seat makes a
// pong, an added kong on it, a chow, an exposed kong and a concealed kong, every discard is
// spoken, shown enlarged and laid into its row, and the hand ends with a win and the reveal.
// After every step each of the 136 tile images is in exactly one place.
#include <gtest/gtest.h>

#include "SideFixture.h"
#include "TileInvariant.h"
#include "moves/HandReveal.h"

using sidetest::kSeatBits;
using sidetest::voiceOf;
using sidetest::Watch;

namespace {

struct Hand {
  Watch w;
  movestest::TileLedger ledger;
  // The size of each discard while the client held it at the centre.
  std::vector<std::pair<double, double>> centre;
  int discards = 0;

  Hand() {
    w.c.table.RestoreDone = -1;
    w.newHand(40, 0);
    ledger.start(w.c);
    w.loop().beforeSleep = [this] {
      const rt::Image& img = w.tile(w.c.table.LastDiscardImage);
      centre.push_back({img.Width, img.Height});
    };
  }

  void check(int mustDiscard, const std::string& step) {
    std::string err = ledger.check(w.c, mustDiscard);
    ASSERT_TRUE(err.empty()) << step << ": " << err;
  }

  // A discard: spoken in the discarder's voice, held 1 s at 1.2 times its row size, then laid
  // at the row place its cursor stood at.
  void discard(int p, std::int16_t tile) {
    const PlayerRecord& r = w.c.table.Players[p];
    double rowX = r.RiverX, rowY = r.RiverY;
    std::int64_t slept = w.loop().sleptMicros;
    std::size_t held = centre.size();
    w.takeSound();
    w.discard(p, tile);
    std::string what = "discard " + std::to_string(++discards) + " of seat " + std::to_string(p);
    EXPECT_EQ(w.loop().sleptMicros - slept, 1000000) << what;
    ASSERT_EQ(centre.size(), held + 1) << what;
    const TableState& t = w.c.table;
    EXPECT_NEAR(centre.back().first, 1.2 * t.SideTileWidth[p], 1e-9) << what;
    EXPECT_NEAR(centre.back().second, 1.2 * t.SideTileHeight[p], 1e-9) << what;
    const rt::Image& img = w.tile(t.LastDiscardImage);
    EXPECT_DOUBLE_EQ(img.Left, rowX) << what;
    EXPECT_DOUBLE_EQ(img.Top, rowY) << what;
    int u = tile >> 4, d = u == 4 ? 8 : u == 8 ? 4 : u;
    std::vector<std::string> sound = w.takeSound();
    EXPECT_EQ(sound, (std::vector<std::string>{"stop", "effect:" + voiceOf(p, std::to_string(d) + std::to_string(tile & 15) + ".wav"),
                                               "volume:0"}))
        << what;
    check(-1, what);
  }

  // A claim: another seat's voice and a 2 s hold; the watched seat's claim is silent and
  // immediate.
  void claim(std::int16_t kind, int p, std::array<std::int16_t, 3> tiles, int mustDiscard, const char* clip) {
    std::int64_t slept = w.loop().sleptMicros;
    w.takeSound();
    w.claim(kind, p, tiles);
    std::string what = "claim " + std::to_string(kind) + " of seat " + std::to_string(p);
    EXPECT_EQ(w.loop().sleptMicros - slept, p == 0 ? 0 : 2000000) << what;
    std::vector<std::string> expected;
    if (p != 0) expected = {"stop", "effect:" + voiceOf(p, clip), "volume:0"};
    EXPECT_EQ(w.takeSound(), expected) << what;
    check(mustDiscard, what);
  }

  void draw(int p, std::int16_t tile = 0x31) {
    w.draw(p, tile);
    check(p, "draw of seat " + std::to_string(p));
  }

  // The seat before p in turn order draws and discards the tile p claims.
  void offer(int p, std::int16_t tile) {
    int d = (p + 1) % 4;
    draw(d);
    discard(d, tile);
  }

  // Pong, an added kong on it, chow, exposed kong and concealed kong of seat p.
  void everyMeldOf(int p) {
    std::int16_t pong = static_cast<std::int16_t>("E"_t + p);
    offer(p, pong);
    claim(8, p, {pong, pong, pong}, p, "02.wav");
    discard(p, 0x19);
    draw(p, pong);
    claim(64, p, {pong, pong, pong}, -1, "03.wav");
    draw(p);  // the replacement from the wall back
    discard(p, "9s"_t);
    offer(p, "3m"_t);
    claim(4, p, {"1m"_t, "2m"_t, "3m"_t}, p, "01.wav");
    discard(p, "8p"_t);
    std::int16_t kong = static_cast<std::int16_t>("5s"_t + p);
    offer(p, kong);
    claim(16, p, {kong, kong, kong}, -1, "03.wav");
    draw(p);
    discard(p, "1p"_t);
    std::int16_t hidden = static_cast<std::int16_t>("5p"_t + p);
    draw(p, hidden);
    claim(32, p, {hidden, hidden, hidden}, -1, "06.wav");
    draw(p);
    discard(p, "2p"_t);
  }
};

TEST(SideWholeHandTest, EveryClaimKindOfEverySeatKeepsEachTileImageInOnePlace) {
  Hand h;
  Watch& w = h.w;
  const std::vector<std::int16_t> tiles{"E"_t, "9s"_t, "3m"_t, "5p"_t, "5p"_t, "Wd"_t, "1s"_t, "9m"_t, 0x33, "8p"_t, "W"_t, "5m"_t, "6s"_t, "7p"_t};
  w.deal(tiles);
  h.check(0, "deal");
  for (int i = 0; i < 14; ++i) {
    const HandSlot& sl = w.c.table.Players[0].Slots[4 + i];
    EXPECT_EQ(sl.Tile, tiles[i]);
    EXPECT_EQ(Watch::pictureOf(w.tile(sl.Image)), 208) << "the watched hand is face down";
  }
  h.discard(0, "7p"_t);
  for (int p : {3, 2, 1, 0}) h.everyMeldOf(p);

  // Four melds each in the onlooker's sizes; every concealed tile of every seat still a back.
  const int meldW[4] = {45, 45, 34, 45}, meldH[4] = {56, 35, 40, 35};
  for (int p = 0; p < 4; ++p) {
    const PlayerRecord& r = w.c.table.Players[p];
    EXPECT_EQ(r.MeldEnd, p == 0 ? 15 : 16);
    EXPECT_EQ(r.HandStart, 16);
    EXPECT_EQ(r.HandCount, 1);
    for (int s = p == 0 ? 1 : 2; s <= r.MeldEnd - 3; ++s) {
      const rt::Image& img = w.tile(r.Slots[s].Image);
      EXPECT_DOUBLE_EQ(img.Width, meldW[p]) << p << "/" << s;
      EXPECT_DOUBLE_EQ(img.Height, meldH[p]) << p << "/" << s;
      EXPECT_TRUE(img.Visible);
    }
    EXPECT_EQ(Watch::pictureOf(w.tile(r.Slots[16].Image)), 201 + 36 * p + 7);
  }
  EXPECT_EQ(w.c.table.KongCount, 0) << "the onlooker keeps no kong record";
  EXPECT_EQ(w.c.table.KongTable, (std::array<std::array<std::int16_t, 27>, 4>{}));

  h.draw(2, "7m"_t);
  h.claim(128, 2, {0, 0, 0}, 2, "09.wav");
  EXPECT_EQ(w.c.table.WinnerSeat, 2);
  EXPECT_EQ(w.c.Score().ID(2).ForeColor, rt::rgb(255, 0, 0));
  for (int p : {1, 3, 2}) {
    std::array<std::int16_t, 4> v{0, 0, p == 2 ? std::int16_t{"7m"_t} : std::int16_t{0}, static_cast<std::int16_t>("N"_t + p)};
    RevealHands(w.c, kSeatBits[p], v);
  }
  h.check(-2, "reveal");
  const rt::Image& watched = w.tile(w.c.table.Players[0].Slots[16].Image);
  EXPECT_DOUBLE_EQ(watched.Width, 48);
  EXPECT_DOUBLE_EQ(watched.Height, 60);
}

}  // namespace
