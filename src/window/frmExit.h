#pragma once
// The exit dialog of the table: asks the player to confirm leaving and, during a hand, warns
// that deserting costs points. Esc and the exit button show and hide it without unloading it.
// What its buttons do is in window/DialogButtons.cpp.
#include "runtime/Runtime.h"

struct Client;

class frmExit : public rt::Form {
 public:
  explicit frmExit(Client& c);
  void Form_Load() override;

  rt::Label Label1{*this, "Label1"};
  // The desertion warning.
  rt::Label Label2{*this, "Label2"};
  rt::PictureBox pbCloseMe{*this, "pbCloseMe"};
  rt::PictureBox pbCancel{*this, "pbCancel"};

 private:
  Client& c_;
};
