/*
 * Drives a table client on a virtual clock with a scripted socket and checks what it does when the
 * link drops, when it leaves and when the table is closed. The reconnection tests start from one
 * lost connection: they wait until the link watch loads the reconnect form, let the retry dial,
 * accept the connection, then read the packets sent or answer with command 29. Packets from before
 * the drop are read away first, so that the first one read later is the reconnect packet. A packet
 * is 272 bytes long, and integer flags hold -1 for true and 0 for false.
 */
#include <gtest/gtest.h>

#include "support/Packets.h"
#include "wire/Codec.h"
#include "wire/Protocol.h"
#include "window/LeaveTable.h"
#include "window/HallWindow.h"

using namespace linktest;

namespace {

// At a table with a login accepted, a token and a ticket handed out, then the link lost.
struct LostLink : Table {
  LostLink() {
    // These four non-zero bytes make the login packet recognisable later: they must reappear in
    // the reconnect packet, with only the 18 at index 3 changed, to 28.
    c.link.LoginPacket[3] = 18;
    c.link.LoginPacket[14] = 1;
    c.link.LoginPacket[16] = 'a';
    c.link.LoginPacket[32] = 'k';
    connectDirect();
    loggedIn(2);
    serverSends(ServerPacket(8, 0, {}, {{260, 0x9A}, {261, 0x81}}));
    loop().runForMs(150);
    // The top bit is set and all four bytes differ, so a wrong byte order or a sign slip in
    // splitting the value would show.
    c.link.ReconnectTicket = static_cast<std::int32_t>(0x8081FF10u);
    // Reads away what the login sent, so that later calls return only packets sent after the drop.
    sentPackets();
    sock->closeByPeer();
    lostAt = loop().nowMicros();
  }
  // Runs until the link watch has noticed the loss.
  void untilNoticed() {
    // An ASSERT needs a function that returns void, so this wait cannot stand in the constructor.
    // A failure leaves only this function, and the calling test goes on.
    ASSERT_TRUE(loop().runUntil([&] { return c.frmReconnect.isLoaded(); }, 2'100'000));
    noticedAt = loop().nowMicros();
  }
  std::int64_t lostAt = 0, noticedAt = 0;
};

TEST(Reconnect, ALostLinkIsRetried21Times3SecondsApartThenGivenUp) {
  LostLink tb;
  tb.untilNoticed();
  EXPECT_FALSE(tb.c.frmReconnect().Visible);
  EXPECT_EQ(tb.c.table.AtTable, 0);
  EXPECT_FALSE(tb.c.link.LinkWatchOn);
  // Taken before the retries, so that earlier dials stay out of the count.
  std::size_t before = tb.sock->connects.size();
  // The 21st attempt falls about 63 seconds after the loss is noticed and a 22nd would fall at
  // about 66, so 66.5 seconds show that the dialling has stopped.
  tb.loop().runForMs(66'500);
  ASSERT_EQ(tb.sock->connects.size() - before, 21u);
  // The first dial is not immediate either: it waits one interval from the loading of the form,
  // with 50 ms of slack.
  std::int64_t first = tb.sock->connects[before].atMicros - tb.noticedAt;
  EXPECT_GE(first, 3'000'000);
  EXPECT_LT(first, 3'050'000);
  for (std::size_t i = before + 1; i < tb.sock->connects.size(); ++i) {
    EXPECT_EQ(tb.sock->connects[i].atMicros - tb.sock->connects[i - 1].atMicros, 3'000'000);
    EXPECT_EQ(tb.sock->connects[i].host, "10.1.2.3");
    EXPECT_EQ(tb.sock->connects[i].port, 6000);
  }
  EXPECT_EQ(tb.c.link.ReconnectAttempts, 21);
  EXPECT_TRUE(tb.loop().ended);
  ASSERT_EQ(tb.t.v.services.boxes.size(), 1u);
  EXPECT_EQ(tb.t.v.services.boxes[0].text, "重连失败，请检查您的网络！");
  EXPECT_EQ(tb.t.v.hall.requests.back().what, "restore");
  EXPECT_EQ(tb.main().Sysmsg(0).List(0), "正在重新连接服务器...");
}

TEST(Reconnect, TheReconnectPacketCarriesTheTokenAndTheTicketLowestByteFirst) {
  LostLink tb;
  tb.untilNoticed();
  tb.loop().runForMs(3'100);  // the first attempt
  tb.sock->accept();
  tb.loop().runForMs(300);
  auto sent = tb.sentPackets();
  ASSERT_GE(sent.size(), 1u);
  // Copied after the attempt and equal to the packet sent, which shows that the stored login
  // packet is itself patched.
  Packet272 expected = tb.c.link.LoginPacket;
  EXPECT_EQ(sent[0], expected);
  EXPECT_EQ(NonZero(sent[0]), (std::vector<int>{3, 14, 16, 32, 260, 261, 268, 269, 270, 271}));
  EXPECT_EQ(sent[0][3], 28);
  EXPECT_EQ(sent[0][260], 0x9A);
  EXPECT_EQ(sent[0][261], 0x81);
  // 0x8081FF10 is split into 0x10 at 268, 0xFF at 269, 0x81 at 270 and 0x80 at 271.
  EXPECT_EQ((std::vector<int>{sent[0][268], sent[0][269], sent[0][270], sent[0][271]}),
            (std::vector<int>{0x10, 0xFF, 0x81, 0x80}));
  // Connected, the attempt waits for the answer; once it is accepted the form goes without
  // another attempt.
  std::size_t connects = tb.sock->connects.size();
  // One full retry interval, in which an attempt that had not connected would have dialled again.
  tb.loop().runForMs(3'000);
  EXPECT_EQ(tb.sock->connects.size(), connects);
  EXPECT_EQ(tb.c.link.Reconnect, ReconnectPhase::DialingDirect);
  tb.serverSends(ServerPacket(29, 0, {0, 0, 0, 1}));
  tb.loop().runForMs(150);
  EXPECT_EQ(tb.c.link.Reconnect, ReconnectPhase::Restoring);
  // Two more intervals, so an attempt still pending after the answer would show up in the connect
  // count.
  tb.loop().runForMs(6'000);
  EXPECT_FALSE(tb.c.frmReconnect.isLoaded());
  EXPECT_EQ(tb.sock->connects.size(), connects);
}

TEST(Reconnect, WhatWasQueuedForTheLostConnectionIsNotSentOnTheNewOne) {
  LostLink tb;
  // Between the drop and the link watch noticing it: a time-out's pass and discard.
  CommandRecord pass;
  pass.Cmd = CmdClaimAnswer;
  pass.Seat = 2;
  CommandRecord discard;
  discard.Cmd = CmdDiscard;
  discard.Seat = 2;
  // Both are queued while the socket is already closed. They belong to the old connection and
  // would reach the server as stale moves if the queue outlived it.
  SendCommand(tb.c, pass);
  SendCommand(tb.c, discard);
  tb.untilNoticed();
  tb.loop().runForMs(3'100);  // the first attempt dials
  CommandRecord keepAlive;
  keepAlive.Cmd = CmdKeepAlive;
  keepAlive.Seat = 2;
  SendCommand(tb.c, keepAlive);  // queued while the new connection is being made
  tb.loop().runForMs(200);
  tb.sock->accept();
  tb.loop().runForMs(5'500);  // a keep-alive of the timer goes out meanwhile
  // The reconnect packet first, then only what was queued for the new connection (keep-alives,
  // the timer's too).
  std::vector<int> sent = tb.sentCommands();
  // At least one packet must follow the reconnect packet, or the loop below would check nothing.
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], CmdReconnect);
  for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_EQ(sent[i], CmdKeepAlive) << "packet " << i;
}

TEST(Reconnect, AConnectedAttemptWithoutAnAnswerIsAFailedAttempt) {
  LostLink tb;
  tb.untilNoticed();
  tb.loop().runForMs(3'100);  // the first attempt
  tb.sock->accept();           // the server takes the connection but never answers
  std::size_t connects = tb.sock->connects.size();
  // Six seconds bring no new dial and the next three bring one, so an attempt that connects gets
  // more than the usual 3 seconds before it counts as failed.
  tb.loop().runForMs(6'000);
  EXPECT_EQ(tb.sock->connects.size(), connects);
  tb.loop().runForMs(3'000);
  EXPECT_EQ(tb.sock->connects.size(), connects + 1);
  EXPECT_EQ(tb.c.link.ReconnectAttempts, 2);
}

TEST(Reconnect, APacketBrokenOffByTheLostLinkDoesNotPutTheNewStreamOutOfStep) {
  Table tb;
  tb.c.link.LoginPacket[3] = 18;
  tb.connectDirect();
  tb.loggedIn(2);
  tb.c.link.HoldReadyCommand = -1;  // one whole packet stays waiting in the ring
  // Byte 260 marks this packet: it becomes the first byte of the session token once the hold is
  // lifted and the packet is handled.
  tb.serverSends(ServerPacket(21, 4, {}, {{260, 0x21}}));
  tb.loop().runForMs(150);
  // Only 100 of 272 bytes arrive. Were they kept, the first 172 bytes of the new connection would
  // be used to complete them and the packets after that would be cut at the wrong places.
  tb.sock->deliver(std::string(100, '\x07'));  // the link breaks inside the next packet
  tb.loop().runForMs(1);
  tb.sock->closeByPeer();
  ASSERT_TRUE(tb.loop().runUntil([&] { return tb.c.link.ReconnectAttempts == 1; }, 6'000'000));
  // Of the 372 bytes received, the broken 100 are cut off, while the whole packet stays although
  // its connection is gone.
  EXPECT_EQ(tb.c.link.RecvRing.count(), 272);
  tb.sock->accept();
  tb.loop().runForMs(300);
  tb.c.link.HoldReadyCommand = 0;
  tb.serverSends(ServerPacket(29, 0, {0, 0, 0, 1}));
  tb.loop().runForMs(200);
  EXPECT_EQ(tb.c.link.SessionToken[0], 0x21);  // the waiting packet, then the answer, in step
  EXPECT_EQ(tb.c.table.AtTable, -1);
  EXPECT_EQ(tb.c.link.LongLeaveWait, -1);
}

TEST(Reconnect, TheHallsConnectBeforeTheFirstAttemptUnloadsTheFormWithoutAnAttempt) {
  LostLink tb;
  tb.untilNoticed();
  std::size_t connects = tb.sock->connects.size();
  // The hall's message dials by itself and replaces the retry: the one new connect is its own, and
  // the attempt counter is still 0 after the time at which the first attempt was due.
  HallWndProc(tb.c, TableMsgConnect);
  tb.sock->accept();
  tb.loop().runForMs(3'100);
  EXPECT_FALSE(tb.c.frmReconnect.isLoaded());
  EXPECT_EQ(tb.sock->connects.size(), connects + 1);
  EXPECT_EQ(tb.c.link.ReconnectAttempts, 0);
}

TEST(Reconnect, ASecondReconnectionPatchesThePatchedPacketWithTheCurrentValues) {
  LostLink tb;
  tb.untilNoticed();
  tb.loop().runForMs(3'100);
  tb.sock->accept();
  tb.loop().runForMs(3'500);
  tb.serverSends(ServerPacket(29, 0, {0, 0, 0, 1}));  // accepted; keeps the token
  tb.loop().runForMs(150);
  // Differs from the first token because the stored packet is already patched with 0x9A and 0x81;
  // sending it again unchanged would show those.
  tb.serverSends(ServerPacket(8, 0, {}, {{260, 0x11}, {261, 0x22}}));
  tb.loop().runForMs(150);
  // Lowest byte first, this gives 4, 3, 2, 1 at indexes 268 to 271.
  tb.c.link.ReconnectTicket = 0x01020304;
  tb.sentPackets();
  // The link watch is on again only after a login; the accepted answer does not switch it on.
  tb.c.link.LinkWatchOn = true;
  tb.sock->closeByPeer();
  ASSERT_TRUE(tb.loop().runUntil([&] { return tb.c.frmReconnect.isLoaded(); }, 2'100'000));
  tb.loop().runForMs(3'100);
  tb.sock->accept();
  tb.loop().runForMs(300);
  auto sent = tb.sentPackets();
  ASSERT_GE(sent.size(), 1u);
  EXPECT_EQ(sent[0][3], 28);
  EXPECT_EQ((std::vector<int>{sent[0][260], sent[0][261], sent[0][268], sent[0][269], sent[0][270], sent[0][271]}),
            (std::vector<int>{0x11, 0x22, 4, 3, 2, 1}));
}

TEST(Reconnect, WithoutAHallWindowALostLinkEndsTheProgram) {
  LostLink tb;
  tb.t.v.hall.close(tb.hallWindow);
  tb.loop().runForMs(2'100);
  EXPECT_TRUE(tb.loop().ended);
  EXPECT_FALSE(tb.c.frmReconnect.isLoaded());
}

TEST(Reconnect, CancelWhileDisconnectedReturnsToAnIdleMinimisedTable) {
  LostLink tb;
  tb.untilNoticed();
  // Set to normal first, so that the 1 read below can only come from the minimising that Cancel
  // does.
  tb.main().setWindowState(0);
  tb.c.frmReconnect().pbCancel.Click(0);
  tb.loop().runForMs(1);
  EXPECT_FALSE(tb.c.frmReconnect.isLoaded());
  EXPECT_EQ(tb.main().windowState(), 1);
  EXPECT_FALSE(tb.main().TimerBong.enabled());
  EXPECT_FALSE(tb.main().TimerKeepAlive.enabled());
  EXPECT_EQ(tb.c.win.ButtonLatch[2], -1);
}

TEST(Leave, TheLeavePacketCarriesOnlyTheCommandAndTheSeat) {
  for (bool longWait : {false, true}) {
    Table tb;
    tb.connectDirect();
    tb.loggedIn(4);
    tb.sentPackets();
    // The flag doubles the time LeaveTable blocks, from a little over 400 ms to a little over 800
    // ms.
    tb.c.link.LongLeaveWait = longWait ? -1 : 0;
    // A non-zero token, so that NonZero would list 260 and 261 if the leave packet carried it.
    tb.c.link.SessionToken = {5, 6};
    std::int64_t start = tb.loop().nowMicros();
    LeaveTable(tb.c);
    std::int64_t waited = tb.loop().nowMicros() - start;
    EXPECT_GT(waited, longWait ? 800'000 : 400'000);
    EXPECT_LT(waited, longWait ? 900'000 : 500'000);
    auto sent = tb.sentPackets();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(NonZero(sent[0]), (std::vector<int>{3, 6}));
    EXPECT_EQ(sent[0][3], 16);
    EXPECT_EQ(sent[0][6], 4);
    EXPECT_FALSE(tb.main().TimerBong.enabled());
    EXPECT_FALSE(tb.main().TimerKeepAlive.enabled());
    EXPECT_EQ(tb.c.link.ReconnectAllowed, 0);
    EXPECT_FALSE(tb.c.link.LinkWatchOn);
    // Long enough for the keep-alive timer to have sent something if it were still on.
    tb.loop().runForMs(10'000);  // nothing more goes out
    EXPECT_TRUE(tb.sentPackets().empty());
  }
}

TEST(Leave, NotConnectedSendsNothingAndStopsTheSame) {
  Table tb;
  // Switched on by hand, as there was no login, so the checks below show that LeaveTable stops
  // them without a connection too.
  tb.main().TimerBong.setEnabled(true);
  tb.main().TimerKeepAlive.setEnabled(true);
  LeaveTable(tb.c);
  EXPECT_TRUE(tb.sock->sent.empty());
  EXPECT_FALSE(tb.main().TimerBong.enabled());
  EXPECT_FALSE(tb.main().TimerKeepAlive.enabled());
}

TEST(CloseTable, ClearsTheOthersClosesAndShowsTheDialogOnTop) {
  Table tb;
  tb.connectDirect();
  for (int i = 0; i < 4; ++i) {
    tb.c.table.Players[static_cast<std::size_t>(i)].Account = "p" + std::to_string(i);
    PlayerInfoRecord& info = tb.c.table.PlayerInfos[static_cast<std::size_t>(i)];
    info.Nickname = "n";
    info.Coins = 500;
    info.UserId = 77;
    info.Wins = 3;
  }
  tb.main().OK(2).Visible = true;
  // Minimised, which is the case in which closing the table must not load the history board.
  tb.main().setWindowState(1);
  // Stands for two whole packets, 2 * 272 = 544 bytes, which closing drops by setting the position
  // back to 0.
  tb.c.link.RecvRing.write = 544;
  std::int64_t start = tb.loop().nowMicros();
  CloseTable(tb.c);
  // The full two seconds pass inside CloseTable in a single sleep, so a caller gets control back
  // only after them.
  EXPECT_EQ(tb.loop().nowMicros() - start, 2'000'000);  // blocking
  EXPECT_EQ(tb.loop().sleeps, 1);
  EXPECT_EQ(tb.sock->State(), rt::sock::Closed);
  EXPECT_EQ(tb.c.table.Players[0].Account, "p0");
  // Index 0 keeps its data; the other three are cleared only in part.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(tb.c.table.Players[static_cast<std::size_t>(i)].Account.empty());
    const PlayerInfoRecord& info = tb.c.table.PlayerInfos[static_cast<std::size_t>(i)];
    EXPECT_TRUE(info.Nickname.empty());
    EXPECT_EQ(info.Wins, 0);
    EXPECT_EQ(info.Coins, 500);  // coins and user ids stay
    EXPECT_EQ(info.UserId, 77);
  }
  EXPECT_EQ(tb.c.table.PlayerInfos[0].Nickname, "n");
  EXPECT_FALSE(tb.main().OK(2).Visible);
  EXPECT_EQ(tb.c.link.RecvRing.write, 0);
  EXPECT_EQ(tb.c.settle.RoundComplete, -1);
  ASSERT_TRUE(tb.c.frmOtherExit.isLoaded());
  EXPECT_TRUE(tb.c.frmOtherExit().Visible);
  EXPECT_TRUE(tb.c.frmOtherExit().TopMost);
  EXPECT_FALSE(tb.c.Hero.isLoaded());  // minimised: no history board
}

TEST(CloseTable, ANormalWindowShowsTheHistoryBoardCentredOnIt) {
  Table tb;
  tb.main().setWindowState(0);
  tb.main().Width = 15600;
  tb.main().Height = 11940;
  tb.main().Left = 300;
  tb.main().Top = 150;
  CloseTable(tb.c);
  ASSERT_TRUE(tb.c.Hero.isLoaded());
  HeroForm& hero = tb.c.Hero();
  EXPECT_TRUE(hero.Visible);
  // The window is 15600 by 11940 twips, the board as large as it was designed.
  EXPECT_EQ(hero.Left, 300 + (15600 - hero.Width) / 2);
  EXPECT_EQ(hero.Top, 150 + (11940 - hero.Height) / 2);
  EXPECT_TRUE(tb.c.frmOtherExit().Visible);
}

TEST(CloseTable, AfterTheEndScreenTheLeaveWaitsForTheRoundOtherwiseThePluginGoes) {
  for (int mode : {0, 1}) {
    Table tb;
    auto plugin = std::make_shared<RecordingPlugin>();
    tb.c.items.PropObject = plugin;
    tb.c.items.PropState = 1;
    // Mode 1 keeps the plug-in running and sets LeaveAfterRound to -1 instead; mode 0 ends the
    // plug-in with one exit call and puts PropState back to 0.
    tb.c.settle.AfterRoundMode = static_cast<std::int16_t>(mode);
    CloseTable(tb.c);
    EXPECT_EQ(tb.c.settle.LeaveAfterRound, mode == 1 ? -1 : 0);
    EXPECT_EQ(plugin->exits, mode == 1 ? 0 : 1);
    EXPECT_EQ(tb.c.items.PropState, mode == 1 ? 1 : 0);
  }
}

}  // namespace
