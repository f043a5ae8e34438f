#pragma once
// The sound settings dialog (音效设置): four switches and OK / Cancel.
#include "runtime/Runtime.h"

class VosSetForm : public rt::Form {
 public:
  explicit VosSetForm(rt::Runtime& rt) : rt::Form(rt.forms, "VosSet") {
    Caption = "音效设置";
    BorderStyle = 0;
    ShowInTaskbar = false;
  }
};
