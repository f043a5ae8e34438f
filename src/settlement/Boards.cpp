#include "settlement/Boards.h"

#include "state/Client.h"
#include "settlement/HeroForm.h"
#include "settlement/ScoreForm.h"

void CentreOverTable(Client& c, rt::Form& board) {
  MainForm& m = c.main();
  board.Top = m.Top + m.Pic1.Top + (m.Pic1.Height - board.Height) / 2;
  board.Left = m.Left + m.Pic1.Left + (m.Pic1.Width - board.Width) / 2;
}

void ClearBoards(Client& c) {
  HeroForm& hero = c.Hero();
  ScoreForm& score = c.Score();
  hero.Num.Clear();
  for (int i = 0; i <= 3; ++i) {
    hero.Tou(i).clearPicture();
    hero.ID(i).Caption.clear();
    hero.Grade(i).Clear();
    hero.sumScore(i).Caption.clear();
    score.Tou(i).clearPicture();
    score.ID(i).Caption.clear();
    score.State(i).Clear();
    score.State(i + 4).Clear();
  }
  hero.Hide();
  score.Hide();
}
