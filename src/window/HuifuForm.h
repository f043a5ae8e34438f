#pragma once
// The quick-phrase window (huifu): the quick replies in List1, in phrase-number order.
#include "runtime/Runtime.h"

class HuifuForm : public rt::Form {
 public:
  explicit HuifuForm(rt::Runtime& rt) : rt::Form(rt.forms, "huifu") {
    BorderStyle = 0;
    ShowInTaskbar = false;
  }

  rt::ListBox List1{*this, "List1"};
};
