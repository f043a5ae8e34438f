/*
 * Carries out the hall's requests and takes the table back to rest. HallWndProc either reports the
 * table's state, starts a connection through connectRequest, or leaves the table and resets it.
 * ResetTableToIdle is the common way down: it stops the timers, closes the socket and then clears
 * seats, boards and dialogs. EmptyTableToIdle adds the player records and tiles, and
 * ProxyExchangeFailed uses the plain reset when no reconnection is under way.
 */
#include "window/HallWindow.h"

#include "state/Client.h"
#include "plugin/PluginCalls.h"
#include "window/SpeechBubble.h"
#include "window/TalkForm.h"
#include "window/frmExit.h"
#include "window/frmOtherExit.h"
#include "settlement/HeroForm.h"
#include "settlement/ScoreForm.h"
#include "settlement/RoundRecords.h"
#include "wire/Connection.h"
#include "window/LeaveTable.h"
#include "wire/Codec.h"
#include "window/Reconnection.h"
#include "table/HandResets.h"
#include "table/PictureTables.h"
#include "table/TableClear.h"
#include "state/ExitCodes.h"

namespace {

void showStartPicture(Client& c) {
  LoadGifPicture(c, PictureId(c.table.pics.ButtonPictureIds[4]), "GIF", c.main().AnNiu(2));
}

// Only modes 0 (direct) and 5 (proxy) start a connection; the ring buffers are reset here just for
// the direct one.
void connectRequest(Client& c) {
  LinkState& l = c.link;
  // A new connect starts afresh: no reconnection of an earlier table goes on, and the own
  // account, emptied at idle, is the command line's again (the player-left command names it).
  ResetReconnection(c);
  c.table.Players[0].Account = c.win.LoginAccount;
  l.DirectStream = -1;
  // Raised before the attempt begins, so a TableMsgLeave that arrives meanwhile is answered with
  // TableMsgConnecting and not carried out.
  l.Connected = -1;
  if (l.ConnectMode == 0) {
    ResetRings(c);
    ConnectDirect(c);
  } else if (l.ConnectMode == 5) {
    l.LoginPending = false;
    ConnectViaProxy(c);
  }
  c.win.ButtonLatch[2] = 0;
  showStartPicture(c);
  c.main().Time_Img.Visible = false;
  c.main().Number.Visible = false;
}

}  // namespace

int HallWndProc(Client& c, int message) {
  LinkState& l = c.link;
  switch (message) {
    case TableMsgState:
      if (FindHallWindow(c)) PostToHall(c, IsSet(c.table.HandInProgress) ? TableMsgState : TableMsgIdle);
      return 0;
    // The order of the tests decides the answer: a set Connected flag comes first, then a running
    // hand. The table is left and reported idle only when neither holds.
    case TableMsgLeave:
      if (!FindHallWindow(c)) return 0;
      if (IsSet(l.Connected)) {
        PostToHall(c, TableMsgConnecting);
        return 0;
      }
      if (IsSet(c.table.HandInProgress)) {
        PostToHall(c, TableMsgState);
        return 0;
      }
      LeaveTableIfConnected(c);
      ResetTableToIdle(c);
      PostToHall(c, TableMsgIdle);
      return 0;
    // Unlike TableMsgLeave, this resets at once, even during a hand, and posts no answer.
    case TableMsgIdle:
      LeaveTableIfConnected(c);
      ResetTableToIdle(c);
      return 0;
    case TableMsgConnect:
      connectRequest(c);
      return 0;
    default:
      return -1;
  }
}

// The timers are stopped before the socket is closed, because the wait below runs pending events.
// The window is minimised here too, so callers need not do it.
void ResetTableToIdle(Client& c) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  c.table.HandInProgress = 0;
  c.win.ButtonLatch[2] = -1;
  StopLinkActivity(c);
  c.win.ChallengeOfferTicks = c.win.ChallengeOfferKind = 0;
  StopReconnection(c);
  StopMainTick(c);
  m.TimerKeepAlive.setEnabled(false);
  m.Sysmsg(0).Clear();
  m.Sysmsg(1).Clear();
  l.HoldReadyCommand = 0;
  if (rt::Socket* s = m.Winsock1.get()) {
    s->Close();
    // Cleared before the loop so that events run by it find the flag down, and once more after it
    // in case one of them raised it or there was no socket.
    l.Connected = 0;
    // Gives the close time to take effect, but for 1000 rounds at most, so a socket that stays
    // connected cannot hold the client here.
    for (int i = 0; i < 1000 && s->State() == rt::sock::Connected; ++i) c.rt.loop.pump();
  }
  l.Connected = 0;
  for (int i = 0; i <= 3; ++i) {
    ClearSeatPanel(c, i);
    c.table.Players[static_cast<std::size_t>(i)].SeatBit = 0;
  }
  // Both boards are emptied (avatars, names, lists and totals) and hidden.
  c.Hero().Clear();
  c.Score().Clear();
  for (int i = 0; i <= 2; ++i) {
    m.operZ(i).Visible = false;
    m.operZ(i).Enabled = false;
  }
  for (int i = 0; i <= 5; ++i) m.Speak(i).Visible = false;
  m.Words.Visible = false;
  // Goes through loaded(), so a chat log that was never opened is left alone.
  if (TalkForm* talk = c.Talk.loaded()) talk->Text1.Clear();
  c.table.OthersPresent = 0;
  m.HXP_Image.Visible = m.HX_Image.Visible = false;
  c.win.FirstHandReady = 0;
  RemoveRoundRecords(c);  // the hand records of the table go with it
  m.setWindowState(1);
  c.table.ActionReset = 0;
  c.win.BossKeyMode = 0;
  c.win.Word1Hover = c.win.Word2Hover = 0;
  c.frmOtherExit.Unload();
  c.frmExit.Unload();
  c.table.HandNumber = 0;
  showStartPicture(c);
  c.win.ShowStartPicture = -1;
  UnloadSpeakBoxes(c);
  m.Chat.setText("");
  if (c.items.PropState > 0) ExitGameDll(c, 0);
  m.lbwealth.Caption = "0";
  m.lbwealth.Visible = false;
  m.Imgwealth.Visible = false;
  c.table.SeatWealth.fill(0);
  m.imgShowHuangGang.Visible = false;
  c.win.DrawnKongRule = 0;
}

// The reset comes first: the connection is closed before the records and the table are emptied.
void EmptyTableToIdle(Client& c) {
  c.win.FirstHandReady = 0;
  ResetTableToIdle(c);
  ResetPlayers(c);
  ClearTable(c);
}

void ProxyExchangeFailed(Client& c, const char* message) {
  if (Reconnecting(c)) {
    // The reconnection deals with the failure itself, so no message interrupts it and the table is
    // kept.
    ReconnectAttemptFailed(c);
    return;
  }
  c.rt.services.MsgBox(message);
  RestoreHallWindow(c);
  ResetTableToIdle(c);
  // Posted after the reset, so the table is already idle when the hall is told.
  PostToHall(c, TableMsgIdle);
}
