#include "window/DialogButtons.h"

#include "state/Client.h"
#include "table/HandResets.h"
#include "table/SharedHelpers.h"
#include "table/TableClear.h"
#include "window/HallWindow.h"
#include "window/LeaveTable.h"
#include "window/Reconnection.h"
#include "window/frmExit.h"
#include "window/frmOtherExit.h"
#include "window/frmReconnect.h"

namespace {

// The table goes idle and empty, the dialog that asked is unloaded, the table window is
// minimised and the hall restored; the program ends when the hall's window is gone.
void returnToHall(Client& c) {
  EmptyTableToIdle(c);
  // The return to idle has unloaded the dialogs.
  c.win.HallWindow = FindHallWindow(c);
  if (c.win.HallWindow == 0) c.rt.services.End();
  c.main().setWindowState(1);
  RestoreHallWindow(c);
}

// Confirm: the player leaves the table; the table goes idle and minimised and the hall comes
// back, or the program ends when the hall's window is gone.
void exitConfirmed(Client& c) {
  if (c.items.PropState > 0) {
    if (c.items.PropObject) c.items.PropObject->UpdataMyProp(false);
    WaitSeconds(c, 0.25f);
  }
  c.table.HandInProgress = 0;
  LeaveTableIfConnected(c);
  returnToHall(c);
}

// Stay: the table window stays up (the next Start returns to the hall); not during a hand.
void otherExitStay(Client& c) {
  if (IsSet(c.table.HandInProgress)) return;
  c.table.TableBroken = -1;
  c.main().setWindowState(0);
  c.frmOtherExit.Unload();
}

// Leave: back to the hall; not during a hand.
void otherExitLeave(Client& c) {
  if (IsSet(c.table.HandInProgress)) return;
  returnToHall(c);
}

// Cancel while the link is down: back to the hall and an idle table; while it is up, the
// reconnection starts afresh.
void reconnectCancelled(Client& c) {
  rt::Socket* s = c.main().Winsock1.get();
  if (!s || s->State() != rt::sock::Connected) {
    c.main().setWindowState(1);
    RestoreHallWindow(c);
    EmptyTableToIdle(c);  // the return to idle stopped the reconnection
    return;
  }
  ResetReconnection(c);
}

}  // namespace

// The handlers pass the client on: the dialog may be gone when they return.
void WireExitDialog(Client& c, frmExit& d) {
  d.pbCloseMe.Click = [&c](int) { exitConfirmed(c); };
  d.pbCancel.Click = [&c](int) { c.frmExit.Unload(); };
}

void WireOtherExitDialog(Client& c, frmOtherExit& d) {
  d.imgOK.Click = [&c](int) { otherExitLeave(c); };
  d.imgCancel.Click = [&c](int) { otherExitStay(c); };
}

void WireReconnectWindow(Client& c, frmReconnect& f) {
  f.pbCancel.Click = [&c](int) { reconnectCancelled(c); };
  // Every 3 s: the reconnection's next step (src/window/Reconnection.h).
  f.TimerCount.OnTimer = [&c] { RedialTick(c); };
}
