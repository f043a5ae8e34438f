#pragma once
// The dialog shown when the table was closed by the others: its text says why. Leave returns
// to the hall; stay keeps the table window up (the next Start then returns to the hall). Both
// buttons do nothing during a hand; what they do is in window/DialogButtons.cpp.
#include "runtime/Runtime.h"

struct Client;

class frmOtherExit : public rt::Form {
 public:
  explicit frmOtherExit(Client& c);
  void Form_Load() override;

  rt::Label Label1{*this, "Label1"};
  rt::Image imgOK{*this, "imgOK"};
  rt::Image imgCancel{*this, "imgCancel"};
};
