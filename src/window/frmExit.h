#pragma once
// The exit dialog of the table: asks the player to confirm leaving and, during a hand, warns
// that deserting costs points. Esc and the exit button show and hide it without unloading it.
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

// Cancel: the dialog is unloaded.
void frmExit_pbCancel_Click(Client& c);
// Confirm: the player leaves the table; the table goes idle and minimised and the hall comes
// back, or the program ends when the hall's window is gone.
void frmExit_pbCloseMe_Click(Client& c);
// The program is asked from outside to end (a termination signal): as the player's own quit,
// the leave command when connected, then the table window's unload step, which ends it.
void QuitFromOutside(Client& c);
// The table goes idle and empty, the dialog that asked is unloaded, the table window is
// minimised and the hall restored; the program ends when the hall's window is gone.
void ReturnToHall(Client& c);
