#pragma once
// The leaderboard (英雄榜): the players' names and avatars over the hands played at the table.
#include "runtime/Runtime.h"

class HeroForm : public rt::Form {
 public:
  explicit HeroForm(rt::Runtime& rt) : rt::Form(rt.forms, "Hero") {
    BorderStyle = 0;
    ShowInTaskbar = false;
    for (int i = 1; i <= 3; ++i) {
      ID.Load(i);
      Tou.Load(i);
    }
  }

  // By relative seat.
  rt::ControlArray<rt::Label> ID{*this, "ID"};
  rt::ControlArray<rt::Image> Tou{*this, "Tou"};
};
