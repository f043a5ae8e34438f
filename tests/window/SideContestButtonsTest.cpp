/*
 * Clicks and hovers the buttons of two questions, the dealer challenge and the kong vote, and
 * checks the command sent, the voice played and the state left behind. A test first sets up the
 * question as if it had just been asked, then sends mouse input and reads the command back from
 * the table. An answer takes the question away again, so each round of a loop has to set it up
 * anew.
 */
#include <gtest/gtest.h>

#include "window/InputFixture.h"

using namespace inputtest;

namespace {

class SideContestButtonsTest : public ::testing::Test {
 protected:
  SideContestButtonsTest() { table.t.v.sound.open(); }
  Table table;
  Client& c = table.c;
  MainForm& m = table.m;
  rt::Input& input() { return table.t.v.rt.input; }

  // A dealer-challenge question of the given kind, asked the given time this hand: 拉庄 (or
  // 再拉一下) and 庄踹 share one place, so only the question's button shows beside 过.
  void challenge(int kind, int timesAsked) {
    c.win.ChallengeOfferKind = static_cast<std::int16_t>(kind);
    c.win.ChallengeOffersToMe = static_cast<std::int16_t>(timesAsked);
    c.win.BetHover = 0;
    for (int i = 0; i <= 2; ++i) {
      // Kind 2 shows buttons 1 and 2; the other kinds, 0 included, show buttons 0 and 2.
      m.operZ(i).Visible = m.operZ(i).Enabled = i == 2 || i == (kind == 2 ? 1 : 0);
      // Brought to the front, so that the simulated mouse meets the button and not a control above
      // it.
      m.operZ(i).ZOrder(0);
    }
    m.Time_Img.Visible = m.Number.Visible = true;
  }
  std::vector<std::string> voices() {
    std::vector<std::string> out;
    // The last six characters are the file name, as in 34.wav; substr would throw on a path
    // shorter than that.
    for (const std::string& p : table.t.v.sound.effectPaths()) out.push_back(p.substr(p.size() - 6));
    return out;
  }
};

TEST_F(SideContestButtonsTest, ChallengeAnswers) {
  struct Case {
    int kind, asked, button;
    Sent answer;
    std::vector<std::string> voice;
  };
  // The fourth value sent follows the kind, 2 for kind 1, 6 for kind 2 and 0 for kind 0, and the
  // last is 1 for accepting and 0 for passing. Passing is silent, and kind 1 has another voice
  // when asked the second time.
  const Case cases[] = {
      {1, 1, 0, {26, 2, 0, 2, 0, 1}, {"34.wav"}},
      {1, 2, 0, {26, 2, 0, 2, 0, 1}, {"35.wav"}},
      {2, 1, 1, {26, 2, 0, 6, 0, 1}, {"36.wav"}},
      {1, 1, 2, {26, 2, 0, 2, 0, 0}, {}},
      {2, 2, 2, {26, 2, 0, 6, 0, 0}, {}},
      {0, 1, 2, {26, 2, 0, 0, 0, 0}, {}},
  };
  for (const Case& k : cases) {
    table.t.v.sound.events.clear();
    challenge(k.kind, k.asked);
    input().click(m.operZ(k.button));
    EXPECT_EQ(table.sent(), (std::vector<Sent>{k.answer})) << k.kind << " " << k.button;
    EXPECT_EQ(voices(), k.voice) << k.kind << " " << k.button;
    EXPECT_EQ(c.win.ChallengeOfferKind, 0);
    EXPECT_FALSE(m.Time_Img.Visible || m.Number.Visible);
    for (int i = 0; i <= 2; ++i) EXPECT_FALSE(m.operZ(i).Visible || m.operZ(i).Enabled);
  }
}

TEST_F(SideContestButtonsTest, SoundOffPlaysNoVoiceAndAnswersTheSame) {
  c.win.SoundOn = 0;
  challenge(1, 2);
  input().click(m.operZ(0));
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{26, 2, 0, 2, 0, 1}}));
  EXPECT_TRUE(voices().empty());
}

TEST_F(SideContestButtonsTest, NothingAwayFromTheTable) {
  challenge(1, 1);
  c.table.AtTable = 0;
  input().click(m.operZ(0));
  EXPECT_TRUE(table.sent().empty());
  // The click is ignored altogether, so the question stays open and can still be answered.
  EXPECT_EQ(c.win.ChallengeOfferKind, 1);
  EXPECT_TRUE(m.operZ(0).Visible);
}

TEST_F(SideContestButtonsTest, OneChallengeButtonShowsItsHoverPictureAtATime) {
  challenge(1, 2);
  input().hover(m.operZ(0));
  EXPECT_EQ(m.operZ(0).picture().id(), 435);
  input().hover(m.operZ(2));
  // Button 0 still holds the hover, so this one does not change; 0 means that it has been given no
  // picture yet.
  EXPECT_EQ(m.operZ(2).picture().id(), 0);
  // Over a tile, then the next button may hover.
  table.hand({"1p"_t});
  input().hover(table.slotImage(4));
  EXPECT_EQ(m.operZ(0).picture().id(), 431);
  EXPECT_EQ(c.win.BetHover, 0);
  input().hover(m.operZ(2));
  EXPECT_EQ(m.operZ(2).picture().id(), 437);
  input().mouseMove(m, 20, 30);
  EXPECT_EQ(m.operZ(2).picture().id(), 433);
}

TEST_F(SideContestButtonsTest, KongVote) {
  for (int vote : {1, 2}) {
    rt::Image& button = vote == 1 ? m.imgHuangGang : m.imgBuHuangGang;
    m.imgHuangGang.Visible = m.imgBuHuangGang.Visible = true;
    m.imgHuangGang.ZOrder(0);
    m.imgBuHuangGang.ZOrder(0);
    // Both set to normal again, since the table is shared by the two rounds.
    c.win.HuangGangNormal = c.win.BuHuangGangNormal = -1;
    c.win.DrawnKongVote = -1;
    // Well below 15, so that the restart of the countdown by the vote can be seen.
    c.win.CountdownSeconds = 3;
    input().hover(button);
    EXPECT_EQ(button.picture().id(), vote == 1 ? 453 : 455);
    input().click(button);
    EXPECT_EQ(table.sent(), (std::vector<Sent>{{27, 2, 0, 0, 0, static_cast<std::int16_t>(vote)}}));
    EXPECT_FALSE(m.imgHuangGang.Visible || m.imgBuHuangGang.Visible);
    EXPECT_EQ(c.win.DrawnKongVote, 0);
    EXPECT_EQ(c.win.CountdownSeconds, 15);
  }
}

}  // namespace
