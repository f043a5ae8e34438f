/*
 * Runs the seat draw, the compass, the wall build and the dice roll on a virtual clock and reads
 * the table's controls in the middle of each animation. The animations wait in two ways, so there
 * are two ways to look in: a beforeSleep hook runs ahead of each blocking pause, and a timer fires
 * during the waits that pump the loop. The virtual time that passes is compared with exact numbers
 * of pauses and ticks. Random choices are seeded from the virtual time of day, so moving the clock
 * changes the outcome.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "TableFixture.h"
#include "table/DiceRoll.h"
#include "table/SeatDraw.h"
#include "table/TableClear.h"
#include "table/WallBuild.h"
#include "window/HallWindow.h"
#include "runtime/Vb.h"

namespace {

using tabletest::Table;
using tabletest::soundPath;

class SeatDrawTest : public ::testing::TestWithParam<float> {};

TEST_P(SeatDrawTest, FourBacksAtTheCentreOneTurnsIntoTheOwnWind) {
  Table tb(GetParam());
  ClearTable(tb.c);
  tb.soundOn();
  // The own-hand faces of North, West, South, East for own seat index 0..3.
  const int wind[4] = {201 + 147, 201 + 146, 201 + 145, 201 + 144};
  const double W = tb.m.tableWidth(), H = tb.m.tableHeight();
  const int w = tb.c.table.SideTileWidth[0], h = tb.c.table.SideTileHeight[0];
  for (std::int16_t seat = 0; seat <= 3; ++seat) {
    std::vector<std::vector<int>> pictures;
    std::vector<std::vector<double>> places;
    // The hook samples images 0 to 3 just before each pause, so entry 0 holds the first pause and
    // entry 1 the second. A hidden image is recorded as -1, which matches neither a back nor a
    // wind and so fails the checks below.
    tb.loop().beforeSleep = [&] {
      std::vector<int> p;
      std::vector<double> at;
      for (int k = 0; k <= 3; ++k) {
        const rt::Image& img = tb.m.MJ_Image(k);
        p.push_back(img.Visible ? tb.pictureOf(img) : -1);
        at.insert(at.end(), {img.Left, img.Top, img.Width, img.Height});
      }
      pictures.push_back(p);
      places.push_back(at);
    };
    // Start time and sleep count are taken anew for each seat because one table serves all four
    // draws and both figures keep growing.
    std::int64_t start = tb.loop().nowMicros();
    int sleepsBefore = tb.loop().sleeps;
    PlaySeatDraw(tb.c, seat);
    EXPECT_EQ(tb.loop().sleeps - sleepsBefore, 2);
    EXPECT_EQ(tb.loop().nowMicros() - start, 1000000) << "two blocking pauses of 0.5 s";
    // This stops the test before pictures[1] is read, which would be out of range had there been
    // fewer than two pauses.
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], (std::vector<int>{208, 208, 208, 208})) << "four standing backs";
    int turned = 0;
    for (int k = 0; k <= 3; ++k) {
      if (pictures[1][static_cast<std::size_t>(k)] == wind[seat]) ++turned;
      else EXPECT_EQ(pictures[1][static_cast<std::size_t>(k)], 208);
      // Side by side, centred across the table, the lower edge on the centre line.
      EXPECT_DOUBLE_EQ(places[0][4 * k], W / 2 - 2 * w + k * w);
      // Only the top is rounded to a whole pixel, half to even; the left keeps its exact value. At
      // full scale the tile is 36 by 50, so the row starts at 512 - 72 = 440 and its top is 384 -
      // 50 = 334.
      EXPECT_DOUBLE_EQ(places[0][4 * k + 1], rt::roundHalfEven(H / 2 - h));
      EXPECT_EQ(places[0][4 * k + 2], w);
      EXPECT_EQ(places[0][4 * k + 3], h);
    }
    EXPECT_EQ(turned, 1);
    for (int k = 0; k <= 3; ++k) EXPECT_FALSE(tb.m.MJ_Image(k).Visible);
  }
  // The sound log is not emptied between seats, so four equal entries mean one sound for each
  // draw.
  EXPECT_EQ(tb.sound().effectPaths(), std::vector<std::string>(4, soundPath(3)));
  if (tb.s == 1.0) {
    EXPECT_DOUBLE_EQ(tb.m.MJ_Image(0).Left, 440);
    EXPECT_DOUBLE_EQ(tb.m.MJ_Image(0).Top, 334);
  }
}

INSTANTIATE_TEST_SUITE_P(BothScales, SeatDrawTest, ::testing::Values(1.0f, 0.78125f));

TEST(SeatDrawChoiceTest, TheTurnedBackIsChosenAtRandomWhateverTheSeat) {
  Table tb;
  ClearTable(tb.c);
  std::set<int> chosen;
  // Which back turns depends on the seed, so the draw is repeated until all four positions have
  // been seen, with 40 rounds as the limit. A round in which no back turned would insert -1 and
  // fail the final comparison.
  for (int round = 0; round < 40 && chosen.size() < 4; ++round) {
    tb.loop().runFor(1000000 + round * 137000);  // another time of day, another seed
    int atSecondPause = -1;
    int pause = 0;
    tb.loop().beforeSleep = [&] {
      // The first pause still shows four backs, so only the second one is inspected.
      if (++pause != 2) return;
      for (int k = 0; k <= 3; ++k)
        if (tb.pictureOf(tb.m.MJ_Image(k)) != 208) atSecondPause = k;
    };
    PlaySeatDraw(tb.c, 2);
    chosen.insert(atSecondPause);
  }
  EXPECT_EQ(chosen, (std::set<int>{0, 1, 2, 3}));
}

TEST(SeatDrawSoundTest, SilentWithTheSoundOffSameTiming) {
  Table tb;
  ClearTable(tb.c);
  tb.soundOn();
  // The device is open and the paths are set, so the silence can come only from this switch.
  tb.c.win.SoundOn = 0;
  PlaySeatDraw(tb.c, 0);
  EXPECT_TRUE(tb.sound().events.empty());
  EXPECT_EQ(tb.loop().nowMicros(), 1000000);
}

TEST(CompassTest, ThePictureOfTheOwnSeat) {
  Table tb;
  const std::uint8_t bits[] = {1, 2, 4, 8};
  for (int i = 0; i < 4; ++i) {
    // The seat is a single bit, and its position picks the picture: bit 4 is position 2 and gives
    // 126 + 2 = 128. The compass is hidden before each call so that showing it again is part of
    // the check.
    tb.c.table.Players[0].SeatBit = bits[i];
    tb.m.ZhiNan.Visible = false;
    ShowCompass(tb.c);
    EXPECT_EQ(tb.pictureOf(tb.m.ZhiNan), 126 + i);
    EXPECT_TRUE(tb.m.ZhiNan.Visible);
    EXPECT_EQ(tb.m.ZhiNan.Left, 16);
    EXPECT_EQ(tb.m.ZhiNan.Width, 80);
  }
  // With no bit set the seat falls back to the first one, and the repaired value is written back
  // to the player record, not just used for the picture.
  tb.c.table.Players[0].SeatBit = 0;
  ShowCompass(tb.c);
  EXPECT_EQ(tb.pictureOf(tb.m.ZhiNan), 126);
  EXPECT_EQ(tb.c.table.Players[0].SeatBit, 1);
}

TEST(CompassTest, AMissingPictureLeavesTheCompassAsItWas) {
  // Picture 127 belongs to seat bit 2, so the second call finds nothing to load and the 126 from
  // the first call has to remain.
  Table tb(1.0f, {127});
  tb.c.table.Players[0].SeatBit = 1;
  ShowCompass(tb.c);
  tb.c.table.Players[0].SeatBit = 2;
  ShowCompass(tb.c);
  EXPECT_EQ(tb.pictureOf(tb.m.ZhiNan), 126);
  EXPECT_TRUE(tb.m.ZhiNan.Visible);
}

// ---- The wall build ----

struct WallBuildTest : ::testing::Test {
  Table tb;
  // The timer is built on the table's loop, so it must be declared after the table; members are
  // destroyed in reverse order, which removes it first.
  rt::Timer tick{tb.loop(), 50};
  std::vector<int> visibleAtTicks;
  void SetUp() override {
    ClearTable(tb.c);
    tb.soundOn();
    tb.c.win.HallTitle = "Pelmora";
    // A timer stands in for the main tick: it sees the wall while the build pumps.
    tick.setInterval(1);
    tick.OnTimer = [this] {
      int n = 0;
      for (int i = 0; i < 136; ++i) n += tb.m.MJ_Image(i).Visible ? 1 : 0;
      visibleAtTicks.push_back(n);
    };
    tick.setEnabled(true);
  }
};

TEST_F(WallBuildTest, GrowsStackByStackOnAllSidesAndTellsTheHall) {
  rt::WindowHandle hall = tb.hall().open("Pelmora");
  // These leftovers of an earlier hand are planted so that the zeros checked after the build prove
  // a reset.
  tb.c.table.KongTable[2][5] = 64;
  tb.c.table.SingleDraws = 5;
  tb.c.table.KongCount = 3;
  tb.c.table.BackReachedIndicator = -1;
  std::int64_t start = tb.loop().nowMicros();
  BuildWall(tb.c);
  std::vector<int> expected;
  // The first wait already sees two stacks on each side: 2 stacks * 2 tiles * 4 sides = 16. Each
  // later wait adds 8 images, and the sixteenth reaches 8 * 17 = 136, the whole wall.
  for (int s = 1; s <= 16; ++s) expected.push_back(8 * (s + 1));
  EXPECT_EQ(visibleAtTicks, expected) << "four stacks more at each of the 16 pumping waits";
  EXPECT_EQ(tb.loop().nowMicros() - start, 16 * rt::kTickMicros);
  // The waits pump the loop and never block; a blocking pause here would also keep the timer from
  // seeing the wall grow.
  EXPECT_EQ(tb.loop().sleeps, 0);
  const int back[4] = {209, 245, 281, 317};  // the lying back of each side's view
  for (int i = 0; i < 136; ++i) {
    EXPECT_TRUE(tb.m.MJ_Image(i).Visible);
    EXPECT_EQ(tb.pictureOf(tb.m.MJ_Image(i)), back[i / 34]) << "image " << i;
  }
  EXPECT_EQ(tb.c.win.HallWindow, hall);
  EXPECT_EQ(tb.hall().posted(), (std::vector<int>{TableMsgHandStart}));
  EXPECT_EQ(TableMsgHandStart, 1127);
  EXPECT_EQ(tb.c.table.KongTable, (decltype(tb.c.table.KongTable){}));
  // The values are joined with a bitwise or, which is zero only when all three are zero.
  EXPECT_EQ(tb.c.table.SingleDraws | tb.c.table.KongCount | tb.c.table.BackReachedIndicator, 0);
  EXPECT_EQ(tb.sound().effectPaths(), (std::vector<std::string>{soundPath(4)}));
  EXPECT_TRUE(tb.sound().events.front().what == "stop") << "the effect channel stops the sound before";
}

TEST_F(WallBuildTest, WithoutAHallWindowNothingIsPostedAndTheHandGoesOn) {
  // A stale handle is planted: the build must look the hall up again and store 0 when it finds
  // none, not post to the old value.
  tb.c.win.HallWindow = 0x55;
  tb.c.win.SoundOn = 0;
  BuildWall(tb.c);
  EXPECT_EQ(tb.c.win.HallWindow, 0u);
  EXPECT_TRUE(tb.hall().requests.empty());
  EXPECT_EQ(visibleAtTicks.size(), 16u) << "the same animation without sound";
  EXPECT_TRUE(tb.sound().events.empty());
}

// The later stacks copy the first stack's picture: when the first stack keeps an old picture
// because its back cannot be loaded, the whole layer of that side takes it over.
TEST(WallBuildCopyTest, LaterStacksCopyTheFirstStacksPictures) {
  // Picture 245 is the lying back of side 1, images 34 to 67. Upper tiles have even indexes and
  // lower tiles odd ones, so the two different old pictures show that each layer copies its own
  // first tile.
  Table tb(1.0f, {245});
  ClearTable(tb.c);
  tb.m.MJ_Image(34).setPicture(tb.t.v.pictures.byId(600));
  tb.m.MJ_Image(35).setPicture(tb.t.v.pictures.byId(601));
  BuildWall(tb.c);
  for (int s = 0; s <= 16; ++s) {
    EXPECT_EQ(tb.pictureOf(tb.m.MJ_Image(34 + 2 * s)), 600);
    EXPECT_EQ(tb.pictureOf(tb.m.MJ_Image(35 + 2 * s)), 601);
    EXPECT_EQ(tb.pictureOf(tb.m.MJ_Image(2 * s)), 209);
  }
}

// ---- The dice ----

struct DiceSeen {
  std::vector<int> faces;  // pictures of the two dice at each blocking pause
  std::vector<bool> visible;
};

class DiceTest : public ::testing::TestWithParam<float> {
 protected:
  void SetUp() override {
    tb.soundOn();
    tb.loop().beforeSleep = [this] {
      seen.faces.push_back(tb.pictureOf(tb.m.Sai_Image(0)));
      seen.faces.push_back(tb.pictureOf(tb.m.Sai_Image(1)));
      seen.visible.push_back(tb.m.Sai_Image(0).Visible && tb.m.Sai_Image(1).Visible);
    };
  }
  // The number of frames of a roll drawn from the generator as it will be seeded.
  int framesOfTheNextRoll() {
    // The draw is made on a copy, so the client's own generator does not advance. Call this before
    // the roll and at the same virtual second, or the seed will differ. A draw of 0.7 gives 21 + 3
    // = 24 frames; the range is 21 to 25.
    rt::Random r = tb.c.rt.random;
    r.Randomize(tb.loop().secondsOfDay());
    return 21 + static_cast<int>(r.Rnd() * 5);
  }
  Table tb{GetParam()};
  DiceSeen seen;
};

TEST_P(DiceTest, OneRollEndsOnTheServersValuesThenStandsStill) {
  // Values are read in pairs, one pair for each roll, and value n shows picture 160 + n. With one
  // roll the second pair is not displayed but is still normalised in the caller's array.
  std::array<std::int16_t, 4> v{3, 5, 0, 0};
  const int frames = framesOfTheNextRoll();
  std::int64_t start = tb.loop().nowMicros();
  RollDice(tb.c, v, 1);
  std::int64_t elapsed = tb.loop().nowMicros() - start;
  EXPECT_EQ(seen.faces, (std::vector<int>{163, 165}));
  EXPECT_EQ(seen.visible, std::vector<bool>{true});
  EXPECT_EQ(v, (std::array<std::int16_t, 4>{3, 5, 1, 1})) << "zeros become 1 even when not shown";
  // Each frame pumps for one system tick; the roll then blocks for 0.6 s.
  EXPECT_EQ(tb.loop().sleptMicros, 600000);
  EXPECT_EQ((elapsed - 600000) % rt::kTickMicros, 0);
  int shown = static_cast<int>((elapsed - 600000) / rt::kTickMicros);
  EXPECT_EQ(shown, frames);
  EXPECT_GE(shown, 21);
  EXPECT_LE(shown, 25);
  EXPECT_FALSE(tb.m.Sai_Image(0).Visible || tb.m.Sai_Image(1).Visible);
  EXPECT_DOUBLE_EQ(tb.m.Sai_Image(0).Left, 400 * tb.s);
  EXPECT_DOUBLE_EQ(tb.m.Sai_Image(1).Left, 560 * tb.s);
  EXPECT_DOUBLE_EQ(tb.m.Sai_Image(1).Top, 344 * tb.s);
  // Not stretched: the dice take the natural size of the face they show, at both scales.
  EXPECT_EQ(tb.m.Sai_Image(0).Width, 50);
  EXPECT_EQ(tb.m.Sai_Image(0).Height, 56);
  EXPECT_EQ(tb.sound().effectPaths(), (std::vector<std::string>{soundPath(5)}));
}

TEST_P(DiceTest, TwoRollsKeepTheDiceUpBetweenThem) {
  std::array<std::int16_t, 4> v{6, 0, 2, 4};
  std::vector<int> tumbling;
  // This timer fires only while the dice pump, so it collects the tumbling pictures that the hook
  // at the blocking pauses misses.
  rt::Timer tick(tb.loop(), 1);
  tick.OnTimer = [&] { tumbling.push_back(tb.pictureOf(tb.m.Sai_Image(0))); };
  tick.setEnabled(true);
  RollDice(tb.c, v, 2);
  EXPECT_EQ(seen.faces, (std::vector<int>{166, 161, 162, 164}));
  EXPECT_EQ(seen.visible, (std::vector<bool>{true, true}));
  EXPECT_EQ(v[1], 1);
  EXPECT_EQ(tb.loop().sleptMicros, 1200000);
  // While the dice pump they show the tumbling frames, and the final faces only at the end.
  ASSERT_GE(tumbling.size(), 42u);
  int frames = 0;
  for (int p : tumbling) frames += p >= 167 && p <= 176 ? 1 : 0;
  EXPECT_GE(frames, 40);
  EXPECT_FALSE(tb.m.Sai_Image(0).Visible);
}

INSTANTIATE_TEST_SUITE_P(BothScales, DiceTest, ::testing::Values(1.0f, 0.78125f));

TEST(DiceValueTest, AValueWithoutAFaceLeavesTheLastFrame) {
  Table tb;
  // The 9 lies outside 1 to 6 and is left as it is, unlike a zero, which is replaced by 1. The
  // second die is valid and shows that one bad value does not hold up the other.
  std::array<std::int16_t, 4> v{9, 2, 0, 0};
  std::vector<int> faces;
  tb.loop().beforeSleep = [&] { faces = {tb.pictureOf(tb.m.Sai_Image(0)), tb.pictureOf(tb.m.Sai_Image(1))}; };
  RollDice(tb.c, v, 1);
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_GE(faces[0], 167);
  EXPECT_LE(faces[0], 176);
  EXPECT_EQ(faces[1], 162);
  EXPECT_EQ(v[0], 9);
}

}  // namespace
