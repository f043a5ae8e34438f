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
    for (std::size_t i = 0; i < tiles.size(); ++i) p.Slots[p.HandStart + i] = {slot::InHand, tiles[i], static_cast<std::int16_t>(40 + i)};
    p.HandCount = static_cast<std::int16_t>(tiles.size());
  }
  int value(std::int16_t kind, std::int16_t tile) {
    CountHandTiles(c);
    return EvaluateSuit(c, kind, static_cast<std::uint8_t>(tile));
  }
};

TEST_F(EvaluatorTest, SuitValuesWithNothingSeen) {
  const SuitCase cases[] = {
      {"one chow", {Bamboo(1), Bamboo(2), Bamboo(3)}, Bamboo(1), 1000},
      {"single five", {Bamboo(5)}, Bamboo(1), -41},
      {"chow before pong of the lightest tile", {Bamboo(2), Bamboo(3), Bamboo(4), Bamboo(4), Bamboo(4)}, Bamboo(1), 986},
      {"downward chow from rank 7", {Bamboo(5), Bamboo(5), Bamboo(5), Bamboo(6), Bamboo(7)}, Bamboo(1), 987},
      {"two passes", {Bamboo(1), Bamboo(2), Bamboo(3), Bamboo(5), Bamboo(5), Bamboo(5), Bamboo(7), Bamboo(9)}, Bamboo(1), 1932},
      {"single East", {Honour(1)}, Honour(1), -100},
      {"pair of East", {Honour(1), Honour(1)}, Honour(1), -30},
      {"three East", {Honour(1), Honour(1), Honour(1)}, Honour(1), 1000},
      {"four and six", {Bamboo(4), Bamboo(6)}, Bamboo(1), -76},
      {"other suits are not looked at", {Dots(1), Dots(2), Dots(3), Bamboo(5)}, Bamboo(1), -41},
      {"wild and indicator tiles are not counted", {Bamboo(5), Honour(7), Honour(6)}, Bamboo(1), -41},
  };
  for (const SuitCase& k : cases) {
    hand(k.hand);
    EXPECT_EQ(value(0, k.suitTile), k.value) << k.what;
  }
}

TEST_F(EvaluatorTest, WildAndIndicatorOfANumberedSuitChangeNothing) {
  c.table.WildTile = Bamboo(9);
  c.table.IndicatorTile = Bamboo(8);
  hand({Bamboo(5), Bamboo(9), Bamboo(8), Bamboo(9)});
  EXPECT_EQ(value(0, Bamboo(1)), -41);
}

TEST_F(EvaluatorTest, SeenTilesAndKindOneTakeATileOutForTheEvaluation) {
  hand({Bamboo(5), Bamboo(5)});
  EXPECT_EQ(value(1, Bamboo(5)), -41);
  // The test tile is counted back at the end.
  EXPECT_EQ(c.settle.ai.AiTileCounts[1][4], 2);
  c.table.SeenTiles[1][4] = 2;
  EXPECT_EQ(value(1, Bamboo(5)), -45);
}

TEST_F(EvaluatorTest, CountingKeepsTheLowByteOfEveryHandSlot) {
  hand({static_cast<std::int16_t>(0x2000 | Bamboo(3)), static_cast<std::int16_t>(0x4100 | Dots(2))});
  CountHandTiles(c);
  EXPECT_EQ(table.handTiles(), (std::vector<std::int16_t>{Bamboo(3), Dots(2)}));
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
      {{Bamboo(5), Bamboo(5)}, Bamboo(5), -26, 1000, true},
      {{Bamboo(5), Bamboo(5), Bamboo(7), Bamboo(8)}, Bamboo(5), -69, 939, true},
      {{Bamboo(3), Bamboo(4), Bamboo(5), Bamboo(5), Bamboo(6), Bamboo(7)}, Bamboo(5), 2000, 902, false},
      {{Bamboo(1), Bamboo(2), Bamboo(2), Bamboo(3)}, Bamboo(2), 969, 920, false},
  };
  for (const Case& k : cases) {
    hand(k.hand);
    EXPECT_EQ(value(0, k.offered), k.before);
    CountHandTiles(c);
    c.settle.ai.AiTileCounts[1][static_cast<std::size_t>(Rank(k.offered) - 1)] -= 2;
    EXPECT_EQ(EvaluateSuit(c, 3, static_cast<std::uint8_t>(k.offered)) + 1000, k.after);
    EXPECT_EQ(AdviseClaim(c, 2, static_cast<std::uint8_t>(k.offered)), k.taken);
    EXPECT_EQ(c.settle.AiClaimTile, k.offered);
  }
}

TEST_F(EvaluatorTest, PongAdviceWithoutTwoCountedTilesIsNo) {
  hand({Honour(7), Honour(7), Bamboo(1)});
  EXPECT_FALSE(AdviseClaim(c, 2, static_cast<std::uint8_t>(Honour(7))));
  EXPECT_EQ(c.settle.AiClaimTile, 0);
}

TEST_F(EvaluatorTest, DiscardChoiceKeepsTheBestHand) {
  hand({Bamboo(1), Bamboo(2), Bamboo(3), Honour(1)});
  EXPECT_EQ(ChooseDiscard(c), Honour(1));
  // Equal totals: the first eligible slot.
  hand({Honour(7), Honour(2), Honour(3), Honour(4)});
  EXPECT_EQ(ChooseDiscard(c), Honour(2));
  // Only wild and indicator tiles: the newest tile.
  hand({Honour(7), Honour(6), Honour(7)});
  EXPECT_EQ(ChooseDiscard(c), Honour(7));
  hand({Honour(7), Honour(7), Honour(6)});
  EXPECT_EQ(ChooseDiscard(c), Honour(6));
}

}  // namespace
