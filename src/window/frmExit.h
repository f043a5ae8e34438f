#pragma once
// The exit dialog of the table.
#include "runtime/Runtime.h"

struct Client;

class frmExit : public rt::Form {
 public:
  explicit frmExit(Client& c);
  rt::Label Label1{*this, "Label1"};
  // The desertion warning.
  rt::Label Label2{*this, "Label2"};
};
