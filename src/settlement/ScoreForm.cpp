/*
 * Builds the scoreboard window and handles its closing, dragging and key press. The settlement and
 * the record loader fill its public control arrays directly; nothing here computes a score. One
 * array holds both kinds of list, so the seat's report is State(i) and its final score State(i +
 * 4), and code that touches one column has to handle both.
 */
#include "settlement/ScoreForm.h"

#include "state/Client.h"
#include "settlement/Boards.h"
#include "wire/HallMessages.h"

namespace {

constexpr double kTouLeft[] = {90, 2460, 4920, 7350};
constexpr double kIdLeft[] = {840, 3210, 5640, 8040};
constexpr double kListLeft[] = {60, 2430, 4890, 7290};
constexpr double kScoreLeft[] = {90, 2460, 4920, 7320};

}  // namespace

ScoreForm::ScoreForm(Client& c) : rt::Form(c.rt.forms, "Score"), c_(c) {
  design();
  FormKeyDown = [this](int, int& key, int) { Form_KeyDown(key); };
  MouseDownSelf = [this](int, const rt::MouseArgs&) { Form_MouseDown(); };
  Image1(0).Click = [this](int index) {
    if (index == 1) Hide();
  };
  Image1.Load(1);
  Image1(1).Visible = true;
  Image1(0).Move(9000, 90, 315, 255);
  Image1(1).Move(9300, 60, 315, 285);
}

void ScoreForm::design() {
  Caption = "战绩板";
  BorderStyle = 0;
  ShowInTaskbar = false;
  Width = 9705;
  Height = 7065;
  Picture = c_.rt.pictures.byName("Score");
  // The F1 of the boss key reaches the form whichever of its lists has the focus.
  KeyPreview = true;
  // Element 0 of each array is given the common look before the others are loaded from it; the
  // placing loop then sets what differs.
  Tou(0).Stretch = true;
  rt::Label& id = ID(0);
  id.AutoSize = true;
  id.ForeColor = rt::rgb(255, 255, 128);
  id.Font.Size = 10.5;
  id.Font.Bold = true;
  State(0).Font.Bold = true;
  State(0).BackColor = rt::rgb(255, 192, 128);
  Image1(0).MousePointer = 99;
  for (int i = 1; i <= 3; ++i) {
    ID.Load(i);
    Tou.Load(i);
  }
  for (int i = 1; i <= 7; ++i) State.Load(i);
  for (int i = 0; i <= 3; ++i) {
    Tou(i).Move(kTouLeft[i], 390, 675, 615);
    ID(i).Move(kIdLeft[i], 600);
    ID(i).Caption = "玩家" + std::to_string(i);
    State(i).Move(kListLeft[i], 1170, 2300, 4890);
    // The final score lists come from the same template as the reports, so their size and red
    // colour are set over it here.
    rt::ListBox& final = State(i + 4);
    final.Move(kScoreLeft[i], 6210, 2300, 750);
    final.Font.Size = 12;
    final.ForeColor = rt::rgb(255, 0, 0);
  }
  for (rt::Image* t : Tou.all()) t->Visible = true;
  for (rt::Label* l : ID.all()) l->Visible = true;
  for (rt::ListBox* l : State.all()) l->Visible = true;
}

void ScoreForm::Form_Load() {
  Opacity = 200;
  if (c_.MainForm.isLoaded()) CentreOverTable(c_, *this);
}

void ScoreForm::Clear() {
  for (int i = 0; i <= 3; ++i) {
    Tou(i).clearPicture();
    ID(i).Caption.clear();
    State(i).Clear();
    State(i + 4).Clear();
  }
  Hide();
}

void ScoreForm::Form_KeyDown(int key) {
  if (key != rt::vk::F1) return;
  // State 1 is the minimised one; Suanfen checks the table window for it and leaves the scoreboard
  // hidden while it holds.
  setWindowState(1);
  c_.main().setWindowState(1);
  c_.hooks.UnloadChatWindows();
  MinimizeHallWindow(c_);
}

void ScoreForm::Form_MouseDown() {
  // The press has captured the mouse, and the system's move loop needs it released first.
  c_.rt.input.releaseCapture();
  startSystemMove();
}

// All four names are reset first, which also wipes the red of an earlier winner; `winner` must be
// a relative seat from 0 to 3.
void ColourWinnerNames(Client& c, int winner) {
  ScoreForm& score = c.Score();
  for (int i = 0; i < 4; ++i) score.ID(i).ForeColor = rt::rgb(0, 255, 0);
  score.ID(winner).ForeColor = rt::rgb(255, 0, 0);
}
