/*
 * Checks what the client does when a player leaves, the server aborts the game, coins change or an
 * item packet arrives. Small builders lay out the packets byte by byte, the desk dispatches them,
 * and the tests read the records, the panels and the countdown. A first player-left packet only
 * arms the countdown and a later one starts it, through the LeftCountdownArmed flag that both
 * share. The end of the program shows up as a thrown rt::ProgramEnd.
 */
#include <gtest/gtest.h>

#include "support/DispatchFixture.h"

using namespace dispatchtest;

namespace {

// The name starts at byte 16. Byte 8 set to 1 says that its first character was raised by one;
// byte 11 chooses the length of the countdown.
Packet272 Left(const std::string& name, int byte8 = 0, int byte11 = 0) {
  Packet272 p = ServerPacket(21, 0, {}, {{8, byte8}, {11, byte11}});
  PutText(p, 16, name);
  return p;
}

TEST(PlayerLeft, ThePanelAndRecordsOfThePlayerAreEmptiedAndEverySeatBitVoided) {
  Desk d;
  d.seated(1);
  d.c.table.PlayerInfos[2].Coins = 300;
  d.c.table.PlayerInfos[2].Title = "t";
  d.c.table.OthersPresent = 3;
  // This list has no entry for the own player, so relative seat 2 is found at index 1.
  d.c.win.OtherNames = {"dave", "carol", "bob"};
  d.send(Left("carol"));
  EXPECT_EQ(d.m.Nid(2).Caption, "");
  EXPECT_EQ(d.c.table.Players[2].Account, "");
  EXPECT_EQ(d.c.table.PlayerInfos[2].Nickname, "");
  EXPECT_EQ(d.c.table.PlayerInfos[2].Coins, 0);
  // The title is not among the fields that are emptied.
  EXPECT_EQ(d.c.table.PlayerInfos[2].Title, "t");
  EXPECT_EQ(d.c.win.OtherNames[1], "");
  EXPECT_EQ(d.c.table.OthersPresent, 2);
  // rfind with position 0 is a starts-with test, as more text follows the fixed part.
  EXPECT_EQ(d.ticker(0).rfind("Carol退出了游戏 ", 0), 0u);
  for (const PlayerRecord& p : d.c.table.Players) EXPECT_EQ(p.SeatBit, 0);
  EXPECT_TRUE(d.m.TimerKeepAlive.enabled());
  // The first player-left of the run only arms the countdown.
  EXPECT_FALSE(d.c.win.ReadyCountdownOn);
  EXPECT_EQ(d.c.win.LeftCountdownArmed, -1);
}

TEST(PlayerLeft, TheNameMayCarryItsFirstCharacterPlusOne) {
  Desk d;
  d.seated(1);
  d.c.table.Players[3].Account = "abc";
  // With byte 8 at 1 the first letter is taken down by one, so "bbc" matches the account "abc".
  Packet272 p = Left("bbc", 1);
  d.send(p);
  EXPECT_EQ(d.c.table.Players[3].Account, "");
  // An empty name matches no panel, not even an empty one.
  Desk e;
  e.seated(1);
  e.c.table.Players[1].Account = "";
  e.send(Left("", 0));
  EXPECT_EQ(e.m.Nid(1).Caption, "[] Dave");
}

TEST(PlayerLeft, AnArmedCountdownRestartsAtTenOrFifteenSecondsAndOneUnderTheBossKey) {
  const struct {
    int byte11, boss, seconds;
  } cases[] = {{1, 0, 10}, {0, 0, 15}, {2, 0, 15}, {1, -1, 1}};
  for (auto k : cases) {
    Desk d;
    d.seated(1);
    d.c.win.LeftCountdownArmed = -1;
    d.c.win.BossKeyMode = static_cast<std::int16_t>(k.boss);
    // The name matches no panel, yet the countdown still restarts.
    d.send(Left("nobody", 0, k.byte11));
    EXPECT_TRUE(d.c.win.ReadyCountdownOn);
    EXPECT_EQ(d.c.win.CountdownSeconds, k.seconds);
    EXPECT_EQ(d.m.Number.Caption, std::to_string(k.seconds));
    EXPECT_TRUE(d.m.Time_Img.Visible);
  }
}

TEST(PlayerLeft, TheOwnNameEndsTheProgramAndAnOnlookerEndsWithAMessage) {
  Desk d;
  d.seated(1);
  EXPECT_THROW(d.send(Left("alice")), rt::ProgramEnd);
  Desk e;
  e.seated(1);
  e.c.win.OnlookerMode = -1;
  EXPECT_THROW(e.send(Left("bob")), rt::ProgramEnd);
  // The leaving player's panel is emptied before the program ends, so it can still be checked
  // after the throw.
  EXPECT_EQ(e.m.Nid(3).Caption, "");
  ASSERT_EQ(e.t.v.services.boxes.size(), 1u);
  EXPECT_EQ(e.t.v.services.boxes[0].text, "有用户退出，旁观结束！");
}

TEST(GameAborted, TheServersTextOrTheFixedTextGoesIntoTheNoticeAndTheTableCloses) {
  Desk d;
  d.seated(1);
  d.c.link.LinkWatchOn = true;
  Packet272 p = ServerPacket(22);
  // Bytes 16 to 215 are filled to the last one, without a closing 0, so all 200 characters must
  // reach the label.
  for (int i = 16; i <= 215; ++i) p[static_cast<std::size_t>(i)] = 'z';
  d.send(p);
  EXPECT_EQ(d.c.frmOtherExit().Label1.Caption, std::string(200, 'z'));
  EXPECT_FALSE(d.c.link.LinkWatchOn);
  EXPECT_EQ(d.c.table.TableBroken, -1);
  for (int round : {-1, 0}) {
    Desk e;
    e.seated(1);
    e.c.settle.RoundComplete = static_cast<std::int16_t>(round);
    // This packet carries no text, so RoundComplete picks the fixed notice: -1 gives the plain
    // one, 0 the one that mentions the deducted points.
    e.send(ServerPacket(22));
    EXPECT_EQ(e.c.frmOtherExit().Label1.Caption, round ? "有用户退出，请退出重新开始游戏!"
                                                       : "一圈未打完,有用户退出已被扣分，请退出重新开始游戏!");
  }
}

// Byte 16 is the direction, 0 to add and 1 to subtract. The amount is an unsigned little-endian
// number in bytes 17 to 24, and the account follows from byte 25. Command 91 concerns the own
// coins, command 92 those of the player named.
Packet272 Coins(int cmd, int sign, unsigned long long v, const std::string& account = {}) {
  Packet272 p = ServerPacket(cmd, 0, {}, {{16, sign}});
  PutLe(p, 17, v, 8);
  PutText(p, 25, account);
  return p;
}

TEST(Coins, ChangesAreAddedOrSubtractedAndNeverLeaveLessThanNothing) {
  Desk d;
  d.seated(1);
  d.c.table.PlayerInfos[0].Coins = 300;
  // 300 - 500 would be -200 and is held at 0, so the next 10000 counts up from 0.
  d.send(Coins(91, 1, 500));
  EXPECT_EQ(d.c.table.PlayerInfos[0].Coins, 0);
  EXPECT_EQ(d.m.Cash(0).Caption, "0金币");
  d.send(Coins(91, 0, 10000));
  EXPECT_EQ(d.m.Cash(0).Caption, "10000金币");
  // Another player by account; the own account is not searched.
  d.send(Coins(92, 0, 7, "alice"));
  EXPECT_EQ(d.c.table.PlayerInfos[0].Coins, 10000);
  // One character longer than the 16 that a full account field yields in a profile, and still
  // found.
  std::string seventeen = "abcdefghijklmnopq";
  d.c.table.PlayerInfos[2].Account = seventeen;
  d.send(Coins(92, 0, 7, seventeen));
  EXPECT_EQ(d.m.Cash(2).Caption, "7金币");
}


TEST(ItemPackets, ReachThePluginOnlyWhileItIsLoaded) {
  Desk d;
  auto plugin = std::make_shared<linktest::RecordingPlugin>();
  d.c.items.PropObject = plugin;
  // A plugin object alone is not enough: while PropState is 0 nothing is passed on.
  d.c.items.PropState = 0;
  d.send(ServerPacket(46));
  d.send(ServerPacket(44));
  EXPECT_TRUE(plugin->received.empty());
  EXPECT_EQ(d.c.link.PluginRewardPending, 0);
  d.c.items.PropState = 1;
  d.send(ServerPacket(46));
  d.send(ServerPacket(200));
  // Three packets are sent in this state but only 46 and 200 reach the plugin; 8 is not handed
  // over.
  d.send(ServerPacket(8));
  ASSERT_EQ(plugin->received.size(), 2u);
  EXPECT_EQ(plugin->received[0][3], 46);
  EXPECT_EQ(plugin->received[1][3], 200);
  EXPECT_EQ(d.c.link.PluginRewardPending, -1);
}

}  // namespace
