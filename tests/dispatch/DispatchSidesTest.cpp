/*
 * Sends server packets for the dealer challenge (command 26), the kong vote (27) and the table
 * state (16) to a client and checks the flags, captions and pictures that result. A test builds a
 * Desk, seats the client under a seat bit (1, 2, 4 or 8) where the seat matters, and reads the
 * client state through d.c and the main form through d.m. State carries over between packets on
 * one Desk, so the order of sends matters and independent cases take a fresh Desk.
 */
#include <gtest/gtest.h>

#include "support/DispatchFixture.h"
#include "table/PictureTables.h"

using namespace dispatchtest;

namespace {

// The step selects the phase: 1 and 5 arrive as offers, 0 and 7 as declarations, for which yes
// separates a raise (1) from a pass (0).
Packet272 Challenge(int seat, int step, int yes = 0) { return ServerPacket(26, seat, {0, step, 0, yes}); }

int ChallengePic(const Client& c, int i) { return PictureId(c.table.pics.ChallengePictureIds[static_cast<std::size_t>(i)]); }

TEST(DealerChallenge, OffersToTheOwnSeatShowTheButtonsTwiceThenOnlyThePassPicture) {
  Desk d;
  d.seated(1);
  d.send(Challenge(4, 1));  // to another seat: ignored
  EXPECT_EQ(d.c.win.ChallengeOffersToMe, 0);
  d.send(Challenge(1, 1));
  EXPECT_EQ(d.c.win.ChallengeOfferKind, 1);
  EXPECT_EQ(d.c.win.ChallengeOfferTicks, 160);
  EXPECT_EQ(d.m.operZ(0).picture().id(), ChallengePic(d.c, 0));
  EXPECT_TRUE(d.m.operZ(0).Visible);
  EXPECT_TRUE(d.m.operZ(2).Enabled);
  EXPECT_FALSE(d.m.operZ(1).Visible);
  d.send(Challenge(1, 1));
  EXPECT_EQ(d.m.operZ(0).picture().id(), ChallengePic(d.c, 1));
  // Hidden by hand, so the third offer would be caught if it showed the button again; it is still
  // counted.
  d.m.operZ(0).Visible = false;
  d.send(Challenge(1, 1));
  EXPECT_EQ(d.c.win.ChallengeOffersToMe, 3);
  EXPECT_FALSE(d.m.operZ(0).Visible);
  // The dealer's 庄踹 offer.
  d.send(Challenge(1, 5));
  // Step 5 gives kind 2. The kind later picks the step of the automatic answer when the offer runs
  // out: 2 for kind 1, 6 for kind 2.
  EXPECT_EQ(d.c.win.ChallengeOfferKind, 2);
  EXPECT_TRUE(d.m.operZ(1).Visible);
  EXPECT_EQ(d.m.operZ(1).picture().id(), ChallengePic(d.c, 2));
  EXPECT_FALSE(d.m.operZ(0).Visible);
}

TEST(DealerChallenge, DeclarationsRaiseTheLevelsWithBubbleAndVoiceForOtherSeats) {
  Desk d;
  d.seated(1);
  d.t.v.sound.open();
  d.c.win.VoiceFolder = "/v/";
  d.send(Challenge(4, 0, 0));  // a pass: answered, no level
  // Flags hold -1 for true and 0 for false. Seat bit 4 lies two places from the own seat 1, hence
  // index 2.
  EXPECT_EQ(d.c.win.ChallengeAnswered[2], -1);
  EXPECT_EQ(d.c.win.ChallengeBubbleTicks[2], 40);
  EXPECT_EQ(d.c.win.ChallengeLevel[2], 0);
  EXPECT_TRUE(d.t.v.sound.effectPaths().empty());
  d.send(Challenge(4, 0, 1));
  EXPECT_EQ(d.c.win.ChallengeLevel[2], 1);
  EXPECT_TRUE(d.m.Speak(4).Visible);
  EXPECT_EQ(d.m.Speak(4).picture().id(), PictureId(d.c.table.pics.BubblePictureIds[1]));
  d.send(Challenge(4, 0, 1));
  EXPECT_EQ(d.c.win.ChallengeLevel[2], 2);
  EXPECT_EQ(d.m.Speak(4).picture().id(), PictureId(d.c.table.pics.BubblePictureIds[7]));
  auto paths = d.t.v.sound.effectPaths();
  // ASSERT stops the test before paths[1] is read from a list that is too short.
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[1].substr(paths[1].size() - 6), "35.wav");
  // The own 庄踹: level 3, no voice, no bubble.
  d.send(Challenge(1, 7, 1));
  EXPECT_EQ(d.c.win.ChallengeLevel[0], 3);
  EXPECT_EQ(d.t.v.sound.effectPaths().size(), 2u);
}

TEST(KongVote, TheVoteOpensWithBothButtonsAndTheResultSetsTheRule) {
  Desk d;
  d.send(ServerPacket(27, 0, {0, 0, 0, 0}));
  EXPECT_EQ(d.c.win.KongVoteTicks, 160);
  EXPECT_EQ(d.m.Number.Caption, "160");
  EXPECT_EQ(d.c.win.DrawnKongVote, -1);
  EXPECT_TRUE(d.m.imgHuangGang.Visible);
  EXPECT_EQ(d.m.imgBuHuangGang.picture().id(), 454);
  // State 9 checks the fallback: a value other than 1 and 2 is taken as rule 2.
  const std::pair<int, int> results[] = {{1, 1}, {2, 2}, {9, 2}};
  for (auto [state, rule] : results) {
    d.send(ServerPacket(27, 0, {0, 0, 0, state}));
    EXPECT_EQ(d.c.win.DrawnKongRule, rule);
    EXPECT_EQ(d.m.imgShowHuangGang.picture().id(), rule == 1 ? 456 : 457);
  }
}

// The clock picture's digit window is opaque: the seconds stand in front of it.
TEST(SideContests, TheOfferAndTheVoteShowTheSecondsInFrontOfTheClock) {
  Desk d;
  d.seated(1);
  auto secondsInFront = [&d] { return d.m.Pic1.stackIndex(&d.m.Number) > d.m.Pic1.stackIndex(&d.m.Time_Img); };
  // Pushes the number behind the clock before each packet; without this the check could pass on
  // the order left by the previous one.
  d.m.Number.ZOrder(1);
  d.send(Challenge(1, 1));
  EXPECT_TRUE(d.m.Number.Visible && d.m.Time_Img.Visible);
  EXPECT_TRUE(secondsInFront());
  d.m.Number.ZOrder(1);
  d.send(Challenge(1, 5));
  EXPECT_TRUE(secondsInFront());
  d.m.Number.ZOrder(1);
  d.send(ServerPacket(27, 0, {0, 0, 0, 0}));
  EXPECT_TRUE(secondsInFront());
}

// The parameter order differs from the packet's, where kind comes last. For kind 2 the seat
// argument is the dealer's bit; for kinds 1 and 3 it is a mask of the seats still present, so 15 -
// 4 = 11 means that seat 4 is gone.
Packet272 State(int seat, int kind, int v1 = 2, int v2 = 0) { return ServerPacket(16, seat, {0, v1, v2, kind}); }

TEST(TableState, TheStatusBetweenHandsSetsTheCycleTheShuffleAndTheWealth) {
  Desk d;
  d.seated(1);
  Packet272 p = State(0, 0, 0, 0);
  PutLe(p, 16, 250, 4);
  d.send(p);
  EXPECT_EQ(d.c.settle.RoundComplete, -1);
  EXPECT_EQ(d.m.lbwealth.Caption, "250");
  EXPECT_EQ(d.m.lbwealth.Font.Size, 13);
  EXPECT_EQ(d.c.table.ShufflePending, 0);  // not armed
  // Armed by the dealer message: the shuffle screen, the wealth figure left as it was.
  d.send(State(2, 2));
  Packet272 q = State(0, 0, 1, 1);
  PutLe(q, 16, 5, 4);
  d.send(q);
  EXPECT_EQ(d.c.win.LeftCountdownArmed, 0);
  EXPECT_EQ(d.c.table.RandomSeatMode, -1);
  EXPECT_EQ(d.c.table.ShufflePending, -1);
  EXPECT_TRUE(d.m.ImgShuffle.Visible);
  // The banner has its picture and size, centred across the table; the caption lies on it.
  EXPECT_FALSE(d.m.ImgShuffle.picture().empty());
  EXPECT_DOUBLE_EQ(d.m.ImgShuffle.Left + d.m.ImgShuffle.Width / 2, 512);
  EXPECT_DOUBLE_EQ(d.m.ImgShuffle.Top, 520);
  EXPECT_GT(d.m.ImgShuffle.Height, d.m.LblShuffle.Height + 6);
  EXPECT_EQ(d.m.LblShuffle.Width, d.m.ImgShuffle.Width);
  EXPECT_EQ(d.m.lbwealth.Caption, "250");
}

TEST(TableState, TheDealerMessageMarksTheDealerKeepsTheTicketAndArmsTheCountdown) {
  const std::pair<int, const char*> winds[] = {{1, "南"}, {2, "西"}, {4, "北"}, {8, "东"}};
  for (auto [bit, wind] : winds) {
    Desk d;
    d.seated(1);
    Packet272 p = State(bit, 2);
    // The ticket fills the last four bytes of the 272-byte packet, 268 to 271.
    PutLe(p, 268, 0x01020304, 4);
    d.send(p);
    EXPECT_EQ(d.m.Zhuang.Caption, wind);
    // Seats are counted backwards from the own one, modulo 4: a dealer at index 1 gives (0 - 1) &
    // 3 = 3.
    EXPECT_EQ(d.c.table.Players[static_cast<std::size_t>((0 - FlagToIndex(static_cast<std::uint8_t>(bit))) & 3)].IsDealer, -1);
    EXPECT_EQ(d.c.link.ReconnectTicket, 0x01020304);
    EXPECT_EQ(d.c.win.LeftCountdownArmed, -1);
    EXPECT_EQ(d.c.win.OtherNames[0], "dave");
  }
}

TEST(TableState, PlayersWhoLeftCloseTheTableWithTheirNames) {
  Desk d;
  d.seated(1);
  d.c.table.OthersPresent = 3;
  d.send(State(1 | 2, 1));  // carol (4) and dave (8) gone
  EXPECT_EQ(d.c.frmOtherExit().Label1.Caption, "一圈未打完，玩家Carol、Dave逃跑，已被扣分，游戏结束！");
  EXPECT_EQ(d.c.table.TableBroken, -1);
  EXPECT_EQ(d.m.Nid(3).Caption, "");
  EXPECT_TRUE(d.c.frmOtherExit().TopMost);
  Desk e;
  e.seated(1);
  // With the round complete, the text drops the unfinished-round and penalty wording that the
  // first Desk gets.
  e.c.settle.RoundComplete = -1;
  e.send(State(15 - 2, 1));
  EXPECT_EQ(e.c.frmOtherExit().Label1.Caption, "玩家Bob退出了游戏！游戏结束！");
  // Every seat there: nothing. The own seat the highest absent: the program ends.
  Desk f;
  f.seated(8);
  f.send(State(15, 1));
  EXPECT_EQ(f.c.table.TableBroken, 0);
  EXPECT_THROW(f.send(State(7, 1)), rt::ProgramEnd);
}

TEST(TableState, PlayersWithoutCoinsAreNamedAndTheOwnRemovalLeavesTheTable) {
  Desk d;
  d.seated(1);
  d.send(State(15 - 4, 3));
  EXPECT_EQ(d.ticker(0), "玩家Carol金币不够，退出游戏！");
  EXPECT_EQ(d.c.table.TableBroken, 0);
  Desk e;
  e.seated(1);
  // The mask 14 lacks just the own bit. The third argument picks the text: 1 advises another room,
  // 0 in the last case the relief payment.
  e.send(State(15 - 1, 3, 1));
  EXPECT_EQ(e.c.frmOtherExit().Label1.Caption, "您的金币不够，请更换房间或充值后继续游戏！");
  EXPECT_EQ(e.c.table.TableBroken, -1);
  EXPECT_EQ(e.c.link.ReconnectAllowed, 0);
  Desk f;
  f.seated(1);
  f.send(State(15 - 1 - 4 - 8, 3, 0));
  EXPECT_EQ(f.c.frmOtherExit().Label1.Caption, "您的金币不够，请领取低保或充值后继续游戏！");
  EXPECT_EQ(f.m.Nid(2).Caption, "");
  // The line written before the seats were cleared is emptied with them.
  EXPECT_EQ(f.ticker(0), "");
}

}  // namespace
