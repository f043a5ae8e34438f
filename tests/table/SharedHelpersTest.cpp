/*
 * Covers the small helpers shared by the table code: which tile may be discarded, waiting,
 * wrapping text into a list, padding and the smallest positive wealth. The discard tests start
 * from one full own hand and change a single condition at a time. The waiting tests read the
 * virtual loop's clock, so exact durations can be compared without real time passing.
 */
#include <gtest/gtest.h>

#include "support/TestClient.h"
#include "table/SharedHelpers.h"

namespace {

struct MayDiscardTest : ::testing::Test {
  TestClient t;
  // Refers into the client above, so it must be declared after it.
  PlayerRecord& own = t.c.table.Players[0];
  void SetUp() override {
    own.HandStart = 4;
    own.HandCount = 14;
    for (int i = 0; i < 14; ++i) {
      // Slots 4 to 17 hold images 20 to 33. The tiles run through 1s to 9s and begin again at slot
      // 13, so 1s to 5s occur twice.
      own.Slots[4 + i] = {slot::InHand, static_cast<std::int16_t>("1s"_t + i % 9), static_cast<std::int16_t>(20 + i)};
    }
  }
};

TEST_F(MayDiscardTest, AnyOwnTileNormallyAndNothingElse) {
  EXPECT_TRUE(MayDiscard(t.c, 20));
  EXPECT_TRUE(MayDiscard(t.c, 33));
  // One past the last image of the hand; -1 is the value of a slot without an image.
  EXPECT_FALSE(MayDiscard(t.c, 34));
  EXPECT_FALSE(MayDiscard(t.c, -1));
}

// A hand whose end lies past the 19 slots (as a second deal used to leave it) offers no tile:
// the answer must not come from beyond the slots, with or without 上台.
TEST_F(MayDiscardTest, AHandRunningPastTheSlotsOffersNothing) {
  // 4 + 17 puts the last tile at slot 20, beyond slot 18. Even the images that do lie in valid
  // slots must then be refused.
  own.HandCount = 17;
  for (std::int16_t shangTai : {0, -1}) {
    t.c.table.ShangTaiDone = shangTai;
    for (int img = 20; img < 34; ++img) EXPECT_FALSE(MayDiscard(t.c, static_cast<std::int16_t>(img))) << img;
  }
}

TEST_F(MayDiscardTest, AfterShangTaiOnlyTheNewestTileWhenADiscardIsDue) {
  t.c.table.ShangTaiDone = -1;
  // The newest tile is the one in the last slot of the hand, here slot 17 with image 33.
  EXPECT_TRUE(MayDiscard(t.c, 33));
  EXPECT_FALSE(MayDiscard(t.c, 20));
  EXPECT_FALSE(MayDiscard(t.c, 32));
  // With 13 tiles no discard is due, so the last tile is refused as well.
  own.HandCount = 13;
  for (int img = 20; img < 34; ++img) EXPECT_FALSE(MayDiscard(t.c, static_cast<std::int16_t>(img)));
}

TEST_F(MayDiscardTest, DubaoSelectionAllowsOnlyItsTiles) {
  t.c.table.DubaoSelect = -1;
  // Entry 0 is the number of tiles that follow. With 0 the selection is on but empty, and no tile
  // may go.
  t.c.table.DubaoTiles[0] = 0;
  for (int img = 20; img < 34; ++img) EXPECT_FALSE(MayDiscard(t.c, static_cast<std::int16_t>(img)));
  t.c.table.DubaoTiles[0] = 1;
  t.c.table.DubaoTiles[1] = "3s"_t;  // slots 6 and 15 hold it
  EXPECT_TRUE(MayDiscard(t.c, 22));
  EXPECT_TRUE(MayDiscard(t.c, 31));
  EXPECT_FALSE(MayDiscard(t.c, 21));
}

TEST(WaitTest, SleepRunsNoTimerWaitRunsThem) {
  TestClient t;
  rt::Timer tick(t.loop(), 50);
  int ticks = 0;
  tick.OnTimer = [&] { ++ticks; };
  tick.setEnabled(true);
  // The clock moves on by 400 ms, enough for eight ticks of the 50 ms timer, yet none may fire
  // while sleeping.
  SleepSeconds(t.c, 0.4f);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(t.loop().nowMicros(), 400000);
  WaitSeconds(t.c, 0.2f);
  EXPECT_GE(ticks, 4);
  EXPECT_GE(t.loop().nowMicros(), 600000);
  // A wait may overrun its end by up to one system tick, because the loop advances in such steps.
  EXPECT_LT(t.loop().nowMicros(), 600000 + rt::kTickMicros + 1);
}

TEST(WaitTest, ShortWaitsLastOneSystemTickAndSleepRoundsHalvesToEven) {
  TestClient t;
  WaitSeconds(t.c, 0.01f);
  EXPECT_EQ(t.loop().nowMicros(), rt::kTickMicros);
  std::int64_t before = t.loop().nowMicros();
  SleepSeconds(t.c, 0.0025f);  // 2.5 ms -> 2 ms
  EXPECT_EQ(t.loop().nowMicros() - before, 2000);
}

TEST(WrapToListTest, LinesByDisplayColumns) {
  TestClient t;
  rt::ListBox& l = t.main().Sysmsg(0);
  std::string thirty;
  for (int i = 0; i < 30; ++i) thirty += "麻";
  // Thirty double-width characters take 60 columns, so 22 fill the first line and 8 are left. The
  // leading blank is added on top of the 44 columns.
  WrapToList(l, thirty, 44);
  ASSERT_EQ(l.ListCount(), 2);
  EXPECT_EQ(rt::utf8Length(l.List(0)), 23u);  // blank + 22
  EXPECT_EQ(rt::utf8Length(l.List(1)), 9u);   // blank + 8
  EXPECT_EQ(l.List(0)[0], ' ');
  l.Clear();
  WrapToList(l, std::string(44, 'a'), 44);
  EXPECT_EQ(l.items(), (std::vector<std::string>{" " + std::string(44, 'a')}));
  l.Clear();
  WrapToList(l, std::string(45, 'a'), 44);
  EXPECT_EQ(l.items(), (std::vector<std::string>{" " + std::string(44, 'a'), " a"}));
  l.Clear();
  // 43 columns plus 2 make 45. The character is not split or moved down; the break comes after it.
  WrapToList(l, std::string(43, 'a') + "麻b", 44);  // the double-byte character crosses the limit
  EXPECT_EQ(l.items(), (std::vector<std::string>{" " + std::string(43, 'a') + "麻", " b"}));
  l.Clear();
  // The explicit length keeps the zero byte in the string. Text ends there, so "cd" is dropped,
  // and the empty text below adds no line at all.
  WrapToList(l, std::string("ab\0cd", 5), 44);
  WrapToList(l, "", 44);
  EXPECT_EQ(l.items(), (std::vector<std::string>{" ab"}));
}

TEST(SmallHelpersTest, SingleByteTestPaddingAndMinPositive) {
  EXPECT_TRUE(IsSingleByte("a"));
  EXPECT_FALSE(IsSingleByte("麻"));
  EXPECT_FALSE(IsSingleByte("，"));
  EXPECT_TRUE(IsSingleByte("😀"));  // outside the code page: "?" counts one column
  EXPECT_EQ(PadLeft("7", 3), "  7");
  EXPECT_EQ(PadLeft("123456789012", 9), "123456789012");
  // Padding counts characters, not bytes or columns: two characters get two blanks.
  EXPECT_EQ(PadLeft("麻将", 4), "  麻将");
  TestClient t;
  // Zero and negative wealth are skipped, and the result is 0 when no seat has a positive one.
  struct Case {
    std::array<std::int32_t, 4> wealth;
    std::int32_t min;
  } cases[] = {{{0, 500, 200, 0}, 200}, {{-5, 0, 0, 0}, 0}, {{300, 100, 0, 200}, 100}, {{50, 60, 70, 80}, 50}};
  for (const Case& k : cases) {
    t.c.table.SeatWealth = k.wealth;
    EXPECT_EQ(MinPositive(t.c), k.min);
  }
}

}  // namespace
