/*
 * Checks the lines that explain a hand's score, one list for each of the four seats. Tests write
 * the score rows, kong cells, dealer and challenge levels straight into the client, call
 * ShowScoreDetails and compare the text. The two opening lines carry the dealer or challenge
 * marks, then come the chan, the win or draw, and the kongs and extras. In the kong, Shang Tai and
 * Dubao lines the dealer counts double, so a non-dealer collects 2 + 1 + 1 = 4 units and the
 * dealer 2 + 2 + 2 = 6.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "settlement/ScoreDetails.h"

using namespace reporttest;

namespace {

TEST(ScoreDetails, AWonHandWithAKongListsEveryLineInOrder) {
  Report r;
  r.winner(3, 5);
  r.kongs(1)[1] = 5;  // an exposed kong of 5万
  r.kongs(1)[2] = 4;
  ShowScoreDetails(r.c);
  // The win line is the base 1 times the multiplier 5. The dealer pays the same 5 as the others
  // there, and double only for the kong.
  EXPECT_EQ(r.lines(0), (Lines{"         庄家   ", " ", "：-5金币", " 5万杠：-2金币"}));
  EXPECT_EQ(r.lines(1), (Lines{" ", " ", "：-5金币", " 5万杠：4金币"}));
  EXPECT_EQ(r.lines(2), (Lines{" ", " ", "：-5金币", " 5万杠：-1金币"}));
  EXPECT_EQ(r.lines(3), (Lines{" ", " ", "：5金币", " 5万杠：-1金币"}));
}

TEST(ScoreDetails, KongsArePaidByTheDealerRuleAndTheChallenges) {
  // Rows 1, 10 and 19 hold an exposed, an added and a concealed kong. Each is a pair of cells, the
  // rank and then the suit, where 1 stands for honours, 2 for 条, 4 for 万 and 8 for 筒.
  struct Case {
    const char* what;
    int owner, dealer;
    std::array<int, 4> levels;
    int row, rank, suit;  // the kong's first KongTable row and its pair
    std::int16_t wild;
    std::array<const char*, 4> last;
  };
  // A challenge multiplies what passes between that seat and the dealer by 2 for each level, and
  // the dealer's level 3 doubles it again. In the third case this gives 2 * 4 * 2 = 16, and the
  // owner collects 16 + 1 + 1 = 18. A concealed kong has a unit of 2, or 8 for the wild tile, but
  // the three-dragons set stays at 1 although it uses the concealed cells.
  const Case cases[] = {
      {"a non-dealer's exposed kong", 1, 0, {0, 0, 0, 0}, 1, 5, 4, 0,
       {" 5万杠：-2金币", " 5万杠：4金币", " 5万杠：-1金币", " 5万杠：-1金币"}},
      {"the dealer's exposed kong", 0, 0, {0, 0, 0, 0}, 1, 5, 4, 0,
       {" 5万杠：6金币", " 5万杠：-2金币", " 5万杠：-2金币", " 5万杠：-2金币"}},
      {"owner at 再拉一下, dealer at 庄踹", 1, 0, {3, 2, 0, 0}, 1, 5, 4, 0,
       {" 5万杠：-16金币", " 5万杠：18金币", " 5万杠：-1金币", " 5万杠：-1金币"}},
      {"an added kong of the dealer in seat 2", 2, 2, {0, 1, 0, 0}, 10, 6, 1, 0,
       {" 发财开杠：-2金币", " 发财开杠：-4金币", " 发财开杠：8金币", " 发财开杠：-2金币"}},
      {"a concealed kong of the wild tile", 1, 0, {0, 0, 0, 0}, 19, 5, 4, "5m"_t,
       {" 5万金杠：-16金币", " 5万金杠：32金币", " 5万金杠：-8金币", " 5万金杠：-8金币"}},
      {"a concealed kong of another tile", 1, 0, {0, 0, 0, 0}, 19, 9, 8, "5m"_t,
       {" 9筒暗杠：-4金币", " 9筒暗杠：8金币", " 9筒暗杠：-2金币", " 9筒暗杠：-2金币"}},
      {"a suit cell that names no suit", 1, 0, {0, 0, 0, 0}, 19, 3, 3, "5m"_t,
       {" 暗杠：-4金币", " 暗杠：8金币", " 暗杠：-2金币", " 暗杠：-2金币"}},
      {"the three-dragons set", 1, 0, {0, 0, 0, 0}, 19, 5, 10, 0,
       {" 中发白：-2金币", " 中发白：4金币", " 中发白：-1金币", " 中发白：-1金币"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Report r;
    r.dealer(k.dealer);
    for (int s = 0; s <= 3; ++s) r.c.win.ChallengeLevel[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(k.levels[static_cast<std::size_t>(s)]);
    r.c.table.WildTile = k.wild;
    r.winner(3, 1);
    r.kongs(k.owner)[static_cast<std::size_t>(k.row)] = static_cast<std::int16_t>(k.rank);
    r.kongs(k.owner)[static_cast<std::size_t>(k.row) + 1] = static_cast<std::int16_t>(k.suit);
    ShowScoreDetails(r.c);
    for (int s = 0; s <= 3; ++s) EXPECT_EQ(r.last(s), k.last[static_cast<std::size_t>(s)]) << "seat " << s;
  }
}

TEST(ScoreDetails, EachLineOfAKongUsesTheBaseOfItsOwnSeat) {
  Report r;
  // The bases are 1, 2, 3 and 4, so the four amounts need not cancel out. The owner shows 4 * 2 =
  // 8 while the payers show 2, 3 and 4.
  for (int s = 0; s <= 3; ++s) r.rows(s)[0] = s + 1;
  r.winner(3, 1);
  r.kongs(1)[1] = 2;
  r.kongs(1)[2] = 2;
  ShowScoreDetails(r.c);
  EXPECT_EQ(r.last(0), " 2条杠：-2金币");
  EXPECT_EQ(r.last(1), " 2条杠：8金币");
  EXPECT_EQ(r.last(2), " 2条杠：-3金币");
  EXPECT_EQ(r.last(3), " 2条杠：-4金币");
}

TEST(ScoreDetails, TheFirstFourWindsSetIsDoubledOnce) {
  Report r;
  r.winner(3, 1);
  // Row 51 holds the factor for the first set of winds.
  r.rows(1)[51] = 2;
  r.kongs(1)[19] = 1;
  r.kongs(1)[20] = 9;
  r.kongs(1)[21] = 1;
  r.kongs(1)[22] = 9;
  ShowScoreDetails(r.c);
  EXPECT_EQ(r.from(1, 3), (Lines{" 风头杠×2：16金币", " 风头杠：8金币"}));
  EXPECT_EQ(r.from(0, 3), (Lines{" 风头杠×2：-8金币", " 风头杠：-4金币"}));
  EXPECT_EQ(r.from(2, 3), (Lines{" 风头杠×2：-4金币", " 风头杠：-2金币"}));
  // Showing the details uses the factor up, so the call changes the score table and a second call
  // would not double the set again.
  EXPECT_EQ(r.rows(1)[51], 0);
}

TEST(ScoreDetails, WinLinesNameTheHandTypeFromItsNibbles) {
  struct Case {
    std::array<int, 4> rows3to6;
    const char* text;
  };
  // Rows 3 to 6 each pack two hand types, one in the high and one in the low four bits. 天胡 in the
  // first case hides the types set in the other rows, while 诈胡 lets them follow its colon. Two
  // flags can also merge into one name, as 本 and 龙 do in 本混龙.
  const Case cases[] = {
      {{0x20, 0x11, 0x21, 0x14}, "天胡"},
      {{0x10, 0, 0, 0}, "地胡"},
      {{0x33, 0, 0, 0}, "抢胡"},
      {{0x03, 0, 0, 0}, "诈胡:"},
      {{0x03, 0x10, 0, 0}, "诈胡:素的"},
      {{0, 1, 1, 0}, "本混龙"},
      {{0, 1, 0, 0}, "本"},
      {{0, 0, 1, 0}, "龙"},
      {{0x01, 0x10, 0x20, 0x14}, "杠开素的双混吊捉五七对"},
      {{0x02, 0, 0x10, 0x02}, "暗杠杠开混吊满贯"},
      {{0, 0, 0, 0x01}, "提溜"},
      {{0, 0, 0, 0}, ""},  // no named type: the line starts at the colon
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    Report r;
    r.winner(1, 0);
    for (int i = 0; i < 4; ++i) r.rows(1)[static_cast<std::size_t>(3 + i)] = k.rows3to6[static_cast<std::size_t>(i)];
    r.rows(1)[0] = 3;
    r.rows(1)[18] = 1;
    r.rows(1)[19] = 2;
    r.rows(2)[0] = 2;
    r.rows(2)[19] = 10;
    r.rows(3)[17] = 0;  // neither winner nor payer: no line
    ShowScoreDetails(r.c);
    // Row 18 is the high byte of the multiplier and row 19 the low one: (1 * 256 + 2) * 3 = 774.
    // The payers' lines use their own base and multiplier but the winner's hand type.
    EXPECT_EQ(r.from(1, 2), (Lines{std::string(k.text) + "：774金币"}));
    EXPECT_EQ(r.from(2, 2), (Lines{std::string(k.text) + "：-20金币"}));
    EXPECT_EQ(r.from(0, 2), (Lines{std::string(k.text) + "：0金币"}));
    EXPECT_EQ(r.from(3, 2), Lines{});
  }
}

// The base times the factor does not fit in 32 bits: the line shows the whole amount.
TEST(ScoreDetails, AWinAmountPastThirtyTwoBitsIsShownWhole) {
  Report r;
  r.winner(1, 0);
  r.rows(1)[0] = 2000000000;
  r.rows(1)[18] = 255;
  r.rows(1)[19] = 255;
  r.rows(2)[0] = 2000000000;
  r.rows(2)[18] = 1;
  ShowScoreDetails(r.c);
  // The factor is 255 * 256 + 255 = 65535, and 2000000000 * 65535 gives this amount.
  EXPECT_EQ(r.from(1, 2), (Lines{"：131070000000000金币"}));
  EXPECT_EQ(r.from(2, 2), (Lines{"：-512000000000金币"}));
}

TEST(ScoreDetails, ChallengeLinesAndTheChanComeBeforeTheWin) {
  Report r;
  r.c.win.ChallengeLevel = {0, 1, 1, 0};
  r.c.table.ChanThisHand = 1;
  r.winner(2, 1);
  ShowScoreDetails(r.c);
  // Each seat gets 2 from the dealer, doubled at level 1, so the dealer pays 4 + 4 + 2 = 10.
  EXPECT_EQ(r.lines(0), (Lines{"         庄家   ", " ", "  铲了：-10金币", " ", "：-1金币"}));
  EXPECT_EQ(r.lines(1), (Lines{"拉庄 ", " ", "  铲了：4金币", " ", "：-1金币"}));
  EXPECT_EQ(r.lines(2), (Lines{"拉庄 ", " ", "  铲了：4金币", " ", "：1金币"}));
  EXPECT_EQ(r.lines(3), (Lines{" ", " ", "  铲了：2金币", " ", "：-1金币"}));
}

TEST(ScoreDetails, TheDealersKickDoublesTheFactorAndIsMarked) {
  Report r;
  // Level 9 has no text but still counts as a power of two: 2 * 2^9 is 1024, doubled by the kick
  // to 2048. The dealer's 2068 is 16 + 2048 + 4.
  r.c.win.ChallengeLevel = {3, 2, 9, 0};  // 9: no level, blank lines
  r.c.table.ChanThisHand = 1;
  r.winner(1, 1);
  ShowScoreDetails(r.c);
  EXPECT_EQ(r.c.table.KickFlag[0], 1);
  EXPECT_EQ(r.from(0, 0), (Lines{"         庄家   ", "庄踹", "  铲了：-2068金币", " ", "：-1金币"}));
  EXPECT_EQ(r.from(1, 0), (Lines{"拉庄 ", "再拉一下", "  铲了：16金币", " ", "：1金币"}));
  EXPECT_EQ(r.from(2, 0), (Lines{" ", " ", "  铲了：2048金币", " ", "：-1金币"}));
}

TEST(ScoreDetails, ShangTaiAndDubaoUseTheOwnersRowsForEveryLine) {
  Report r;
  r.rows(1)[0] = 2;
  r.winner(1, 1);
  r.rows(1)[7] = 2;  // two 上台 discards of the winner: 10 x 2 x 2 = 40 a unit
  r.rows(2)[8] = 1;  // a 独暴 of a payer: 1 x 1
  ShowScoreDetails(r.c);
  // Seat 1 has a base of 2 but pays 1 for the 独暴, because these lines take the base of the seat
  // that earned them. Kong lines use the base of the seat they are shown to.
  EXPECT_EQ(r.from(0, 3), (Lines{"上2台：-80金币", "独暴：-2金币"}));
  EXPECT_EQ(r.from(1, 3), (Lines{"上2台：160金币", "独暴：-1金币"}));
  EXPECT_EQ(r.from(2, 3), (Lines{"上2台：-40金币", "独暴：4金币"}));
  EXPECT_EQ(r.from(3, 3), (Lines{"上2台：-40金币", "独暴：-1金币"}));
}

TEST(ScoreDetails, ADrawnHandSaysSoAndCountsKongsOnlyWhenTheVoteSaysTheyCount) {
  for (int rule : {1, 2}) {
    SCOPED_TRACE(rule);
    Report r;
    r.c.win.DrawnKongRule = static_cast<std::uint8_t>(rule);
    // The chan is set to show that a drawn hand leaves its line out.
    r.c.table.ChanThisHand = 1;
    r.kongs(2)[10] = 1;
    r.kongs(2)[11] = 1;
    ShowScoreDetails(r.c);
    Lines tail = rule == 1 ? Lines{"黄庄", " "} : Lines{"黄庄", " ", " 东风开杠：4金币"};
    EXPECT_EQ(r.from(2, 2), tail);
    EXPECT_EQ(r.from(0, 2), rule == 1 ? (Lines{"黄庄", " "}) : (Lines{"黄庄", " ", " 东风开杠：-2金币"}));
  }
}

}  // namespace
