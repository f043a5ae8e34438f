#pragma once
// The scoreboard (战绩板): one hand's settlement in four columns, one per relative seat.
// So far it carries the four player labels, whose text colour the win marking sets.
#include "runtime/Runtime.h"

class ScoreForm : public rt::Form {
 public:
  explicit ScoreForm(rt::Runtime& rt);

  // The player labels by relative seat.
  rt::ControlArray<rt::Label> ID{*this, "ID"};

 private:
  void design();
};
