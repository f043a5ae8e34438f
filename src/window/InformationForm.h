#pragma once
// The player card (Information): a small borderless window with nine values of a player's
// profile, shown over the table while the mouse rests on that player.
#include "runtime/Runtime.h"

class InformationForm : public rt::Form {
 public:
  explicit InformationForm(rt::Runtime& rt) : rt::Form(rt.forms, "Information") {
    BorderStyle = 0;
    ShowInTaskbar = false;
    Width = 3300;
    Height = 4965;
    for (int i = 1; i <= 8; ++i) Inf.Load(i);
  }

  // Nickname, sex, region, points, credit, logins, disconnects, wins, losses.
  rt::ControlArray<rt::Label> Inf{*this, "Inf"};
};
