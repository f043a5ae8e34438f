/*
 * Drives the main tick through the event loop, where 50 ms is one pass, and checks connecting and
 * logging in, dispatching from the receive ring, sending from the send ring, the countdowns and
 * the silence watchdog. The time given to runForMs sets the number of passes, and several
 * expectations hinge on one pass more or less. Where the login packet would disturb a count,
 * sentPackets is called first and its result dropped.
 */
#include <gtest/gtest.h>

#include "support/Packets.h"
#include "dispatch/MainTick.h"
#include "window/HallWindow.h"

using namespace linktest;

namespace {

// A packet the dispatcher takes without a handler (command 8), marked by its token bytes.
Packet272 Marked(int mark, int cmd = 8, int seat = 1) {
  // The mark ends up in SessionToken[0] on dispatch, so a test can read which packet came through
  // last. Marks start at 1 because an unset token reads 0.
  return ServerPacket(cmd, seat, {}, {{260, mark}, {261, 0x55}});
}

TEST(MainTick, ConnectStepPostsWaitingEveryFourthPassAndSendsTheLoginOnceConnected) {
  Table tb;
  tb.c.link.LoginPacket[3] = 18;
  tb.c.link.LoginPacket[16] = 'a';
  ConnectDirect(tb.c);
  EXPECT_TRUE(tb.main().TimerBong.enabled());
  tb.loop().runForMs(400);  // 8 passes, socket not yet up
  EXPECT_EQ(tb.t.v.hall.posted(), (std::vector<int>{TableMsgWaiting, TableMsgWaiting}));
  EXPECT_TRUE(tb.sentPackets().empty());
  tb.sock->accept();
  tb.loop().runForMs(200);  // the next fourth pass sends it
  auto sent = tb.sentPackets();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], tb.c.link.LoginPacket);
  EXPECT_FALSE(tb.c.link.LoginPending);
  EXPECT_TRUE(tb.c.link.LinkWatchOn);
  EXPECT_EQ(tb.c.link.Connected, -1);
  EXPECT_EQ(tb.t.v.hall.posted().size(), 3u);  // posted on the sending pass too
  tb.loop().runForMs(1000);
  EXPECT_TRUE(tb.sentPackets().empty());
  EXPECT_EQ(tb.t.v.hall.posted().size(), 3u);
}

TEST(MainTick, ABurstOfFiveIsDispatchedOnFiveConsecutivePassesFromTheSecond) {
  Table tb;
  tb.connectDirect();
  tb.serverSends({Marked(1), Marked(2), Marked(3), Marked(4), Marked(5)});
  std::vector<int> tokenAfterPass;
  for (int pass = 1; pass <= 7; ++pass) {
    tb.loop().runForMs(50);
    tokenAfterPass.push_back(tb.c.link.SessionToken[0]);
  }
  // Pass 1 dispatches nothing, passes 2 to 6 take one packet each, and pass 7 finds nothing new.
  EXPECT_EQ(tokenAfterPass, (std::vector<int>{0, 1, 2, 3, 4, 5, 5}));
}

TEST(MainTick, AHeldPlayerLeftCommandWaitsWithThePacketsBehindIt) {
  Table tb;
  tb.connectDirect();
  tb.c.table.Players[0].SeatBit = 1;
  tb.c.link.HoldReadyCommand = -1;
  tb.serverSends({Marked(21, 21, 4), Marked(9)});
  tb.loop().runForMs(500);
  EXPECT_EQ(tb.c.link.SessionToken[0], 0);
  // The held packet stays at the head of the ring, which is why the one marked 9 behind it cannot
  // overtake it.
  EXPECT_EQ(tb.c.link.RecvRing.read, 0);
  EXPECT_EQ(tb.c.link.RecvCommand.Cmd, 21);  // decoded on every pass
  EXPECT_TRUE(tb.main().TimerKeepAlive.enabled());  // another seat's departure
  tb.c.link.HoldReadyCommand = 0;
  tb.loop().runForMs(50);
  EXPECT_EQ(tb.c.link.SessionToken[0], 21);
  tb.loop().runForMs(50);
  EXPECT_EQ(tb.c.link.SessionToken[0], 9);
}

TEST(MainTick, TheOwnHeldDepartureLeavesKeepAliveOff) {
  Table tb;
  tb.connectDirect();
  // The same seat as in the packet: unlike the departure of another seat above, this one must not
  // start the keep-alive.
  tb.c.table.Players[0].SeatBit = 4;
  tb.c.link.HoldReadyCommand = -1;
  tb.serverSends(Marked(21, 21, 4));
  tb.loop().runForMs(300);
  EXPECT_FALSE(tb.main().TimerKeepAlive.enabled());
}

TEST(MainTick, OutgoingItemPacketsAreParkedOnlyByTheirArmedTraps) {
  struct Case {
    // The sub-code equals b8 * 32 + b9 / 8: 4 * 32 + 1 = 129 and 12 * 32 + 2 = 386. Trap A parks
    // the first, trap B the second, and B lets it pass during a hand. 0x84 has the same low seven
    // bits as 0x04, but its top bit keeps the packet out of both traps.
    int b8, b9;
    bool armedA, armedB, handInProgress;
    bool sent;
    int parkedIn;  // 0 none, 1 A, 2 B
  } cases[] = {
      {0x04, 0x08, true, false, false, false, 1},   // sub-code 129
      {0x04, 0x08, false, true, false, true, 0},
      {0x0C, 0x10, false, true, false, false, 2},   // sub-code 386
      {0x0C, 0x10, false, true, true, true, 0},     // a hand is in progress
      {0x0C, 0x10, true, false, false, true, 0},
      {0x84, 0x08, true, true, false, true, 0},     // byte 8 of 0x80 or more
  };
  for (const Case& k : cases) {
    Table tb;
    tb.connectDirect();
    tb.sentPackets();
    LinkState& l = tb.c.link;
    l.HoldArmedA = k.armedA ? -1 : 0;
    l.HoldArmedB = k.armedB ? -1 : 0;
    tb.c.table.HandInProgress = k.handInProgress ? -1 : 0;
    Packet272 item = ServerPacket(45, 1, {}, {{8, k.b8}, {9, k.b9}, {40, 7}});
    SendRawPacket(tb.c, item);
    tb.loop().runForMs(100);
    auto sent = tb.sentPackets();
    EXPECT_EQ(sent.size(), k.sent ? 1u : 0u) << k.b8 << " " << k.b9;
    EXPECT_EQ(l.HeldPacketA == item, k.parkedIn == 1);
    EXPECT_EQ(l.HeldPacketB == item, k.parkedIn == 2);
    // A trap takes one packet and disarms itself.
    if (k.parkedIn == 1) {
      EXPECT_EQ(l.HoldArmedA, 0);
    }
    if (k.parkedIn == 2) {
      EXPECT_EQ(l.HoldArmedB, 0);
    }
  }
}

TEST(MainTick, OnePacketLeavesPerPassAndANotConnectedSocketKeepsThem) {
  Table tb;
  CommandRecord rec;
  rec.Cmd = 2;
  for (int i = 0; i < 3; ++i) SendCommand(tb.c, rec);
  tb.main().TimerBong.setEnabled(true);
  tb.loop().runForMs(100);
  EXPECT_FALSE(tb.c.link.SendPending);  // not connected: kept in the ring
  EXPECT_EQ(tb.c.link.SendRing.count(), 3 * 272);
  tb.connectDirect();
  tb.sentPackets();
  // Set again by hand, as the passes without a connection cleared it while leaving the three
  // packets, 816 bytes, in the ring.
  tb.c.link.SendPending = true;
  tb.loop().runForMs(50);
  EXPECT_EQ(tb.sentCommands(), (std::vector<int>{2}));
  tb.loop().runForMs(100);
  EXPECT_EQ(tb.sentCommands(), (std::vector<int>{2, 2}));
}

TEST(MainTick, KeepAliveEveryFiveSecondsFromTheLoginAnswer) {
  Table tb;
  tb.connectDirect();
  tb.sentPackets();
  tb.loggedIn(2);
  tb.loop().runForMs(15000);
  auto sent = tb.sentPackets();
  ASSERT_EQ(sent.size(), 3u);
  for (const Packet272& p : sent) {
    EXPECT_EQ(p[3], 24);
    EXPECT_EQ(p[6], 2);
    EXPECT_EQ(NonZero(p), (std::vector<int>{3, 6}));
  }
}

TEST(MainTick, TheSilenceWatchdogResetsToIdleAfter5000QuietReceivePasses) {
  Table tb;
  tb.connectDirect();
  tb.c.table.HandInProgress = -1;
  tb.c.link.SilenceTicks = 4990;
  tb.loop().runForMs(400);
  EXPECT_FALSE(tb.c.link.DataArrived);  // no data yet: the watchdog does not count
  EXPECT_EQ(tb.c.link.SilenceTicks, 4990);
  tb.serverSends(Marked(1));
  tb.loop().runForMs(200);
  EXPECT_LT(tb.c.link.SilenceTicks, 3);  // a dispatched packet during a hand starts it again
  tb.c.link.SilenceTicks = 4990;
  // 1000 ms are 20 passes, of which every second one counts, so 4990 + 10 reaches 5000.
  tb.loop().runForMs(1000);  // ten receive passes
  EXPECT_EQ(tb.main().Sysmsg(0).ListCount(), 0);  // cleared by the return to idle
  EXPECT_EQ(tb.c.table.HandInProgress, 0);
  EXPECT_EQ(tb.main().windowState(), 1);
  EXPECT_FALSE(tb.main().TimerBong.enabled());
  ASSERT_FALSE(tb.t.v.hall.requests.empty());
  bool restored = false;
  for (auto& r : tb.t.v.hall.requests) restored |= r.what == "restore";
  EXPECT_TRUE(restored);
}

TEST(MainTick, TheSilenceWatchdogEndsTheProgramWithoutAHallWindow) {
  Table tb("Pelmora");
  tb.connectDirect();
  // One packet has to arrive first, as the watchdog does not count before that. The counter is set
  // afterwards, since a packet dispatched during a hand would start it again.
  tb.serverSends(Marked(1));
  tb.loop().runForMs(100);
  tb.c.table.HandInProgress = -1;
  tb.c.link.SilenceTicks = 4999;
  tb.t.v.hall.close(tb.hallWindow);
  tb.loop().runForMs(200);
  EXPECT_TRUE(tb.loop().ended);
}

TEST(MainTick, ATurnCountdownWarnsBelowSixAndHandsOverOneSecondAfterZero) {
  Table tb;
  tb.c.table.AtTable = -1;
  tb.c.win.TurnCountdownOn = -1;
  tb.c.table.OwnPromptOpen = -1;
  tb.c.win.CountdownSeconds = 8;
  tb.c.win.TurnSeconds = 8;
  tb.c.win.SoundPaths[6] = "warn.wav";
  tb.t.v.sound.open();
  tb.main().TimerBong.setEnabled(true);
  std::vector<std::string> shown;
  std::vector<bool> red;
  for (int s = 0; s < 8; ++s) {
    tb.loop().runForMs(1000);
    shown.push_back(tb.main().Number.Caption);
    red.push_back(tb.main().Number.ForeColor == rt::rgb(255, 0, 0));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1", "0"}));
  // Red starts at 5, the third value shown, and the warning sounds from 5 down to 0, which makes
  // the six counted below.
  EXPECT_EQ(red, (std::vector<bool>{false, false, true, true, true, true, true, true}));
  int warnings = 0;
  for (auto& e : tb.t.v.sound.events) warnings += e.what == "effect" && e.path == "warn.wav";
  EXPECT_EQ(warnings, 6);
  EXPECT_EQ(tb.c.win.ClaimState, 0);
  // Zero stays up for a full second; the hand-over comes at the end of it.
  tb.loop().runForMs(1000);
  EXPECT_EQ(tb.c.win.ClaimState, 3);  // handed to the automatic play
  EXPECT_EQ(tb.c.win.TurnCountdownOn, 0);
  EXPECT_EQ(tb.c.table.ActionReset, 1);
}

TEST(MainTick, ADealerChallengeOfferRunsOutAfterEightSeconds) {
  for (int kind : {1, 2}) {
    Table tb;
    tb.connectDirect();
    tb.sentPackets();
    tb.c.table.Players[0].SeatBit = 8;
    tb.c.table.AtTable = -1;
    tb.c.win.ChallengeOfferKind = static_cast<std::int16_t>(kind);
    tb.c.win.ChallengeOfferTicks = 160;
    // 159 of the 160 passes. The caption is already 0 because the one pass left is less than a
    // second, yet no answer has gone out.
    tb.loop().runForMs(7950);
    EXPECT_EQ(tb.main().Number.Caption, "0");
    EXPECT_TRUE(tb.sentPackets().empty());
    tb.loop().runForMs(200);
    auto sent = tb.sentPackets();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], 26);
    EXPECT_EQ(sent[0][6], 8);
    // The automatic answer carries the offer's step plus one, 1 to 2 and 5 to 6; the 0 in byte 15
    // makes it a pass.
    EXPECT_EQ(sent[0][11], kind == 1 ? 2 : 6);
    EXPECT_EQ(sent[0][15], 0);
  }
}

TEST(MainTick, PassesDoNotRestartATickStoppedInsideThem) {
  Table tb;
  tb.connectDirect();
  tb.c.table.HandInProgress = -1;
  tb.serverSends(Marked(1));
  tb.loop().runForMs(100);
  // One count short of 5000, so the stop falls inside a pass. If the end of that pass turned the
  // timer on again, the table would go on ticking at idle.
  tb.c.link.SilenceTicks = 4999;
  tb.loop().runForMs(100);  // the watchdog returns the table to idle inside a pass
  EXPECT_FALSE(tb.main().TimerBong.enabled());
}

}  // namespace
