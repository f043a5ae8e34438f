/*
 * Drives the two leave dialogs, frmExit and frmOtherExit, from a client that is logged in at a
 * table. Quitting through frmExit sends a leave command if the socket is connected, clears the
 * table, minimises the main window and restores the hall. frmOtherExit either returns to the hall
 * without that command or keeps the table up and marks it broken. Leaving with the hall window
 * gone ends the program, which shows here as a ProgramEnd exception.
 */
#include <gtest/gtest.h>

#include "support/Packets.h"
#include "window/frmExit.h"
#include "window/frmOtherExit.h"

using namespace linktest;

namespace {

// A client logged in at a table with its window up.
struct ExitTable : Table {
  ExitTable() {
    connectDirect();
    loggedIn(2);
    main().setWindowState(0);
    // Drops the packets of the login, so that later checks see only what a dialog sent. The hall
    // requests are cleared for the same reason.
    sentPackets();
    t.v.hall.requests.clear();
  }
  rt::Input& input() { return t.v.rt.input; }
  // Looks for a packet whose only non-zero bytes are 3 and 6: the low byte of the command word,
  // 16, and the seat. A stray value anywhere else in the packet makes the match fail.
  bool leavePacketSent() {
    for (const Packet272& p : sentPackets())
      if (p[3] == 16 && NonZero(p) == std::vector<int>{3, 6}) return true;
    return false;
  }
  bool hallRestored() {
    for (const auto& r : t.v.hall.requests)
      if (r.what == "restore" && r.window == hallWindow) return true;
    return false;
  }
};

// Notes each call's flag and the time it came. The clock must be set before the first call, since
// calling an empty std::function throws.
struct PlugIn : RecordingPlugin {
  void UpdataMyProp(bool show) override {
    updates.push_back(show);
    at = clock();
  }
  std::vector<bool> updates;
  std::function<std::int64_t()> clock;
  std::int64_t at = -1;
};

TEST(ExitDialog, TheWarningShowsOnlyDuringAPlayersHand) {
  struct Case {
    std::int16_t hand, onlooker;
    bool warned;
  };
  for (const Case& k : {Case{-1, 0, true}, Case{0, 0, false}, Case{-1, -1, false}}) {
    ExitTable tb;
    // Both flags are set before frmExit() loads the form, as the label is checked without showing
    // the dialog. Each case takes a new table, so no form loaded under other flags is reused. -1
    // stands for true.
    tb.c.table.HandInProgress = k.hand;
    tb.c.win.OnlookerMode = k.onlooker;
    frmExit& d = tb.c.frmExit();
    EXPECT_EQ(d.Label2.Visible, k.warned);
    EXPECT_EQ(d.Label1.Caption, "您真的要退出吗？");
    EXPECT_EQ(d.Label2.Caption, "游戏正在进行，逃跑会扣分！");
    EXPECT_EQ(d.Opacity, 200);
    EXPECT_EQ(d.pbCloseMe.Picture.id(), 130);
    EXPECT_EQ(d.pbCancel.Picture.id(), 132);
    EXPECT_DOUBLE_EQ(d.pbCloseMe.Width, 65);
    EXPECT_DOUBLE_EQ(d.pbCancel.Height, 30);
  }
}

TEST(ExitDialog, QuitDuringAHandLeavesClearsMinimisesAndRestoresTheHall) {
  ExitTable tb;
  tb.c.table.HandInProgress = -1;
  tb.c.link.LinkWatchOn = true;
  frmExit& d = tb.c.frmExit();
  d.Show();
  tb.input().click(d.pbCloseMe);
  EXPECT_TRUE(tb.leavePacketSent());
  EXPECT_FALSE(tb.c.frmExit.isLoaded());
  EXPECT_EQ(tb.c.table.HandInProgress, 0);
  EXPECT_FALSE(tb.c.link.LinkWatchOn);
  EXPECT_EQ(tb.main().windowState(), 1);
  EXPECT_TRUE(tb.hallRestored());
  EXPECT_EQ(tb.c.win.HallWindow, tb.hallWindow);
  EXPECT_EQ(tb.sock->State(), rt::sock::Closed);
  EXPECT_EQ(tb.c.win.ButtonLatch[2], -1);  // idle
  // The hall window was found, so the program goes on running, minimised.
  EXPECT_EQ(tb.t.v.services.ends, 0);
}

TEST(ExitDialog, QuitWithThePlugInTellsItFirstAndWaitsWhileEventsRun) {
  ExitTable tb;
  auto plugin = std::make_shared<PlugIn>();
  plugin->clock = [&tb] { return tb.loop().nowMicros(); };
  tb.c.items.PropObject = plugin;
  tb.c.items.PropState = 1;
  tb.c.table.HandInProgress = -1;
  // Starts at 0 so that -1 can come only from the posted event having run while the hand was still
  // in progress.
  std::int16_t handDuringWait = 0;
  frmExit& d = tb.c.frmExit();
  d.Show();
  std::int64_t start = tb.loop().nowMicros();
  tb.loop().post([&] { handDuringWait = tb.c.table.HandInProgress; }, 100);
  tb.input().click(d.pbCloseMe);
  EXPECT_EQ(plugin->updates, std::vector<bool>{false});
  // No loop time has passed when the plug-in is told, so the call comes before the wait of at
  // least 250 ms.
  EXPECT_EQ(plugin->at, start);
  EXPECT_EQ(handDuringWait, -1);  // the posted event ran inside the wait, before the leave
  EXPECT_GE(tb.loop().nowMicros() - start, 250'000);
  EXPECT_TRUE(tb.leavePacketSent());
}

TEST(ExitDialog, QuitWithoutAConnectionSendsNoLeaveCommand) {
  ExitTable tb;
  // With the socket closed beforehand only the command is dropped; minimising and restoring the
  // hall still happen.
  tb.sock->Close();
  frmExit& d = tb.c.frmExit();
  d.Show();
  tb.input().click(d.pbCloseMe);
  EXPECT_FALSE(tb.leavePacketSent());
  EXPECT_EQ(tb.main().windowState(), 1);
  EXPECT_TRUE(tb.hallRestored());
}

TEST(ExitDialog, QuitWithTheHallGoneEndsTheProgram) {
  ExitTable tb;
  tb.t.v.hall.close(tb.hallWindow);
  frmExit& d = tb.c.frmExit();
  d.Show();
  EXPECT_THROW(tb.input().click(d.pbCloseMe), rt::ProgramEnd);
  EXPECT_EQ(tb.t.v.services.ends, 1);
  // The stored window handle is cleared as well, and the end of the program is counted once.
  EXPECT_EQ(tb.c.win.HallWindow, 0);
}

TEST(ExitDialog, CancelOnlyUnloadsTheDialog) {
  ExitTable tb;
  tb.c.table.HandInProgress = -1;
  frmExit& d = tb.c.frmExit();
  // A changed caption shows whether unloading really discards the form: the last check goes
  // through frmExit() again and must find the design text.
  d.Label2.Caption = "您未打完一圈，逃跑会扣分！";
  d.Show();
  tb.input().click(d.pbCancel);
  EXPECT_FALSE(tb.c.frmExit.isLoaded());
  EXPECT_EQ(tb.c.table.HandInProgress, -1);
  EXPECT_EQ(tb.main().windowState(), 0);
  EXPECT_TRUE(tb.sentPackets().empty());
  // Touched again, it comes back with its design text.
  EXPECT_EQ(tb.c.frmExit().Label2.Caption, "游戏正在进行，逃跑会扣分！");
}

TEST(OtherExitDialog, ItsButtonsDoNothingDuringAHand) {
  ExitTable tb;
  // Neither button may act while a hand is running: the dialog stays loaded and visible and the
  // table is not marked broken.
  tb.c.table.HandInProgress = -1;
  frmOtherExit& d = tb.c.frmOtherExit();
  d.Label1.Caption = "有玩家离开";
  d.Show();
  EXPECT_EQ(d.Opacity, 200);
  EXPECT_DOUBLE_EQ(d.imgOK.Width, 70);
  EXPECT_DOUBLE_EQ(d.imgCancel.Height, 30);
  tb.input().click(d.imgOK);
  tb.input().click(d.imgCancel);
  ASSERT_TRUE(tb.c.frmOtherExit.isLoaded());
  EXPECT_TRUE(d.Visible);
  EXPECT_EQ(tb.c.table.TableBroken, 0);
  EXPECT_EQ(tb.main().windowState(), 0);
}

TEST(OtherExitDialog, StayKeepsTheTableUpAndMarksItBroken) {
  ExitTable tb;
  // Starts minimised, so that the 0 expected afterwards proves that staying brings the window
  // back.
  tb.main().setWindowState(1);
  frmOtherExit& d = tb.c.frmOtherExit();
  d.Show();
  tb.input().click(d.imgCancel);
  EXPECT_EQ(tb.c.table.TableBroken, -1);
  EXPECT_EQ(tb.main().windowState(), 0);
  EXPECT_FALSE(tb.c.frmOtherExit.isLoaded());
  EXPECT_FALSE(tb.hallRestored());
}

TEST(OtherExitDialog, LeaveReturnsToTheHallWithoutALeaveCommand) {
  ExitTable tb;
  frmOtherExit& d = tb.c.frmOtherExit();
  d.Show();
  tb.input().click(d.imgOK);
  // Unlike quitting through frmExit, this path sends no command 16, though the socket was
  // connected and is closed all the same.
  EXPECT_FALSE(tb.leavePacketSent());
  EXPECT_FALSE(tb.c.frmOtherExit.isLoaded());
  EXPECT_EQ(tb.main().windowState(), 1);
  EXPECT_TRUE(tb.hallRestored());
  EXPECT_EQ(tb.sock->State(), rt::sock::Closed);
  // Without the hall the program ends.
  ExitTable gone;
  gone.t.v.hall.close(gone.hallWindow);
  frmOtherExit& d2 = gone.c.frmOtherExit();
  d2.Show();
  EXPECT_THROW(gone.input().click(d2.imgOK), rt::ProgramEnd);
}

}  // namespace
