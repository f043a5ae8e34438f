#include "window/Reconnection.h"

#include "state/Client.h"
#include "wire/Protocol.h"
#include "window/frmReconnect.h"
#include "wire/Codec.h"
#include "wire/Connection.h"
#include "wire/HallMessages.h"

namespace {

constexpr int kLastAttempt = 21;
// Ticks a connected attempt may wait for the server's answer.
constexpr int kAnswerTicks = 2;

bool socketIs(Client& c, int state) {
  rt::Socket* s = c.main().Winsock1.get();
  return s && s->State() == state;
}

// The form's timers stop at once; the form itself goes once its own event has returned, unless
// a new loss needs it again by then.
void unloadForm(Client& c) {
  if (frmReconnect* f = c.frmReconnect.loaded()) {
    f->TimerReconnect.setEnabled(false);
    f->TimerCount.setEnabled(false);
  }
  c.rt.loop.post([&c] {
    if (!Reconnecting(c)) c.frmReconnect.Unload();
  });
}

// The prompts open when the link went are closed: the server closes them too, and an answer the
// countdown sent after the restore would answer a question no longer asked.
void closePrompts(Client& c) {
  MainForm& m = c.main();
  c.win.TurnCountdownOn = 0;
  c.table.OwnPromptOpen = 0;
  c.table.MustDiscard = 0;
  c.win.CountdownSeconds = c.win.TurnSeconds;
  c.table.ClaimAnswered = -1;
  c.win.ClaimState = 1;
  m.Time_Img.Visible = m.Number.Visible = false;
  for (rt::Image* b : m.Operation.all()) {
    b->Visible = false;
    b->Enabled = false;
  }
  for (rt::Image* b : m.Chi.all()) b->Visible = false;
  for (rt::Image* b : m.Gang.all()) b->Visible = false;
  c.win.ChallengeOfferKind = 0;
  for (rt::Image* b : m.operZ.all()) {
    b->Visible = false;
    b->Enabled = false;
  }
  c.win.DrawnKongVote = 0;
  m.imgHuangGang.Visible = m.imgBuHuangGang.Visible = false;
}

void dial(Client& c) {
  LinkState& l = c.link;
  ++l.ReconnectAttempts;
  l.AttemptTicks = 0;
  l.Reconnect = l.ConnectMode == 5 ? ReconnectPhase::DialingProxy : ReconnectPhase::DialingDirect;
  ReconnectOnce(c, l.LoginPacket);
}

void giveUp(Client& c) {
  c.link.Reconnect = ReconnectPhase::GivenUp;
  if (frmReconnect* f = c.frmReconnect.loaded()) f->TimerCount.setEnabled(false);
  if (rt::Socket* s = c.main().Winsock1.get()) s->Close();
  c.rt.services.MsgBox("重连失败，请检查您的网络！");
  RestoreHallWindow(c);
  c.rt.services.End();
}

// Whether the attempt under way is still running at this tick.
bool attemptRunning(Client& c) {
  LinkState& l = c.link;
  ++l.AttemptTicks;
  bool exchanging = l.Reconnect == ReconnectPhase::DialingProxy && !IsSet(l.DirectStream);
  if (exchanging) return false;  // the proxy had its tick
  return socketIs(c, rt::sock::Connected) && l.AttemptTicks <= kAnswerTicks;
}

}  // namespace

void LinkLost(Client& c) {
  LinkState& l = c.link;
  if (Reconnecting(c) || l.Reconnect == ReconnectPhase::Stopped || l.Reconnect == ReconnectPhase::GivenUp) return;
  bool connecting = IsSet(l.Connected) || l.LoginPending;
  if (!IsSet(l.ReconnectAllowed) && !connecting) return;
  closePrompts(c);
  c.table.AtTable = 0;
  l.LinkWatchOn = false;
  l.LinkWatchTicks = 0;
  l.Reconnect = ReconnectPhase::WaitingToRedial;
  c.frmReconnect();  // loaded, and it stays hidden; its timers tick the redials
}

void RedialTick(Client& c) {
  LinkState& l = c.link;
  if (!Reconnecting(c)) {
    unloadForm(c);
    return;
  }
  if (l.Reconnect != ReconnectPhase::WaitingToRedial && attemptRunning(c)) return;
  if (l.ReconnectAttempts >= kLastAttempt) {
    giveUp(c);
    return;
  }
  dial(c);
}

void ReconnectAttemptFailed(Client& c) {
  if (!Reconnecting(c)) return;
  if (rt::Socket* s = c.main().Winsock1.get()) s->Close();
  c.link.Reconnect = ReconnectPhase::WaitingToRedial;
}

void ReconnectAnswered(Client& c) {
  c.link.Reconnect = ReconnectPhase::Restoring;
  c.link.ReconnectAttempts = 0;
  unloadForm(c);
}

void LoginAnswered(Client& c) {
  c.link.Reconnect = ReconnectPhase::Connected;
  c.link.ReconnectAttempts = 0;
  unloadForm(c);
}

void RestoreStands(Client& c) {
  if (c.link.Reconnect == ReconnectPhase::Restoring) c.link.Reconnect = ReconnectPhase::Connected;
}

void CommandDispatched(Client& c, int command) {
  if (command != 29 && command != 40 && command != 41) RestoreStands(c);
}

void StopReconnection(Client& c) {
  LinkState& l = c.link;
  l.Reconnect = ReconnectPhase::Stopped;
  ++l.ProxyStepSerial;
  unloadForm(c);
}

void ResetReconnection(Client& c) {
  c.link.Reconnect = ReconnectPhase::Connected;
  c.link.ReconnectAttempts = 0;
  ++c.link.ProxyStepSerial;
  unloadForm(c);
}

void ReconnectOnce(Client& c, Packet272& packet) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  m.Sysmsg(0).Clear();
  m.Sysmsg(1).Clear();
  m.Sysmsg(0).AddItem("正在重新连接服务器...");
  // A login that was never answered opened no session: it goes out again as it is.
  if (IsSet(l.ReconnectAllowed)) {
    packet[packet::Cmd] = CmdReconnect;
    packet[packet::SessionToken] = l.SessionToken[0];
    packet[packet::SessionToken + 1] = l.SessionToken[1];
    auto ticket = static_cast<std::uint32_t>(l.ReconnectTicket);
    for (int i = 0; i < 4; ++i) packet[static_cast<std::size_t>(packet::ReconnectTicket + i)] = static_cast<std::uint8_t>(ticket >> (8 * i));
  }
  l.DirectStream = -1;
  rt::Socket* s = m.Winsock1.get();
  if (s) s->Close();
  if (l.ConnectMode == 0) {
    // What was queued for the lost connection is not sent on the new one: an answer to a prompt
    // the lost link closed (a time-out's pass and discard, a clicked tile) would reach the
    // server after the reconnect packet, before the restore. The proxy path empties both rings
    // as it connects. The receive ring keeps its whole packets, but a packet the old
    // connection broke off would put the new stream out of step: its bytes are dropped.
    l.SendRing.clear();
    l.SendPending = false;
    l.RecvRing.dropPartialPacket();
    if (s) s->Connect();
    l.LoginPending = true;
    l.ConnectTicks = 0;
  } else if (l.ConnectMode == 5) {
    l.LoginPending = false;
    ConnectViaProxy(c);
  }
}
