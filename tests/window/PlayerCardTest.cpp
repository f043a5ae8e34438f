/*
 * Moves the mouse over the players' panels and checks the information card that appears. Hovering
 * a picture, nickname or coin label loads the card with nine values from the player's record and
 * places it relative to the main window and Pic1. Once shown, the card keeps its player until the
 * mouse crosses the bare table. Two tests call Tou_MouseMove directly, as only the resulting place
 * or text matters there.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "window/PlayerCard.h"

using namespace chattest;

namespace {

struct CardTable : ChatTable {
  explicit CardTable(float scale = 1.0f) : ChatTable(scale) {
    // An offset from the screen corner, so that a card placed without the window's own position
    // would fail.
    m.Left = 450;
    m.Top = 150;
    PlayerInfoRecord& p = c.table.PlayerInfos[2];
    p.Sex = 0;
    p.Region = "杭州";
    p.Points = 1500;
    p.Credit = 99.5;
    p.Logins = 12;
    p.Disconnects = 1;
    p.Wins = 7;
    p.Losses = 3;
    for (int i = 0; i <= 3; ++i) {
      m.Nid(i).Visible = true;
      m.Cash(i).Visible = true;
    }
  }
  // Asks loaded() and not Information(), which would load the form merely by being called.
  bool cardShown() { return c.Information.loaded() && c.Information.loaded()->Visible; }
  std::vector<std::string> values() {
    std::vector<std::string> out;
    for (rt::Label* l : c.Information().Inf.all()) out.push_back(l->Caption);
    return out;
  }
};

TEST(PlayerCard, HoveringAPlayerShowsTheNineValues) {
  CardTable tb;
  tb.input().hover(tb.m.Tou(2));
  ASSERT_TRUE(tb.cardShown());
  // The order is nickname, sex, region, points, credit, logins, disconnects, wins and losses.
  EXPECT_EQ(tb.values(), (std::vector<std::string>{"乙", "女", "杭州", "1500", "99.5", "12", "1", "7", "3"}));
  InformationForm& card = tb.c.Information();
  EXPECT_EQ(card.Opacity, 200);
  EXPECT_FALSE(card.ShowInTaskbar);
  EXPECT_TRUE(card.Inf(4).AutoSize);
  EXPECT_EQ(card.Inf(4).Font.Size, 12);
  EXPECT_EQ(card.Inf(4).BackStyle, 0);
  EXPECT_EQ(card.Captions[1].Caption, "性    别");
}

TEST(PlayerCard, TheCardStandsAboveThePlayer) {
  for (float scale : {1.0f, 0.78125f}) {
    for (int i = 0; i <= 3; ++i) {
      CardTable tb(scale);
      Tou_MouseMove(tb.c, i);
      InformationForm& card = tb.c.Information();
      MainForm& m = tb.m;
      if (i == 0) {
        EXPECT_DOUBLE_EQ(card.Left, m.Pic1.Left + 450);
        // The own player's card has its own height factor, which drops from 0.42 to 0.3 on a table
        // scaled below 1.
        EXPECT_DOUBLE_EQ(card.Top, m.Pic1.Top + 150 + m.Pic1.Height * (scale < 1 ? 0.3 : 0.42));
      } else {
        // The offset is rounded first and then divided as whole numbers. With a width of 1000,
        // player 3 gets 2000 / 3 = 666, not 666.67.
        auto across = static_cast<long long>(rt::roundHalfEven((i - 1) * m.Pic1.Width));
        EXPECT_DOUBLE_EQ(card.Left, m.Pic1.Left + 450 + static_cast<double>(across / 3)) << i;
        EXPECT_DOUBLE_EQ(card.Top, m.Pic1.Top + 150 + m.Pic1.Height * 0.11) << i;
      }
    }
  }
}

TEST(PlayerCard, AnEmptyPlaceShowsNothingAndAShownCardStaysUntilTheBareTable) {
  CardTable tb;
  // An empty nickname marks an empty place, so hovering it brings up no card.
  tb.c.table.PlayerInfos[1].Nickname.clear();
  tb.input().hover(tb.m.Tou(1));
  EXPECT_FALSE(tb.cardShown());
  // The nickname, coins and level labels show the card too.
  tb.input().hover(tb.m.Nid(2));
  ASSERT_TRUE(tb.cardShown());
  // Straight onto another player's panel: the first card stays.
  tb.input().hover(tb.m.Cash(3));
  ASSERT_TRUE(tb.cardShown());
  EXPECT_EQ(tb.values()[0], "乙");
  // A move over the bare table hides it; then the other player's card shows.
  tb.input().hover(tb.m.Pic1);
  EXPECT_FALSE(tb.cardShown());
  tb.input().hover(tb.m.Cash(3));
  EXPECT_EQ(tb.values()[0], "丙");
  // Sex was never set for this player, and 0 is written as 女.
  EXPECT_EQ(tb.values()[1], "女");
}

// Any sex here other than 0, even 3, reads 男. Whole numbers carry no decimals, a million is
// written out without an exponent, and 0.1 keeps its leading zero.
TEST(PlayerCard, SexAndNumbersAsTheyAreWritten) {
  struct Case {
    std::uint8_t sex;
    double points, credit;
    const char *sexText, *pointsText, *creditText;
  };
  for (const Case& k : {Case{1, 0, -20, "男", "0", "-20"}, Case{3, 12.25, 100, "男", "12.25", "100"},
                        Case{0, 1e6, 0.1, "女", "1000000", "0.1"}}) {
    CardTable tb;
    PlayerInfoRecord& p = tb.c.table.PlayerInfos[3];
    p.Sex = k.sex;
    p.Points = k.points;
    p.Credit = k.credit;
    Tou_MouseMove(tb.c, 3);
    EXPECT_EQ(tb.values()[1], k.sexText);
    EXPECT_EQ(tb.values()[3], k.pointsText);
    EXPECT_EQ(tb.values()[4], k.creditText);
  }
}

}  // namespace
