#pragma once
// The hidden reconnection window: after a lost link its two timers make up to 21 attempts,
// 3 s apart, to reconnect to the game server.
#include "link/LinkState.h"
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
  void TimerCount_Timer();
  void pbReconnect_Click();
  void pbCancel_Click();

 private:
  void showCountdown();
  void unloadLater();
  Client& c_;
};

// One reconnection attempt: the login packet becomes the reconnect request (command 28 with
// the session token and the reconnect ticket), and the socket connects again.
void ReconnectOnce(Client& c, Packet272& packet);
