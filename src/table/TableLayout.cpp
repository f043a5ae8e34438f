#include "table/TableLayout.h"

#include "state/Client.h"
#include "table/PictureTables.h"

namespace {

// Design pixels of the 1024 x 768 table times the scale; control positions keep fractions.
struct Scaled {
  double sx, sy;
  explicit Scaled(const Client& c) : sx(c.win.ScaleX), sy(c.win.ScaleY) {}
  double x(double v) const { return v * sx; }
  double y(double v) const { return v * sy; }
};

void place(rt::Control& ctl, const Scaled& s, double left, double top, double width, double height) {
  ctl.Move(s.x(left), s.y(top), s.x(width), s.y(height));
}

// The indicator and the wild tile side by side inside the panel picture, 64 below its top.
void layoutWildTilePanel(Client& c, const Scaled& s) {
  MainForm& m = c.main();
  place(m.imgShowHuangGang, s, 892, 229, 125, 37);
  m.imgShowHuangGang.Stretch = true;
  m.imgShowHuangGang.Visible = false;
  place(m.Hexel, s, 892, 92, 125, 137);
  m.Hexel.Stretch = true;  // at the small scale its slots shrink with the tiles they hold
  m.HXP_Image.Move(m.Hexel.Left + s.x(24), m.Hexel.Top + s.y(64), s.x(41), s.y(53));
  m.HXP_Image.ZOrder(0);
  m.HXP_Image.Visible = false;
  m.HX_Image.Move(m.HXP_Image.Left + s.x(41), m.Hexel.Top + s.y(64), s.x(41), s.y(53));
  m.HX_Image.ZOrder(0);
  m.HX_Image.Visible = false;
}

void layoutAvatars(Client& c, const Scaled& s) {
  MainForm& m = c.main();
  for (int i = 1; i <= 3; ++i) {
    m.Tou.Load(i);
    m.Tou(i).Width = s.x(70);
    m.Tou(i).Height = s.y(62);
    m.Tou(i).Visible = true;
  }
  place(m.Tou(0), s, 10, 668, 85, 90);
  place(m.Tou(1), s, 7, 15, 70, 62);
  place(m.Tou(2), s, 350, 15, 70, 62);
  place(m.Tou(3), s, 693, 15, 70, 62);
}

// Nine buttons: the send button apart, then two rows of four at a pitch of 70. The continue
// picture pair (entries 6, 7) is skipped here; the start button takes it later.
void layoutButtonBar(Client& c, const Scaled& s) {
  MainForm& m = c.main();
  for (int i = 1; i <= 8; ++i) {
    m.AnNiu.Load(i);
    m.AnNiu(i).Visible = true;
    m.AnNiu(i).ZOrder(0);
  }
  for (int i = 0; i <= 8; ++i) {
    c.win.ButtonLatch[i] = 0;
    c.win.ButtonHover[i] = 0;
    rt::Image& b = m.AnNiu(i);
    b.Width = s.x(i == 0 ? 50 : 60);
    b.Height = s.y(30);
    int entry = i <= 2 ? 2 * i : 2 * i + 2;
    LoadGifPicture(c, PictureId(c.table.pics.ButtonPictureIds[entry]), "GIF", b);
  }
  c.win.ButtonLatch[2] = -1;  // the start button waits until the table releases it
  m.AnNiu(0).Move(s.x(573), s.y(730));
  m.AnNiu(1).Move(s.x(648), s.y(699));
  auto nextTo = [&](int i) { m.AnNiu(i).Move(m.AnNiu(i - 1).Left + s.x(70), m.AnNiu(i - 1).Top); };
  for (int i = 2; i <= 4; ++i) nextTo(i);
  m.AnNiu(5).Move(m.AnNiu(1).Left, m.AnNiu(1).Top + s.y(32));
  for (int i = 6; i <= 8; ++i) nextTo(i);
}

void createPlayerLabels(Client& c) {
  MainForm& m = c.main();
  for (int i = 1; i <= 3; ++i) {
    m.Nid.Load(i);
    m.Cash.Load(i);
    m.Level.Load(i);
    m.Nid(i).Visible = m.Cash(i).Visible = m.Level(i).Visible = true;
    if (c.win.ScaleX < 1) {
      m.Cash(i).Font.Size = 8;
      m.Level(i).Font.Size = 8;
      m.Level(0).Font.Size = 8;
    }
  }
}

void layoutReadyMarks(Client& c, const Scaled& s) {
  MainForm& m = c.main();
  for (int i = 1; i <= 3; ++i) {
    m.OK.Load(i);
    m.OK(i).Visible = false;
  }
  m.OK(0).Move(s.x(460), s.y(630));
  m.OK(1).Move(s.x(60), s.y(280));
  m.OK(2).Move(s.x(460), s.y(88));
  m.OK(3).Move(s.x(900), s.y(280));
}

// Speak(s + 2) is the dealer-challenge bubble of relative seat s; the top one hangs below the
// opposite seat's avatar.
void layoutChallengeBubbles(Client& c, const Scaled& s) {
  MainForm& m = c.main();
  for (int i = 3; i <= 5; ++i) {
    m.Speak.Load(i);
    m.Speak(i).Width = s.x(81);
    m.Speak(i).Height = s.y(81);
    m.Speak(i).Stretch = true;
    m.Speak(i).Visible = false;
    m.Words.Visible = false;
  }
  const rt::Image& top = m.Tou(2);
  m.Speak(3).Move(s.x(8), s.y(280));
  m.Speak(4).Move(top.Left + 0.8 * top.Width - s.x(60), top.Top + 0.8 * top.Height + s.y(65));
  m.Speak(5).Move(s.x(936), s.y(280));
}

void layoutChallengeButtons(Client& c, const Scaled& s) {
  MainForm& m = c.main();
  auto button = [&](rt::Image& b) {
    b.Width = s.x(66);
    b.Height = s.y(38);
    b.Top = s.y(461);
    b.Stretch = true;
    b.Visible = false;
  };
  for (int i = 0; i <= 2; ++i) {
    button(m.operZ(i));
    m.operZ(i).Enabled = false;
  }
  button(m.imgHuangGang);
  button(m.imgBuHuangGang);
  m.operZ(0).Left = m.operZ(1).Left = s.x(430);
  double beside = m.operZ(0).Left + m.operZ(0).Width + s.x(5);
  m.operZ(2).Left = beside;
  m.imgHuangGang.Left = s.x(430);
  m.imgBuHuangGang.Left = beside;
}

void layoutBank(Client& c, const Scaled& s) {
  MainForm& m = c.main();
  if (c.win.ScaleX < 1) {
    m.Bank.Width *= s.sx;
    m.Bank.Height *= s.sy;
  }
  m.Bank.Move(s.x(699), s.y(658));
  m.Bank.Visible = true;
  m.Bank.ZOrder(0);
}

}  // namespace

void LayoutTable(Client& c) {
  Scaled s(c);
  MainForm& m = c.main();
  layoutWildTilePanel(c, s);
  layoutAvatars(c, s);
  layoutButtonBar(c, s);
  createPlayerLabels(c);
  c.table.ProfilesPending = 0;
  LayoutPlayerLabels(c);
  layoutReadyMarks(c, s);
  layoutChallengeBubbles(c, s);
  layoutChallengeButtons(c, s);
  c.settle.ScoreBoardFill = 0;
  for (int i = 1; i <= 7; ++i) {
    m.img_ShangTai.Load(i);
    m.img_ShangTai(i).Visible = false;
  }
  c.settle.LeaveAfterRound = 0;
  c.settle.AfterRoundMode = 0;
  layoutBank(c, s);
}

void LayoutPlayerLabels(Client& c) {
  Scaled s(c);
  MainForm& m = c.main();
  // Left of the three labels and the tops of name, coins and level, by relative seat.
  constexpr int kLeft[4] = {181, 165, 509, 852};
  constexpr int kNidTop[4] = {700, 15, 15, 15};
  constexpr int kCashTop[4] = {724, 40, 40, 40};
  constexpr int kLevelTop[4] = {744, 64, 64, 64};
  for (int p = 0; p < 4; ++p) {
    m.Nid(p).Move(s.x(kLeft[p]), s.y(kNidTop[p]));
    m.Cash(p).Move(s.x(kLeft[p]), s.y(kCashTop[p]));
    m.Level(p).Move(s.x(kLeft[p]), s.y(kLevelTop[p]));
  }
  m.Location.Move(s.x(760), s.y(668));
  place(m.imgword1, s, 640, 659, 57, 13);
  place(m.imgword2, s, 640, 675, 57, 13);
  place(m.imgLocation, s, 632, 654, 394, 39);
  m.imgLocation.Stretch = true;
}
