/*
 * Checks the tile evaluator behind the automatic player: suit values, the advice on a pong and the
 * choice of a discard. The fixture lays a hand into the own seat's slots, and value() counts that
 * hand before evaluating it, because EvaluateSuit works from AiTileCounts. The expected numbers
 * are exact, so changing a weight in the evaluator changes results here. In these hands a complete
 * set is worth 1000 and loose tiles cost points.
 */
#include <gtest/gtest.h>

#include "settlement/AutoPlay.h"
#include "settlement/Evaluator.h"
#include "table/TileModel.h"
#include "window/InputFixture.h"

using namespace inputtest;

namespace {

struct SuitCase {
  const char* what;
  std::vector<std::int16_t> hand;
  std::int16_t suitTile;
  int value;
};

class EvaluatorTest : public ::testing::Test {
 protected:
  Table table;
  Client& c = table.c;

  void hand(const std::vector<std::int16_t>& tiles) {
    PlayerRecord& p = table.own();
    // Slots past the new length keep the tiles of an earlier, longer hand, so the loops over cases
    // rely on HandCount to bound what is counted.
    for (std::size_t i = 0; i < tiles.size(); ++i) p.Slots[p.HandStart + i] = {slot::InHand, tiles[i], static_cast<std::int16_t>(40 + i)};
    p.HandCount = static_cast<std::int16_t>(tiles.size());
  }
  int value(std::int16_t kind, std::int16_t tile) {
    CountHandTiles(c);
    return EvaluateSuit(c, kind, static_cast<std::uint8_t>(tile));
  }
};

TEST_F(EvaluatorTest, SuitValuesWithNothingSeen) {
  // The values add up. In "two passes" the chow 1, 2, 3 and the pong of 5 give 2000 and the loose
  // 7 and 9 cost 68, hence 1932. In the third case the chow 2, 3, 4 goes first and the two 4s left
  // over cost 14.
  const SuitCase cases[] = {
      {"one chow", {"1s"_t, "2s"_t, "3s"_t}, "1s"_t, 1000},
      {"single five", {"5s"_t}, "1s"_t, -41},
      {"chow before pong of the lightest tile", {"2s"_t, "3s"_t, "4s"_t, "4s"_t, "4s"_t}, "1s"_t, 986},
      {"downward chow from rank 7", {"5s"_t, "5s"_t, "5s"_t, "6s"_t, "7s"_t}, "1s"_t, 987},
      {"two passes", {"1s"_t, "2s"_t, "3s"_t, "5s"_t, "5s"_t, "5s"_t, "7s"_t, "9s"_t}, "1s"_t, 1932},
      {"single East", {"E"_t}, "E"_t, -100},
      {"pair of East", {"E"_t, "E"_t}, "E"_t, -30},
      {"three East", {"E"_t, "E"_t, "E"_t}, "E"_t, 1000},
      {"four and six", {"4s"_t, "6s"_t}, "1s"_t, -76},
      {"other suits are not looked at", {"1p"_t, "2p"_t, "3p"_t, "5s"_t}, "1s"_t, -41},
      {"wild and indicator tiles are not counted", {"5s"_t, "Wd"_t, "Gd"_t}, "1s"_t, -41},
  };
  for (const SuitCase& k : cases) {
    hand(k.hand);
    EXPECT_EQ(value(0, k.suitTile), k.value) << k.what;
  }
}

TEST_F(EvaluatorTest, WildAndIndicatorOfANumberedSuitChangeNothing) {
  c.table.WildTile = "9s"_t;
  c.table.IndicatorTile = "8s"_t;
  hand({"5s"_t, "9s"_t, "8s"_t, "9s"_t});
  EXPECT_EQ(value(0, "1s"_t), -41);
}

TEST_F(EvaluatorTest, SeenTilesAndKindOneTakeATileOutForTheEvaluation) {
  hand({"5s"_t, "5s"_t});
  // Kind 1 takes one of the two 5s out, so the pair scores like the single five.
  EXPECT_EQ(value(1, "5s"_t), -41);
  // The test tile is counted back at the end.
  EXPECT_EQ(c.settle.ai.AiTileCounts[1][4], 2);
  c.table.SeenTiles[1][4] = 2;
  // Two copies already seen lower the same lone 5 by 4 points.
  EXPECT_EQ(value(1, "5s"_t), -45);
}

TEST_F(EvaluatorTest, CountingKeepsTheLowByteOfEveryHandSlot) {
  // The high bytes 0x20 and 0x41 must not reach the counts, whose second index is the rank less
  // one.
  hand({static_cast<std::int16_t>(0x2000 | "3s"_t), static_cast<std::int16_t>(0x4100 | "2p"_t)});
  CountHandTiles(c);
  EXPECT_EQ(table.handTiles(), (std::vector<std::int16_t>{"3s"_t, "2p"_t}));
  EXPECT_EQ(c.settle.ai.AiTileCounts[1][2], 1);
  EXPECT_EQ(c.settle.ai.AiTileCounts[3][1], 1);
}

TEST_F(EvaluatorTest, PongAdviceCompareTheSuitBeforeAndAfter) {
  struct Case {
    std::vector<std::int16_t> hand;
    std::int16_t offered;
    int before, after;
    bool taken;
  };
  const Case cases[] = {
      {{"5s"_t, "5s"_t}, "5s"_t, -26, 1000, true},
      {{"5s"_t, "5s"_t, "7s"_t, "8s"_t}, "5s"_t, -69, 939, true},
      {{"3s"_t, "4s"_t, "5s"_t, "5s"_t, "6s"_t, "7s"_t}, "5s"_t, 2000, 902, false},
      {{"1s"_t, "2s"_t, "2s"_t, "3s"_t}, "2s"_t, 969, 920, false},
  };
  for (const Case& k : cases) {
    hand(k.hand);
    EXPECT_EQ(value(0, k.offered), k.before);
    CountHandTiles(c);
    // Two tiles leave the hand for the pong, and the 1000 added below stands for the finished set.
    // With 1, 2, 2, 3 the loose 1 and 3 are worth -80, so the pong brings 920 against 969 and is
    // refused.
    c.settle.ai.AiTileCounts[1][static_cast<std::size_t>(Rank(k.offered) - 1)] -= 2;
    EXPECT_EQ(EvaluateSuit(c, 3, static_cast<std::uint8_t>(k.offered)) + 1000, k.after);
    EXPECT_EQ(AdviseClaim(c, 2, static_cast<std::uint8_t>(k.offered)), k.taken);
    EXPECT_EQ(c.settle.AiClaimTile, k.offered);
  }
}

TEST_F(EvaluatorTest, PongAdviceWithoutTwoCountedTilesIsNo) {
  hand({"Wd"_t, "Wd"_t, "1s"_t});
  EXPECT_FALSE(AdviseClaim(c, 2, static_cast<std::uint8_t>("Wd"_t)));
  EXPECT_EQ(c.settle.AiClaimTile, 0);
}

TEST_F(EvaluatorTest, DiscardChoiceKeepsTheBestHand) {
  hand({"1s"_t, "2s"_t, "3s"_t, "E"_t});
  EXPECT_EQ(ChooseDiscard(c), "E"_t);
  // Equal totals: the first eligible slot.
  hand({"Wd"_t, "S"_t, "W"_t, "N"_t});
  // The wild tile in the first slot is passed over, which makes S the first eligible one.
  EXPECT_EQ(ChooseDiscard(c), "S"_t);
  // Only wild and indicator tiles: the newest tile.
  hand({"Wd"_t, "Gd"_t, "Wd"_t});
  EXPECT_EQ(ChooseDiscard(c), "Wd"_t);
  hand({"Wd"_t, "Wd"_t, "Gd"_t});
  EXPECT_EQ(ChooseDiscard(c), "Gd"_t);
}

}  // namespace
