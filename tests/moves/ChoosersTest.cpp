// The chow and kong choosers: which candidates a hand has, a single one sent at once, several
// shown under the half-time countdown, and the automatic play's first candidate.
#include <gtest/gtest.h>

#include "MovesFixture.h"
#include "moves/Choosers.h"
#include "window/ChoiceClicks.h"

namespace movestest {
namespace {

struct ChooserTest : ::testing::Test {
  Table h;
  Client& c = h.c;
  PlayerRecord& own = h.seat(0);

  void SetUp() override { h.startHand(0, 40); }
  // The own concealed hand from slot HandStart, images 40 and up, already in display order.
  void hand(const std::vector<std::int16_t>& tiles, int handStart = 4) {
    own.HandStart = static_cast<std::int16_t>(handStart);
    own.MeldEnd = static_cast<std::int16_t>(handStart - 1);
    own.HandCount = static_cast<std::int16_t>(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      auto image = static_cast<std::int16_t>(40 + i);
      own.Slots[handStart + i] = {slot::InHand, tiles[i], image};
      h.m.MJ_Image(image).Move(19 + 48.0 * (handStart + i), 564, 48, 78);
    }
    c.table.LastDiscardImage = 100;
    h.prompt();
    h.pressClaim();
  }
  std::vector<std::pair<int, int>> chowPairs(int n) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < n; i += 2) out.emplace_back(own.Slots[c.table.ChowChoices[i]].Tile, own.Slots[c.table.ChowChoices[i + 1]].Tile);
    return out;
  }
  int shown(rt::ControlArray<rt::Image>& pics) {
    int n = 0;
    for (rt::Image* p : pics.all()) n += p->Visible ? 1 : 0;
    return n;
  }
};

TEST_F(ChooserTest, ChowShapesByTheDiscardsRank) {
  struct Case {
    std::vector<std::int16_t> hand;
    std::int16_t discard;
    std::vector<std::pair<int, int>> pairs;
  };
  const Case cases[] = {
      {{"1s"_t, "2s"_t, "4s"_t, "5s"_t}, "3s"_t, {{"1s"_t, "2s"_t}, {"2s"_t, "4s"_t}, {"4s"_t, "5s"_t}}},
      {{"2m"_t, "3m"_t, "4m"_t}, "1m"_t, {{"2m"_t, "3m"_t}}},
      {{"6m"_t, "7m"_t, "8m"_t}, "9m"_t, {{"7m"_t, "8m"_t}}},
      {{"1p"_t, "3p"_t, "4p"_t}, "2p"_t, {{"1p"_t, "3p"_t}, {"3p"_t, "4p"_t}}},
      {{"6p"_t, "7p"_t, "9p"_t}, "8p"_t, {{"6p"_t, "7p"_t}, {"7p"_t, "9p"_t}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.discard);
    hand(k.hand);
    c.table.LastDiscardTile = k.discard;
    ChooseChow(c, k.discard);
    int n = static_cast<int>(k.pairs.size());
    EXPECT_EQ(chowPairs(2 * n), k.pairs);
    std::vector<Answer> sent = h.sent();
    if (n == 1) {
      // The one candidate goes out at once, hand tiles in rank order, the discard last.
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].v[1] & 0xFF, k.pairs[0].first);
      EXPECT_EQ(sent[0].v[3] & 0xFF, k.discard);
      EXPECT_EQ(shown(h.m.Chi), 0);
      EXPECT_FALSE(h.m.Operation(0).Visible);
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(shown(h.m.Chi), 2 * n);
      EXPECT_DOUBLE_EQ(h.m.Chi(2 * n - 1).Top, 461 - 0.8 * 62.4 * (n - 1));
      EXPECT_FALSE(h.m.Operation(1).Visible);
      EXPECT_FALSE(h.m.Operation(1).Enabled);
      EXPECT_EQ(h.m.Number.Caption, "4");
    }
    for (rt::Image* p : h.m.Chi.all()) p->Visible = false;
  }
}

TEST_F(ChooserTest, TheLaterOfTwoEqualTilesAndNothingForAShortRun) {
  hand({"2p"_t, "2p"_t, "3p"_t});
  c.table.LastDiscardTile = "4p"_t;
  ChooseChow(c, "4p"_t);
  EXPECT_EQ(c.table.ChowChoices[0], 5);  // the second 2 of dots
  EXPECT_EQ(c.table.ChowChoices[1], 6);
  EXPECT_EQ(h.sent().size(), 1u);

  hand({"2p"_t, "5m"_t, "6m"_t});
  c.win.TurnCountdownOn = 0;
  ChooseChow(c, "4p"_t);
  EXPECT_TRUE(h.sent().empty());
  EXPECT_EQ(shown(h.m.Chi), 0);
  EXPECT_EQ(c.win.TurnCountdownOn, 0);  // no countdown either
}

TEST_F(ChooserTest, AChowWithAFrontTileKeepsItsPairInSlotOrder) {
  // The indicator tile (3 of dots) stands in front of the sorted hand.
  c.table.IndicatorTile = "3p"_t;
  hand({"3p"_t, "6m"_t, "7m"_t, "2p"_t, "1s"_t});
  own.IndicatorCount = 1;
  c.table.LastDiscardTile = "1p"_t;
  ChooseChow(c, "1p"_t);
  std::vector<Answer> sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_LT(c.table.ChowChoices[0], c.table.ChowChoices[1]);
  EXPECT_EQ(own.Slots[c.table.ChowChoices[0]].Tile, "3p"_t);
  EXPECT_EQ(own.Slots[c.table.ChowChoices[1]].Tile, "2p"_t);
}

TEST_F(ChooserTest, HalfTheTurnTime) {
  for (auto [turn, half] : {std::pair{8, 4}, {1, 0}, {15, 7}}) {
    hand({"1s"_t, "2s"_t, "4s"_t, "5s"_t});
    c.win.TurnSeconds = static_cast<std::int16_t>(turn);
    ChooseChow(c, "3s"_t);
    EXPECT_EQ(c.win.CountdownSeconds, half);
    EXPECT_NE(c.win.TurnCountdownOn, 0);
    EXPECT_EQ(h.m.Number.ForeColor, rt::rgb(0, 255, 0));
    EXPECT_TRUE(h.m.Time_Img.Visible);
  }
}

TEST_F(ChooserTest, KongCandidatesAndTheirOrder) {
  // A pong of 7p laid in slots 1..3, four of 6s and a 7p in the hand.
  for (int k = 1; k <= 3; ++k) own.Slots[k] = {slot::Pong, "7p"_t, static_cast<std::int16_t>(10 + k)};
  hand({"7p"_t, "6s"_t, "6s"_t, "6s"_t, "6s"_t, "E"_t, "S"_t, "W"_t, "N"_t, "1s"_t, "2s"_t}, 7);
  own.MeldEnd = 6;
  c.table.OfferedKongMask = 0x60;
  c.table.SpecialKongWindow = 1;
  ChooseKong(c);
  EXPECT_TRUE(h.sent().empty());
  EXPECT_EQ(shown(h.m.Gang), 3);
  EXPECT_EQ(c.table.KongChoices[0], 7);
  EXPECT_EQ(c.table.KongChoices[1], 8);
  EXPECT_EQ(c.table.WindKongChoice, 2);
  EXPECT_EQ(c.table.DragonKongChoice, -1);
  EXPECT_EQ(h.m.Gang(0).picture().id(), 201 + 144 + 27 + 6);
  EXPECT_EQ(h.m.Gang(2).picture().id(), 445);
  EXPECT_FALSE(h.m.Operation(3).Visible);
  // A click on the added kong's picture sends that one.
  KongChoiceClick(c, 0);
  std::vector<Answer> sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].v[0], 64);
  EXPECT_EQ(shown(h.m.Gang), 0);

  // The same hand in the automatic play: only the first candidate, nothing shown or heard.
  for (int k = 1; k <= 3; ++k) own.Slots[k] = {slot::Pong, "7p"_t, static_cast<std::int16_t>(10 + k)};
  hand({"7p"_t, "6s"_t, "6s"_t, "6s"_t, "6s"_t, "E"_t, "S"_t, "W"_t, "N"_t, "1s"_t, "2s"_t}, 7);
  own.MeldEnd = 6;
  c.table.OfferedKongMask = 0x60;
  c.win.ClaimState = 3;
  h.sound().events.clear();
  ChooseKong(c);
  sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].v[0], 64);
  EXPECT_EQ(shown(h.m.Gang), 0);
  EXPECT_TRUE(h.sound().events.empty());
  // A click after the automatic play took over is ignored.
  KongChoiceClick(c, 1);
  EXPECT_TRUE(h.sent().empty());
}

TEST_F(ChooserTest, KongsTheListingNeverOffers) {
  c.table.WildTile = "6s"_t;
  hand({"6s"_t, "6s"_t, "6s"_t, "6s"_t, "E"_t});
  c.table.OfferedKongMask = 0x20;
  c.table.SpecialKongWindow = 0;
  ChooseKong(c);
  EXPECT_TRUE(h.sent().empty());
  EXPECT_EQ(shown(h.m.Gang), 0);
  EXPECT_NE(c.win.TurnCountdownOn, 0);  // the countdown runs; its end answers the prompt

  // With the window closed the four winds are not looked for; with it open they are, and the
  // first East's slot is the one kept.
  hand({"E"_t, "E"_t, "S"_t, "W"_t, "N"_t});
  c.table.OfferedKongMask = 0x20;
  ChooseKong(c);
  EXPECT_EQ(c.table.WindKongChoice, -1);
  c.table.SpecialKongWindow = 1;
  hand({"E"_t, "E"_t, "S"_t, "W"_t, "N"_t});
  c.table.OfferedKongMask = 0x20;
  ChooseKong(c);
  EXPECT_EQ(c.table.WindKongChoice, 0);
  EXPECT_EQ(c.moves.WindKongSlots[0], 4);
  std::vector<Answer> sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].valueBytes, (std::array<std::uint8_t, 8>{0x00, 0x20, 0x20, "E"_t, 0x20, "S"_t, 0x20, "W"_t}));
}

TEST_F(ChooserTest, TryingTheAddedKongPlaysTheKongVoiceAlsoWhenNothingIsSent) {
  // Four of 6s offered as an added kong only: the candidate matches its neighbour, so it is no
  // added kong and no other kind is offered.
  hand({"6s"_t, "6s"_t, "6s"_t, "6s"_t, "E"_t});
  c.table.OfferedKongMask = 0x40;
  c.table.KongChoices[0] = own.HandStart;
  h.sound().events.clear();
  KongChoiceClick(c, 0);
  EXPECT_TRUE(h.sent().empty());
  EXPECT_EQ(h.sound().effectPlaying, h.voice(0, "03.wav"));
}

TEST_F(ChooserTest, ASingleConcealedKongWhileTheAddedKindHasNone) {
  hand({"6s"_t, "6s"_t, "6s"_t, "6s"_t, "E"_t});
  c.table.OfferedKongMask = 0x60;
  c.table.SpecialKongWindow = 0;
  ChooseKong(c);
  std::vector<Answer> sent = h.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].v[0], 32);
  EXPECT_EQ(h.sound().effectPlaying, h.voice(0, "03.wav"));
  EXPECT_FALSE(h.m.Operation(2).Visible);
}

}  // namespace
}  // namespace movestest
