#pragma once
// The chat log window (Talk): the received lines, wrapped, in one list.
#include "runtime/Runtime.h"

class TalkForm : public rt::Form {
 public:
  explicit TalkForm(rt::Runtime& rt) : rt::Form(rt.forms, "Talk") {
    BorderStyle = 0;
    ShowInTaskbar = false;
  }

  rt::ListBox Text1{*this, "Text1"};
};
