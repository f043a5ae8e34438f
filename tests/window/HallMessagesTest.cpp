/*
 * Plays the hall's side of the conversation between the hall window and the table client.
 * HallTable brings a client into one of four states, send() delivers a message through
 * HallWndProc, and the tests compare the answers posted, the packets sent and whether the table
 * was left. The helpers that post to, restore and minimise the hall are checked with a blank title
 * and a missing window. The last test fills a table with leftovers and checks what
 * ResetTableToIdle clears.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/Packets.h"
#include "window/HallWindow.h"
#include "window/SpeechBubble.h"

using namespace linktest;

namespace {

enum class State { Idle, Connecting, BetweenHands, DuringHand };

// A client in one of its four states, with the hall's procedure installed.
struct HallTable : Table {
  // Builds the state by the real path: the procedure goes in first, because the connect message is
  // sent through it. Connecting stops after the socket is accepted and 250 ms have run; the later
  // two states add the login and then the hand flag.
  explicit HallTable(State s) {
    c.rt.hall.windowProcedure = [this](int message) { HallWndProc(c, message); };
    c.table.Players[0].SeatBit = 2;
    if (s == State::Idle) {
      ResetTableToIdle(c);
    } else {
      t.v.hall.send(TableMsgConnect);
      sock->accept();
      loop().runForMs(250);
      if (s != State::Connecting) {
        loggedIn(2);
        c.table.HandInProgress = s == State::DuringHand ? -1 : 0;
      }
    }
    // The reset leaves an idle table minimised. Putting the window back to normal lets
    // leftToIdle() detect a new minimise, even from the idle state.
    main().setWindowState(0);
    t.v.hall.requests.clear();
    sentPackets();
    // The non-idle states have already connected once or more, so later tests count from here.
    connectsBefore = sock->connects.size();
  }
  // What the hall's message did: the answers posted, and whether the table was left.
  void send(int message) {
    t.v.hall.send(message);
    // Lets the loop run briefly so that work queued by the message is done before a test looks.
    loop().runForMs(1);
  }
  // Takes three signs together: the window is minimised, latch 2 is back at -1 and TimerBong is
  // off.
  bool leftToIdle() { return main().windowState() == 1 && c.win.ButtonLatch[2] == -1 && !main().TimerBong.enabled(); }
  bool leavePacketSent() {
    for (const Packet272& p : sentPackets())
      if (p[3] == 16 && NonZero(p) == std::vector<int>{3, 6}) return true;
    return false;
  }
  std::size_t connectsBefore = 0;
};

const char* Name(State s) {
  switch (s) {
    case State::Idle: return "idle";
    case State::Connecting: return "connecting";
    case State::BetweenHands: return "between hands";
    default: return "during a hand";
  }
}

// Only a running hand counts as busy. A client still connecting answers idle, just as one between
// hands does, and asking must not make it leave.
TEST(HallMessages, TheStateQueryInEveryState) {
  struct Case {
    State s;
    int answer;
  } cases[] = {{State::Idle, TableMsgIdle}, {State::Connecting, TableMsgIdle},
               {State::BetweenHands, TableMsgIdle}, {State::DuringHand, TableMsgState}};
  for (const Case& k : cases) {
    HallTable tb(k.s);
    tb.send(TableMsgState);
    EXPECT_EQ(tb.t.v.hall.posted(), (std::vector<int>{k.answer})) << Name(k.s);
    EXPECT_FALSE(tb.leftToIdle() && k.s != State::Idle) << Name(k.s);
  }
}

// The request may be refused. During a hand the table answers with its state and stays, and while
// connecting it answers that it is connecting and stays. Between hands it leaves with a leave
// command; the idle table goes through the reset again but has nobody to tell.
TEST(HallMessages, TheLeaveRequestInEveryState) {
  struct Case {
    State s;
    int answer;
    bool leaves;
    bool leavePacket;
  } cases[] = {{State::Idle, TableMsgIdle, true, false},
               {State::Connecting, TableMsgConnecting, false, false},
               {State::BetweenHands, TableMsgIdle, true, true},
               {State::DuringHand, TableMsgState, false, false}};
  for (const Case& k : cases) {
    HallTable tb(k.s);
    tb.send(TableMsgLeave);
    EXPECT_EQ(tb.t.v.hall.posted(), (std::vector<int>{k.answer})) << Name(k.s);
    EXPECT_EQ(tb.leftToIdle(), k.leaves) << Name(k.s);
    EXPECT_EQ(tb.leavePacketSent(), k.leavePacket) << Name(k.s);
    if (k.leaves) {
      EXPECT_NE(tb.sock->State(), rt::sock::Connected) << Name(k.s);
    }
  }
}

// Here TableMsgIdle travels towards the table, where it is an order to leave without refusal, even
// in the middle of a hand. The same number sent the other way is the table's answer.
TEST(HallMessages, LeaveAtOnceInEveryStateAnswersNothing) {
  for (State s : {State::Idle, State::Connecting, State::BetweenHands, State::DuringHand}) {
    HallTable tb(s);
    tb.send(TableMsgIdle);
    EXPECT_TRUE(tb.t.v.hall.posted().empty()) << Name(s);
    EXPECT_TRUE(tb.leftToIdle()) << Name(s);
    EXPECT_EQ(tb.leavePacketSent(), s != State::Idle) << Name(s);  // connected once the login is out
    EXPECT_FALSE(tb.main().TimerKeepAlive.enabled());
    EXPECT_EQ(tb.c.table.HandInProgress, 0);
    EXPECT_EQ(tb.c.link.Connected, 0);
  }
}

TEST(HallMessages, TheConnectMessageInEveryStateConnectsAgainFromEmptyRings) {
  for (State s : {State::Idle, State::Connecting, State::BetweenHands, State::DuringHand}) {
    HallTable tb(s);
    // Plants leftovers in both rings, one whole packet of 272 bytes in the send ring, so that a
    // new connection that kept them would be noticed.
    tb.c.link.RecvRing.write = 100;
    tb.c.link.SendRing.write = 272;
    tb.c.win.ButtonLatch[2] = -1;
    tb.main().Number.Visible = true;
    tb.send(TableMsgConnect);
    // Exactly one further attempt is made, even where a connection was already up.
    EXPECT_EQ(tb.sock->connects.size(), tb.connectsBefore + 1) << Name(s);
    EXPECT_EQ(tb.sock->connects.back().host, "10.1.2.3");
    EXPECT_EQ(tb.sock->State(), rt::sock::Connecting) << Name(s);
    EXPECT_EQ(tb.c.link.RecvRing.write, 0);
    EXPECT_EQ(tb.c.link.SendRing.write, 0);
    // The flag is raised with the attempt itself, while the socket is still in its Connecting
    // state.
    EXPECT_EQ(tb.c.link.Connected, -1);
    EXPECT_TRUE(tb.c.link.LoginPending);
    EXPECT_TRUE(tb.main().TimerBong.enabled());
    EXPECT_EQ(tb.c.win.ButtonLatch[2], 0);
    EXPECT_FALSE(tb.main().Number.Visible);
    EXPECT_TRUE(tb.t.v.hall.posted().empty());
  }
}

// A missing hall is tolerated here: messages that would need an answer are dropped and a leave
// request does not empty the table. Restoring or minimising a missing hall, tested below, ends the
// program instead.
TEST(HallMessages, WithoutTheHallWindowQueriesGetNoAnswerAndLeaveRequestsAreIgnored) {
  HallTable tb(State::BetweenHands);
  tb.t.v.hall.close(tb.hallWindow);
  tb.send(TableMsgState);
  tb.send(TableMsgLeave);
  EXPECT_TRUE(tb.t.v.hall.requests.empty());
  EXPECT_FALSE(tb.leftToIdle());
  EXPECT_FALSE(tb.loop().ended);
}

TEST(HallMessages, ABlankHallTitleReachesNoWindowAndRestoringDoesNothing) {
  Table tb("   ");
  // A window with that very title exists, so it is the blank title that stops the requests and not
  // a failed search.
  tb.t.v.hall.open("   ");
  PostToHall(tb.c, TableMsgIdle);
  RestoreHallWindow(tb.c);
  MinimizeHallWindow(tb.c);
  EXPECT_TRUE(tb.t.v.hall.requests.empty());
  EXPECT_FALSE(tb.loop().ended);
}

TEST(HallMessages, RestoringOrMinimisingAMissingHallEndsTheProgram) {
  for (bool restore : {true, false}) {
    Table tb("Gone");
    tb.t.v.hall.close(tb.hallWindow);
    if (restore) EXPECT_THROW(RestoreHallWindow(tb.c), rt::ProgramEnd);
    else EXPECT_THROW(MinimizeHallWindow(tb.c), rt::ProgramEnd);
  }
}

TEST(HallMessages, OtherMessagesAreNotTheHalls) {
  Table tb;
  // -1 means the message was not taken, 0 that it was handled.
  EXPECT_EQ(HallWndProc(tb.c, 0x10), -1);
  EXPECT_EQ(HallWndProc(tb.c, TableMsgState), 0);
}

// Gives each part a value other than its idle one before the reset, since a field that was empty
// all along would prove nothing.
TEST(ResetTableToIdle, EmptiesTheSeatsStopsTheLinkAndMinimises) {
  Table tb;
  tb.connectDirect();
  tb.loggedIn(2);
  MainForm& m = tb.main();
  for (int i = 0; i <= 3; ++i) {
    tb.c.table.Players[static_cast<std::size_t>(i)].Account = "p";
    m.Nid(i).Caption = "nick";
    m.OK(i).Visible = true;
  }
  m.Sysmsg(0).AddItem("x");
  m.Chat.setText("typed");
  m.lbwealth.Caption = "77";
  tb.c.table.SeatWealth = {1, 2, 3, 4};
  tb.c.frmExit();
  tb.c.frmOtherExit();
  tb.c.Talk().Text1.AddItem("a chat line");
  PrepareSpeakBox(tb.c, 1);
  tb.c.win.DrawnKongRule = 1;
  tb.c.Hero().Num.AddItem("  1");
  tb.c.Hero().Grade(2).AddItem("+12");
  tb.c.Hero().sumScore(2).Caption = "12";
  tb.c.Score().State(5).AddItem("line");
  tb.c.Score().Show();
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("dwrx-idle-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "info.hx") << "records";
  // Set before the reset, which deletes info.hx from the program folder.
  tb.t.v.services.folder = folder.string();
  ResetTableToIdle(tb.c);
  EXPECT_EQ(tb.sock->State(), rt::sock::Closed);
  EXPECT_FALSE(m.TimerBong.enabled());
  EXPECT_FALSE(m.TimerKeepAlive.enabled());
  EXPECT_EQ(m.windowState(), 1);
  EXPECT_EQ(m.Sysmsg(0).ListCount(), 0);
  for (int i = 0; i <= 3; ++i) {
    EXPECT_TRUE(tb.c.table.Players[static_cast<std::size_t>(i)].Account.empty());
    EXPECT_EQ(tb.c.table.Players[static_cast<std::size_t>(i)].SeatBit, 0);
    EXPECT_EQ(m.Nid(i).Caption, "");
    EXPECT_FALSE(m.OK(i).Visible);
  }
  EXPECT_EQ(m.Chat.text(), "");
  EXPECT_EQ(m.lbwealth.Caption, "0");
  EXPECT_EQ(tb.c.table.SeatWealth, (std::array<std::int32_t, 4>{}));
  // Both dialogs were loaded above only by touching them; the reset unloads them although they
  // were never shown.
  EXPECT_FALSE(tb.c.frmExit.isLoaded());
  EXPECT_FALSE(tb.c.frmOtherExit.isLoaded());
  EXPECT_EQ(tb.c.Talk().Text1.ListCount(), 0);
  EXPECT_FALSE(tb.c.SpeakBoxes[1]);
  EXPECT_EQ(tb.c.win.DrawnKongRule, 0);
  // Both boards are empty: no row of the old session stays beside a deleted records file.
  EXPECT_EQ(tb.c.Hero().Num.ListCount(), 0);
  EXPECT_EQ(tb.c.Hero().Grade(2).ListCount(), 0);
  EXPECT_EQ(tb.c.Hero().sumScore(2).Caption, "");
  EXPECT_EQ(tb.c.Score().State(5).ListCount(), 0);
  EXPECT_FALSE(tb.c.Score().Visible);
  EXPECT_EQ(tb.c.win.ButtonLatch[2], -1);
  EXPECT_FALSE(std::filesystem::exists(folder / "info.hx"));
  std::filesystem::remove_all(folder);
  // Idle: nothing more goes out, however long it waits.
  tb.sentPackets();
  // Twenty seconds of loop time would expose a timer that still sends after the reset.
  tb.loop().runForMs(20'000);
  EXPECT_TRUE(tb.sentPackets().empty());
}

}  // namespace
