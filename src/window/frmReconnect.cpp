/*
 * Shows a countdown to the reconnection and then passes control from one timer to the other.
 * TimerReconnect counts down; when it ends, or the button is pressed, it stops, TimerCount starts
 * and the window hides.
 */
#include "window/frmReconnect.h"

#include "state/Client.h"
#include "table/PictureTables.h"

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
  TimerReconnect.OnTimer = [this] { TimerReconnect_Timer(); };
}

void frmReconnect::Form_Load() {
  // Screen pixels become form units at 15 each: a 1920 pixel screen gives (28800 - 4170) / 2 =
  // 12315.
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
  // Starting from 1, the first tick already reaches 0 and ends the countdown.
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
  // Put back to 1 so that the hidden label and counter stand ready for another countdown.
  c_.link.ReconnectCountdown = 1;
  showCountdown();
  TimerCount.setEnabled(true);
  Hide();
}

void frmReconnect::pbReconnect_Click() {
  // Stopped first, so no later tick repeats this handover.
  TimerReconnect.setEnabled(false);
  c_.link.ReconnectCountdown = 1;
  showCountdown();
  TimerCount.setEnabled(true);
  Hide();
}

