/*
 * Runs single packets through the receive path, from ring to decoder to dispatcher, and checks
 * what the login answer (command 18), the reconnect answer (29) and some other commands leave in
 * the client. The local Dispatch does these steps without the main tick, so the rt::ProgramEnd of
 * a refusal reaches the test directly. The tests then read the link and table state, the main
 * form, and the recorded hall requests and message boxes.
 */
#include <gtest/gtest.h>

#include "support/Packets.h"
#include "dispatch/Dispatcher.h"
#include "window/HallWindow.h"

using namespace linktest;

namespace {

// Puts the packet where the decoder leaves it and dispatches it.
void Dispatch(Client& c, const Packet272& p) {
  // The order is fixed: DecodePacket takes the packet from the ring and fills RecvCommand, which
  // the last call passes on.
  PutInRecvRing(c, p);
  DecodePacket(c);
  DispatchCommand(c, c.link.RecvCommand);
}

Packet272 LoginAnswer(int verdict, int limit = 3, int v1 = 4, const std::string& ad = {}) {
  Packet272 p = ServerPacket(18, 0, {limit, v1, 0, verdict}, {{260, 0x31}, {261, 0x32}});
  // The address starts at byte 16 and is cut after 200 bytes, so it ends at 215 at the latest and
  // cannot run into the token bytes at 260 and 261.
  for (std::size_t i = 0; i < ad.size() && i < 200; ++i) p[16 + i] = static_cast<std::uint8_t>(ad[i]);
  return p;
}

TEST(Dispatcher, EveryPacketButTheReconnectAnswerRefreshesTheToken) {
  for (int cmd : {8, 19, 1, 44, 45, 0, 77, 255}) {
    Table tb;
    // The token is 0xA1 followed by the command number. For command 0 the second byte equals that
    // of an unset token, so there the first byte is what proves the write.
    Dispatch(tb.c, ServerPacket(cmd, 1, {}, {{260, 0xA1}, {261, cmd}}));
    EXPECT_EQ(tb.c.link.SessionToken[0], 0xA1) << cmd;
    EXPECT_EQ(tb.c.link.SessionToken[1], cmd) << cmd;
  }
  Table tb;
  tb.c.link.SessionToken = {7, 8};
  Dispatch(tb.c, ServerPacket(29, 0, {0, 0, 0, 1}, {{260, 0xA1}, {261, 0xA2}}));
  EXPECT_EQ(tb.c.link.SessionToken, (std::array<std::uint8_t, 2>{7, 8}));
}

TEST(Dispatcher, CommandEightChangesNothingButTheToken) {
  Table tb;
  // A copy, since the dispatch changes the link state in place; after refers to the live object.
  LinkState before = tb.c.link;
  std::int16_t atTable = tb.c.table.AtTable, turnSeconds = tb.c.win.TurnSeconds;
  Dispatch(tb.c, ServerPacket(8, 2, {1, 2, 3, 4}));
  LinkState& after = tb.c.link;
  EXPECT_EQ(tb.c.table.AtTable, atTable);
  EXPECT_EQ(tb.c.win.TurnSeconds, turnSeconds);
  EXPECT_EQ(after.SendPending, before.SendPending);
  EXPECT_TRUE(tb.t.v.hall.requests.empty());
  EXPECT_TRUE(tb.t.v.services.boxes.empty());
  EXPECT_FALSE(tb.main().TimerKeepAlive.enabled());
}

TEST(LoginAnswer, AcceptedPutsTheClientAtTheTable) {
  Table tb;
  tb.c.link.Connected = -1;
  // The turn time comes from 0x17: its low four bits are 7, and doubled they give the 14 seconds
  // below.
  Dispatch(tb.c, LoginAnswer(1, 3, 0x17, "http://ads.example/p"));
  LinkState& l = tb.c.link;
  EXPECT_EQ(tb.c.table.AtTable, -1);
  EXPECT_EQ(l.ReconnectAllowed, -1);
  EXPECT_EQ(l.Connected, 0);
  EXPECT_EQ(l.TimeoutLimit, 3);
  EXPECT_EQ(tb.c.win.TurnSeconds, 14);  // only the low four bits count
  EXPECT_TRUE(tb.main().TimerKeepAlive.enabled());
  EXPECT_EQ(tb.t.v.hall.posted(), (std::vector<int>{TableMsgLoggedIn}));
  EXPECT_EQ(tb.main().Sysmsg(0).List(0), "连接服务器成功！");
  // rfind with start 0 can match at position 0 alone, so this is a prefix test; the text after the
  // greeting is not checked.
  EXPECT_EQ(tb.main().Sysmsg(1).List(0).rfind("欢迎进入Quorvan麻将 ", 0), 0u);
  EXPECT_EQ(l.AdPageAddress, "http://ads.example/p");
  EXPECT_EQ(tb.c.table.ShufflePageUrl, "http://ads.example/p.gamead");
  EXPECT_EQ(tb.main().WebBrowser1.LocationURL(), "http://ads.example/p");
  EXPECT_TRUE(tb.main().WebBrowser1.Visible);
  EXPECT_FALSE(tb.loop().ended);
}

TEST(LoginAnswer, TurnTimeAndAdvertAddressEdges) {
  {
    Table tb;
    Dispatch(tb.c, LoginAnswer(1, 0, 0, std::string(150, 'w')));
    EXPECT_EQ(tb.c.win.TurnSeconds, 0);
    EXPECT_EQ(tb.c.link.AdPageAddress, std::string(100, 'w'));
  }
  {
    Table tb;
    // Fast mode overrides the packet, whose 0x0F would otherwise give 15 * 2 = 30 seconds.
    tb.c.win.FastAutoMode = -1;
    tb.c.table.ShufflePageUrl = "old.gamead";
    Dispatch(tb.c, LoginAnswer(1, 0, 0x0F));
    EXPECT_EQ(tb.c.win.TurnSeconds, 1);
    EXPECT_TRUE(tb.c.link.AdPageAddress.empty());
    EXPECT_EQ(tb.c.table.ShufflePageUrl, "old.gamead");
    EXPECT_TRUE(tb.main().WebBrowser1.LocationURL().empty());
    EXPECT_FALSE(tb.main().WebBrowser1.Visible);
  }
}

TEST(LoginAnswer, EveryAnswerDropsTheHeldItemPacketsAndTheTotals) {
  for (int verdict : {1, 2, 3}) {
    Table tb;
    LinkState& l = tb.c.link;
    l.HoldArmedA = l.HoldArmedB = l.HoldReadyCommand = l.PropRoundResetDue = tb.c.table.HandStarted = -1;
    l.HeldPacketA[3] = 45;
    l.HeldPacketB[9] = 8;
    tb.c.settle.SessionTotal = {1, 2, 3, 4};
    // Verdicts 2 and 3 end the program by exception, yet the checks below still have to hold, so
    // the clearing must come before the exit.
    if (verdict == 1) Dispatch(tb.c, LoginAnswer(verdict));
    else EXPECT_THROW(Dispatch(tb.c, LoginAnswer(verdict)), rt::ProgramEnd);
    EXPECT_EQ(l.HoldArmedA, 0);
    EXPECT_EQ(l.HoldArmedB, 0);
    EXPECT_EQ(l.HoldReadyCommand, 0);
    EXPECT_EQ(l.PropRoundResetDue, 0);
    EXPECT_EQ(tb.c.table.HandStarted, 0);
    EXPECT_EQ(l.HeldPacketA, Packet272{});
    EXPECT_EQ(l.HeldPacketB, Packet272{});
    EXPECT_EQ(tb.c.settle.SessionTotal, (std::array<double, 4>{}));
  }
}

TEST(LoginAnswer, ARefusalShowsItsTextTellsTheHallAndEnds) {
  struct Case {
    int verdict;
    std::string text;
  } cases[] = {{2, "启动游戏失败，请重新在大厅就座后进入游戏！"}, {3, "验证错误，请重新登陆游戏！"}, {0, "验证错误，请重新登陆游戏！"}};
  // Verdict 0 shares the text of 3: it checks how a value other than 1 and 2 is taken.
  for (const Case& k : cases) {
    Table tb;
    bool ended = false;
    try {
      Dispatch(tb.c, LoginAnswer(k.verdict));
    } catch (const rt::ProgramEnd&) {
      ended = true;
    }
    EXPECT_TRUE(ended) << k.verdict;
    EXPECT_EQ(tb.main().Sysmsg(0).List(0), k.text);
    EXPECT_EQ(tb.t.v.hall.posted(), (std::vector<int>{TableMsgWaiting}));
    EXPECT_EQ(tb.t.v.hall.requests.back().what, "restore");
    EXPECT_EQ(tb.c.table.AtTable, 0);
  }
}

TEST(ReconnectAnswer, AcceptedReturnsToTheTableAndFlushesTheRing) {
  Table tb;
  auto plugin = std::make_shared<RecordingPlugin>();
  tb.c.items.PropObject = plugin;
  tb.c.items.PropState = 1;
  tb.c.link.Connected = -1;  // set when the reconnect packet went out
  Dispatch(tb.c, ServerPacket(29, 0, {0, 0, 0, 1}));
  EXPECT_EQ(tb.c.link.Connected, 0) << "the connect phase is over";
  EXPECT_EQ(tb.c.table.AtTable, -1);
  EXPECT_EQ(tb.c.link.LongLeaveWait, -1);
  // With this flag set, the next passes of the main tick send from the ring again.
  EXPECT_TRUE(tb.c.link.SendPending);
  EXPECT_EQ(tb.main().Sysmsg(0).List(0), "正在重连服务器，请等待...！");
  EXPECT_EQ(plugin->states, (std::vector<std::pair<int, bool>>{{3, true}}));
}

TEST(ReconnectAnswer, RefusedShutsThePluginShowsTheBoxAndEnds) {
  Table tb;
  auto plugin = std::make_shared<RecordingPlugin>();
  tb.c.items.PropObject = plugin;
  tb.c.items.PropState = 1;
  EXPECT_THROW(Dispatch(tb.c, ServerPacket(29, 0, {0, 0, 0, 2})), rt::ProgramEnd);
  // The plug-in must be shut exactly once, before the exception leaves the handler.
  EXPECT_EQ(plugin->exits, 1);
  ASSERT_EQ(tb.t.v.services.boxes.size(), 1u);
  EXPECT_EQ(tb.t.v.services.boxes[0].text, "重连服务器失败，退出后请重新入座！");
  EXPECT_EQ(tb.t.v.hall.requests.back().what, "restore");
}

}  // namespace
