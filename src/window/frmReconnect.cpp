#include "window/frmReconnect.h"

#include "app/Client.h"
#include "link/Codec.h"
#include "link/Connection.h"
#include "table/HandResets.h"
#include "table/TableClear.h"
#include "table/TableLayout.h"
#include "table/PictureTables.h"
#include "window/HallWindow.h"

frmReconnect::frmReconnect(Client& c)
    : rt::Form(c.rt.forms, "frmReconnect"),
      TimerReconnect(c.rt.loop, 1, "TimerReconnect"),
      TimerCount(c.rt.loop, 3000, "TimerCount"),
      c_(c) {
  BorderStyle = 0;
  ShowInTaskbar = false;
  Width = 278 * 15;
  Height = 200 * 15;
  Picture = c.rt.pictures.byName("frmReconnect");
  lbReconnect.Caption = "发现网络断开，需要重连吗？";
  pbReconnect.Click = [this](int) { pbReconnect_Click(); };
  pbCancel.Click = [this](int) { pbCancel_Click(); };
  TimerReconnect.OnTimer = [this] { TimerReconnect_Timer(); };
  TimerCount.OnTimer = [this] { TimerCount_Timer(); };
}

void frmReconnect::Form_Load() {
  Left = (c_.rt.services.screenWidth() * 15 - Width) / 2;
  Top = (c_.rt.services.screenHeight() * 15 - Height) / 2;
  Opacity = 200;
  for (rt::PictureBox* b : {&pbReconnect, &pbCancel}) {
    b->Width = 65;
    b->Height = 30;
  }
  LoadGifPicture(c_, PictureId(c_.table.pics.DialogPictureIds[0]), "GIF", pbReconnect);
  LoadGifPicture(c_, PictureId(c_.table.pics.DialogPictureIds[2]), "GIF", pbCancel);
  c_.link.ReconnectAttempts = 0;
  c_.link.ReconnectCountdown = 1;
  showCountdown();
  TimerReconnect.setEnabled(true);
  TimerCount.setEnabled(false);
}

void frmReconnect::showCountdown() { lbTime.Caption = std::to_string(c_.link.ReconnectCountdown) + " 秒后自动重连"; }

void frmReconnect::TimerReconnect_Timer() {
  --c_.link.ReconnectCountdown;
  showCountdown();
  if (c_.link.ReconnectCountdown > 0) return;
  TimerReconnect.setEnabled(false);
  c_.link.ReconnectCountdown = 1;
  showCountdown();
  TimerCount.setEnabled(true);
  Hide();
}

void frmReconnect::TimerCount_Timer() {
  rt::Socket* s = c_.main().Winsock1.get();
  if (s && s->State() == rt::sock::Connected) {
    TimerCount.setEnabled(false);
    unloadLater();
    return;
  }
  if (c_.link.ReconnectAttempts <= 20) {
    ++c_.link.ReconnectAttempts;
    ReconnectOnce(c_, c_.link.LoginPacket);
    return;
  }
  // The box lets timers run: this one must not try again underneath it.
  TimerCount.setEnabled(false);
  c_.rt.services.MsgBox("重连失败，请检查您的网络！");
  RestoreHallWindow(c_);
  c_.rt.services.End();
}

void frmReconnect::pbReconnect_Click() {
  TimerReconnect.setEnabled(false);
  c_.link.ReconnectCountdown = 1;
  showCountdown();
  TimerCount.setEnabled(true);
  Hide();
}

void frmReconnect::pbCancel_Click() {
  rt::Socket* s = c_.main().Winsock1.get();
  if (!s || s->State() != rt::sock::Connected) {
    c_.main().setWindowState(1);
    RestoreHallWindow(c_);
    c_.win.FirstHandReady = 0;
    ResetTableToIdle(c_);
    ResetPlayers(c_);
    ClearTable(c_);
  }
  unloadLater();
}

// The form is unloaded once its own event has returned (its timers and buttons are destroyed
// with it).
void frmReconnect::unloadLater() {
  Client& c = c_;
  c.rt.loop.post([&c] { c.frmReconnect.Unload(); });
}

void ReconnectOnce(Client& c, Packet272& packet) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  m.Sysmsg(0).Clear();
  m.Sysmsg(1).Clear();
  m.Sysmsg(0).AddItem("正在重新连接服务器...");
  packet[3] = 28;
  packet[260] = l.SessionToken[0];
  packet[261] = l.SessionToken[1];
  auto ticket = static_cast<std::uint32_t>(l.ReconnectTicket);
  for (int i = 0; i < 4; ++i) packet[static_cast<std::size_t>(268 + i)] = static_cast<std::uint8_t>(ticket >> (8 * i));
  l.DirectStream = -1;
  rt::Socket* s = m.Winsock1.get();
  if (s) s->Close();
  if (l.ConnectMode == 0) {
    // The rings keep what they hold, but a packet the old connection broke off would put the
    // new stream out of step: its bytes are dropped.
    std::int32_t whole = RingCount(l.RecvReadPos, l.RecvWritePos) / kPacketSize * kPacketSize;
    l.RecvWritePos = (l.RecvReadPos + whole) % kRingSize;
    if (s) s->Connect();
    l.LoginPending = true;
    l.ConnectTicks = 0;
  } else if (l.ConnectMode == 5) {
    l.LoginPending = false;
    ConnectViaProxy(c);
  }
}
