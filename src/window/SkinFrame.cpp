#include "window/SkinFrame.h"

#include <algorithm>

#include "state/Client.h"
#include "window/HuifuForm.h"
#include "window/TalkForm.h"
#include "window/ButtonBar.h"

namespace {

// Members 1, 2 and 3 of a title-bar button hold its normal, hover and pressed pictures.
constexpr int kNormal = 1, kHover = 2, kPressed = 3;
constexpr int kArrowPointer = 1, kSizeAllPointer = 15;
// The table's picture is 1024 design pixels wide; the caption's text takes some 80 pixels.
constexpr double kTableWidth = 1024, kCaptionRoom = 90;

// The button's picture, on the title band and on the table's top edge alike.
void show(MainForm& m, rt::ControlArray<rt::Image>& button, int holder) {
  rt::Image* h = button.find(holder);
  if (!h) return;
  button(0).setPicture(h->picture());
  (&button == &m.ImgClose ? m.TitleClose : m.TitleMin).setPicture(h->picture());
}

void hoverOnce(Client& c, rt::ControlArray<rt::Image>& button) {
  if (!IsSet(c.win.CaptionButtonsNormal)) return;
  show(c.main(), button, kHover);
  c.win.CaptionButtonsNormal = 0;
}

// Where the table covers the title band (a screen too low for it), the two buttons show on the
// table's top edge at the same places in the window. The icon and the caption would stand on
// the top seats' avatars and the table's rim: they show only where the table's picture leaves
// the top edge bare beside it (the small table in a wider window), right of the picture and
// left of the buttons; elsewhere the window goes without them.
void titleOnTable(Client& c) {
  MainForm& m = c.main();
  bool covered = m.Pic1.Visible && m.Pic1.Top < 300;
  m.TitleMin.Visible = m.TitleClose.Visible = covered;
  m.TitleIcon.Visible = m.TitleCaption.Visible = false;
  if (!covered) return;
  // The band's own icon and caption lie under the table but for the icon's edge on the frame.
  m.ImgIcon.Visible = m.lcaption.Visible = false;
  auto onTable = [&m](rt::Control& on, const rt::Control& band) {
    on.Move((band.Left - m.Pic1.Left) / 15, (band.Top - m.Pic1.Top) / 15, band.Width / 15, band.Height / 15);
    on.ZOrder(0);
  };
  onTable(m.TitleMin, m.ImgMin(0));
  onTable(m.TitleClose, m.ImgClose(0));
  constexpr double kGap = 8, kIcon = 16;  // pixels
  double left = kTableWidth * c.win.ScaleX + kGap, top = (m.lcaption.Top - m.Pic1.Top) / 15;
  double captionLeft = left + kIcon + kGap / 2, room = m.TitleMin.Left - kGap / 2 - captionLeft;
  if (room < kCaptionRoom) return;
  m.TitleIcon.setPicture(m.ImgIcon.picture());
  m.TitleIcon.Move(left, top, kIcon, kIcon);
  m.TitleCaption.Move(captionLeft, top, std::min(room, m.lcaption.Width / 15), m.lcaption.Height / 15);
  m.TitleCaption.Font = m.lcaption.Font;
  m.TitleCaption.ForeColor = m.lcaption.ForeColor;
  m.TitleIcon.Visible = m.TitleCaption.Visible = true;
  m.TitleIcon.ZOrder(0);
  m.TitleCaption.ZOrder(0);
}

}  // namespace

void DrawSkinFrame(Client& c) {
  MainForm& m = c.main();
  double W = m.Width, H = m.Height;
  const rt::Picture& skin = m.Skin.picture();
  // Target left, top, width, height; source left, top, width, height (twips).
  const double pieces[8][8] = {
      {0, 0, 120, 300, 0, 0, 120, 300},
      {120, 0, W - 240, 300, 120, 0, 120, 300},
      {W - 120, 0, 120, 300, 570, 0, 120, 300},
      {0, 300, 120, H - 420, 0, 300, 120, 2880},
      {W - 120, 300, 120, H - 420, 570, 300, 120, 2880},
      {0, H - 120, 120, 120, 0, 3180, 120, 120},
      {120, H - 120, W - 240, 120, 120, 3180, 120, 120},
      {W - 120, H - 120, 120, 120, 570, 3180, 120, 120},
  };
  std::vector<rt::Form::PaintedPiece> painted;
  for (const auto& p : pieces) painted.push_back({skin, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
  m.Painted = std::move(painted);

  if (!m.ImgIcon.picture().empty()) {
    m.ImgIcon.Stretch = true;
    m.ImgIcon.Move(50, 50, 240, 240);
  }
  rt::Image& close = m.ImgClose(0);
  close.Left = m.Width - close.Width - 70;
  close.Top = 25;
  show(m, m.ImgClose, kNormal);
  close.ZOrder(0);
  rt::Image& min = m.ImgMin(0);
  min.Left = close.Left - min.Width - 30;
  min.Top = 25;
  show(m, m.ImgMin, kNormal);
  min.ZOrder(0);
  m.LbMove.Move(290, 0, min.Left - 290, close.Height + 50);
  m.lcaption.Move(300, 25);
  m.lcaption.ForeColor = rt::rgb(255, 255, 255);
  titleOnTable(c);
}

void ImgClose_MouseDown(Client& c, int index) {
  if (index == 0) show(c.main(), c.main().ImgClose, kPressed);
}
void ImgClose_MouseUp(Client& c, int index) {
  if (index == 0) show(c.main(), c.main().ImgClose, kHover);
}
void ImgClose_MouseMove(Client& c, int index) {
  if (index == 0) hoverOnce(c, c.main().ImgClose);
}
void ImgClose_Click(Client& c, int index) {
  if (index == 0) AnNiu_Click(c, 8);
}

void ImgMin_MouseDown(Client& c, int index) {
  if (index == 0) show(c.main(), c.main().ImgMin, kPressed);
}
void ImgMin_MouseUp(Client& c, int index) {
  if (index == 0) show(c.main(), c.main().ImgMin, kHover);
}
void ImgMin_MouseMove(Client& c, int index) {
  if (index == 0) hoverOnce(c, c.main().ImgMin);
}
void ImgMin_Click(Client& c, int index) {
  if (index != 0) return;
  MinimiseTableAndDialogs(c);
  AnNiu_Click(c, 4);
}

void LbMove_MouseDown(Client& c, int button) {
  if (button != 1) return;
  MainForm& m = c.main();
  c.Talk.hideIfLoaded();
  c.huifu.hideIfLoaded();
  m.LbMove.MousePointer = kSizeAllPointer;
  c.rt.input.releaseCapture();
  m.startSystemMove();
}

void ResetCaptionButtons(Client& c) {
  if (IsSet(c.win.CaptionButtonsNormal)) return;
  c.win.CaptionButtonsNormal = -1;
  MainForm& m = c.main();
  show(m, m.ImgClose, kNormal);
  show(m, m.ImgMin, kNormal);
}

void LbMove_MouseMove(Client& c) {
  c.main().LbMove.MousePointer = kArrowPointer;
  ResetCaptionButtons(c);
}

void MainForm_MouseMove(Client& c) { ResetCaptionButtons(c); }
