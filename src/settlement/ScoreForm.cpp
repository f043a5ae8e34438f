#include "settlement/ScoreForm.h"

ScoreForm::ScoreForm(rt::Runtime& rt) : rt::Form(rt.forms, "Score") { design(); }

void ScoreForm::design() {
  BorderStyle = 0;
  ShowInTaskbar = false;
  Width = 9705;
  Height = 7065;
  rt::Label& id = ID(0);
  id.AutoSize = true;
  id.ForeColor = rt::rgb(255, 255, 128);
  id.Font.Size = 10.5;
  id.Font.Bold = true;
  for (int i = 1; i <= 3; ++i) {
    ID.Load(i);
    ID(i).Visible = true;
  }
}
