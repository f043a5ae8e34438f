/*
 * Ends the player's stay, whether by choice, by a request from outside or because the others
 * closed the table. LeaveTableIfConnected stops the link watch and then lets LeaveTable send the
 * command and wait; the socket is left open for the caller to close. CloseTable sends nothing: it
 * closes the socket itself and shows the board and then the dialog.
 */
#include "window/LeaveTable.h"

#include "state/Client.h"
#include "wire/Protocol.h"
#include "wire/Codec.h"
#include "plugin/PluginCalls.h"
#include "settlement/HeroForm.h"
#include "window/frmOtherExit.h"
#include "wire/Connection.h"
#include "table/SharedHelpers.h"
#include "table/TableClear.h"
#include "table/WebPanels.h"

void LeaveTable(Client& c) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  // Zeroed first, so all but the command and the seat is sent as 0.
  Packet272 leave{};
  leave[packet::Cmd] = CmdLeaveTable;
  leave[packet::Seat] = c.table.Players[0].SeatBit;
  StopLinkActivity(c);
  StopMainTick(c);
  m.TimerKeepAlive.setEnabled(false);
  rt::Socket* s = m.Winsock1.get();
  if (s && s->State() == rt::sock::Connected) s->SendData(std::string(leave.begin(), leave.end()));
  // Leaves the command time to go out before a caller closes the socket.
  WaitSeconds(c, IsSet(l.LongLeaveWait) ? 0.8f : 0.4f);
  l.ReconnectAllowed = 0;
  m.LblShuffle.Visible = m.ImgShuffle.Visible = false;
  HideShufflePanel(c);
  m.TimerShuffle.setEnabled(false);
  c.table.ShufflePending = c.table.ShuffleRunning = 0;
}

void LeaveTableIfConnected(Client& c) {
  rt::Socket* s = c.main().Winsock1.get();
  if (!s || s->State() != rt::sock::Connected) return;
  c.link.LinkWatchOn = false;
  c.link.LinkWatchTicks = 0;
  LeaveTable(c);
}

// Without a loaded table window there is nothing to leave, and the program just ends.
void QuitFromOutside(Client& c) {
  if (c.MainForm.isLoaded()) {
    LeaveTableIfConnected(c);
    c.MainForm.Unload();
  }
  c.rt.services.End();
}

void CloseTable(Client& c) {
  MainForm& m = c.main();
  m.Sysmsg(0).Clear();
  // Seat 0 is the player's own and is kept.
  for (int i = 1; i <= 3; ++i) ForgetSeatPlayer(c, i);
  if (rt::Socket* s = m.Winsock1.get()) s->Close();
  // A minimised table shows no board, but the dialog below still appears.
  if (m.windowState() != 1) {
    HeroForm& hero = c.Hero();
    hero.Left = m.Left + rt::roundHalfEven(m.Width - hero.Width) / 2;
    hero.Top = m.Top + rt::roundHalfEven(m.Height - hero.Height) / 2;
    hero.Show();
  }
  SleepSeconds(c, 2);
  c.settle.RoundComplete = -1;
  ResetRings(c);
  c.table.OthersPresent = 0;
  frmOtherExit& dlg = c.frmOtherExit();
  dlg.Left = m.Left + (m.Width - dlg.Width) / 2;
  dlg.Top = m.Top + (m.Height - dlg.Height) / 2;
  dlg.TopMost = true;
  dlg.Show();
  // In mode 1 only the wish to leave is noted and the plug-in is not ended here.
  if (c.settle.AfterRoundMode == 1) c.settle.LeaveAfterRound = -1;
  else if (c.items.PropState > 0) ExitGameDll(c, 0);
}
