/*
 * Builds a board of five parallel lists, one of hand numbers and four of seat scores, and keeps
 * them in step: a click in one copies its selection and scroll position to the other four. A
 * double click turns the row index into a hand number, loads that hand's record into the
 * scoreboard and shows it there. Only the row position ties a score to its hand, so the five lists
 * must grow by one row together.
 */
#include "settlement/HeroForm.h"

#include "state/Client.h"
#include "settlement/ScoreForm.h"
#include "settlement/Boards.h"
#include "settlement/RoundRecords.h"

namespace {

constexpr double kSeatLeft[] = {2040, 3960, 5880, 7920};
constexpr double kIdLeft[] = {2640, 4560, 6480, 8520};
constexpr double kSumLeft[] = {2160, 4080, 6000, 8040};

void boldFont(rt::Font& f, double size) {
  f.Size = size;
  f.Bold = true;
}

// Selects and scrolls a list to the row of another; a row past its end selects nothing.
void follow(rt::ListBox& list, const rt::ListBox& from) {
  list.ListIndex = from.ListIndex < list.ListCount() ? from.ListIndex.get() : -1;
  list.TopIndex = from.TopIndex;
}

}  // namespace

HeroForm::HeroForm(Client& c) : rt::Form(c.rt.forms, "Hero"), c_(c) { design(); }

void HeroForm::design() {
  Caption = "英雄榜";
  BorderStyle = 0;
  ShowInTaskbar = false;
  Width = 9825;
  Height = 6810;
  Picture = c_.rt.pictures.byName("Hero");
  MouseDownSelf = [this](int, const rt::MouseArgs&) {
    c_.rt.input.releaseCapture();
    startSystemMove();
  };
  Label1.Move(720, 480);
  Label1.Caption = "局 数";
  Label1.AutoSize = true;
  Label1.ForeColor = rt::rgb(255, 255, 128);
  boldFont(Label1.Font, 10.5);
  Label3.Move(240, 720);
  Label3.Caption = "点击查看详细战绩";
  Label3.AutoSize = true;
  Label3.ForeColor = rt::rgb(0, 0, 255);
  Label3.Font.Bold = true;
  Num.Move(120, 1080, 1815, 4650);
  Num.BackColor = rt::rgb(255, 192, 128);
  boldFont(Num.Font, 10.5);
  Num.Click = [this](int) { Num_Click(); };
  Num.DblClick = [this](int) { ShowRow(Num.ListIndex); };
  Label2.Move(480, 6120);
  Label2.Caption = "输赢总分：";
  Label2.AutoSize = true;
  Label2.ForeColor = rt::rgb(255, 0, 0);
  boldFont(Label2.Font, 12);
  // One handler serves the whole array and tells the images apart by index, so it is set on
  // element 0 before element 1 is loaded.
  Image1(0).Click = [this](int index) {
    if (index == 1) Hide();
  };
  Image1.Load(1);
  Image1(1).Visible = true;
  Image1(0).Move(9000, 120, 375, 255);
  Image1(1).Move(9360, 120, 375, 255);
  designSeats();
}

// Element 0 of each array gets its look and handlers first, and 1 to 3 are loaded from it
// afterwards. What differs by seat is set in the second loop.
void HeroForm::designSeats() {
  Tou(0).Stretch = true;
  ID(0).AutoSize = true;
  ID(0).ForeColor = rt::rgb(255, 255, 128);
  boldFont(ID(0).Font, 10.5);
  Grade(0).BackColor = rt::rgb(255, 192, 128);
  boldFont(Grade(0).Font, 10.5);
  Grade(0).Click = [this](int index) { Grade_Click(index); };
  Grade(0).DblClick = [this](int index) { ShowRow(Grade(index).ListIndex); };
  rt::Label& sum = sumScore(0);
  sum.Alignment = 2;
  sum.ForeColor = rt::rgb(255, 0, 0);
  boldFont(sum.Font, 12);
  for (int i = 1; i <= 3; ++i) {
    Tou.Load(i);
    ID.Load(i);
    Grade.Load(i);
    sumScore.Load(i);
  }
  for (int i = 0; i <= 3; ++i) {
    Tou(i).Move(kSeatLeft[i], 360, 615, 615);
    Tou(i).Visible = true;
    ID(i).Move(kIdLeft[i], 480);
    ID(i).Caption = "玩家" + std::to_string(i);
    ID(i).Visible = true;
    // Seat 2's list is 120 wider because its column is: 5880 + 1935 leaves the same gap of 105
    // before 7920 as 2040 + 1815 leaves before 3960.
    Grade(i).Move(kSeatLeft[i], 1080, i == 2 ? 1935 : 1815, 4650);
    Grade(i).Visible = true;
    sumScore(i).Move(kSumLeft[i], 6120, 1695, 375);
    sumScore(i).Visible = true;
  }
}

void HeroForm::Form_Load() {
  Opacity = 200;
  setWindowState(0);
  if (c_.MainForm.isLoaded()) CentreOverTable(c_, *this);
}

// Only the display is emptied; the sums behind the totals are kept in SettlementState and are not
// touched here.
void HeroForm::Clear() {
  Num.Clear();
  for (int i = 0; i <= 3; ++i) {
    Tou(i).clearPicture();
    ID(i).Caption.clear();
    Grade(i).Clear();
    sumScore(i).Caption.clear();
  }
  Hide();
}

void HeroForm::Num_Click() {
  for (rt::ListBox* g : Grade.all()) follow(*g, Num);
}

void HeroForm::Grade_Click(int index) {
  rt::ListBox& from = Grade(index);
  follow(Num, from);
  for (rt::ListBox* g : Grade.all())
    if (g != &from) follow(*g, from);
}

// Row 4 asks for hand 5; the number written in the row is not read.
void HeroForm::ShowRow(int row) {
  LoadRoundRecord(c_, static_cast<std::int16_t>(row + 1));
  ScoreForm& score = c_.Score();
  CentreOverTable(c_, score);
  score.Show();
}
