#pragma once
// The hidden reconnection window: after a lost link its two timers tick the reconnection
// (src/window/Reconnection.h), up to 21 attempts 3 s apart. The redial timer TimerCount and the
// cancel button are connected in window/DialogButtons.cpp.
#include "runtime/Runtime.h"

struct Client;

class frmReconnect : public rt::Form {
 public:
  explicit frmReconnect(Client& c);
  void Form_Load() override;

  rt::Label lbReconnect{*this, "lbReconnect"};
  rt::Label lbTime{*this, "lbTime"};
  rt::PictureBox pbReconnect{*this, "pbReconnect"};
  rt::PictureBox pbCancel{*this, "pbCancel"};
  rt::Timer TimerReconnect;
  rt::Timer TimerCount;

  void TimerReconnect_Timer();
  void pbReconnect_Click();

 private:
  void showCountdown();
  Client& c_;
};
