#pragma once
// The dialog shown when the table was closed by the others: its text says why.
#include "runtime/Runtime.h"

struct Client;

class frmOtherExit : public rt::Form {
 public:
  explicit frmOtherExit(Client& c);
  rt::Label Label1{*this, "Label1"};
};
