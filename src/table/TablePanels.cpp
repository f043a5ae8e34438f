#include "state/Client.h"
#include "table/PictureTables.h"
#include "table/TableLayout.h"
#include "table/WebPanels.h"

namespace {

bool smallScreen(const Client& c) { return c.win.ScaleX < 1; }

// The countdown clock below the dealer marker, as that marker stands now.
void layoutCountdown(Client& c, double sx, double sy) {
  MainForm& m = c.main();
  m.Time_Img.Move(m.Host.Left - 10 * sx, m.Host.Top + m.Host.Height + 10 * sy, 81 * sx, 38 * sy);
  m.Number.Move(m.Time_Img.Left + 48 * sx, m.Time_Img.Top + 5 * sy, 24 * sx, 24 * sy);
  if (!smallScreen(c)) return;
  m.Time_Img.Left = m.ZhiNan.Left;
  m.Number.Font.Size = 12;
  m.Number.Left = m.Time_Img.Left + 48 * sx + 2;
}

// Chow, pong, kong, win, pass in a row; 上台 and 独暴 on the chow button's place.
void layoutClaimButtons(Client& c, double sx, double sy) {
  MainForm& m = c.main();
  m.Operation(0).Move(358 * sx, 461 * sy);
  for (int i = 1; i <= 6; ++i) m.Operation.Load(i);
  for (int i = 0; i <= 4; ++i) {
    rt::Image& b = m.Operation(i);
    b.Width = 50 * sx;
    b.Height = 71 * sy;
    LoadGifPicture(c, PictureId(c.table.pics.ClaimPictureIds[3 * i]), "GIF", b);
    if (i >= 1) {
      b.Top = m.Operation(0).Top;
      b.Left = m.Operation(i - 1).Left + m.Operation(0).Width;
    }
    b.Enabled = false;
    b.Visible = false;
  }
  for (int i : {5, 6}) {
    rt::Image& b = m.Operation(i);
    b.Width = 50 * sx;
    b.Height = 71 * sy;
    LoadGifPicture(c, i == 5 ? 504 : 505, "GIF", b);
    b.Move(m.Operation(0).Left, m.Operation(0).Top);
    b.Enabled = false;
    b.Visible = false;
  }
}

// The pool of tile images lies above everything placed before it, MJ_Image(0) on top.
void createTileImages(Client& c) {
  MainForm& m = c.main();
  for (int i = 1; i < kWallSize; ++i) {
    m.MJ_Image.Load(i);
    m.MJ_Image(i).ZOrder(0);
  }
  m.MJ_Image(0).ZOrder(0);
}

// The dice store: faces one to six, then ten tumbling frames; never shown.
void createDiceStore(Client& c) {
  MainForm& m = c.main();
  for (int i = 1; i <= 15; ++i) {
    m.SZ_Image.Load(i);
    LoadGifPicture(c, PictureId(c.table.pics.DicePictureIds[i]), "GIF", m.SZ_Image(i));
  }
  LoadGifPicture(c, PictureId(c.table.pics.DicePictureIds[0]), "GIF", m.SZ_Image(0));
}

void layoutMessageLines(Client& c, double sx, double sy) {
  MainForm& m = c.main();
  rt::ListBox& first = m.Sysmsg(0);
  rt::ListBox& second = m.Sysmsg(1);
  // Each line two pixels taller than its 13 design pixels (four on the small screen), so a line
  // of text with its descenders fits the window system's list row; both still end above Chat.
  first.Height = smallScreen(c) ? 13 * sy + 4 : 13 * sy + 2;
  first.Top = smallScreen(c) ? 696 * sy - 2 : 696 * sy;
  second.Height = first.Height;
  second.Top = first.Top + first.Height;
  first.Width = 281 * sx;
  first.Left = 312 * sx;
  second.Width = first.Width;
  second.Left = first.Left;
  first.Visible = second.Visible = true;
  m.Lbchat.Move(594 * sx, 694 * sy, 25 * sx, 33 * sy);
}

void layoutChatLine(Client& c, double sx, double sy) {
  MainForm& m = c.main();
  m.Chat.Move(312 * sx, 732 * sy, 250 * sx, 33 * sy);
  m.Chat.Visible = true;
  m.Bird.Move(936 * sx, 680 * sy, 82 * sx, 80 * sy);
  m.Bird.Stretch = true;
  m.Bird.Visible = true;
  m.Bird.ZOrder(0);
  PlaceAdvertPanel(c, sx, sy);
}

// Markers of the table options: dice doubling, wealth multiplier, small dice, captions.
void layoutOptionMarkers(Client& c, double sx, double sy) {
  MainForm& m = c.main();
  double valueLeft = smallScreen(c) ? 56 * sx + 8 : 56 * sx;
  auto marker = [](rt::Control& ctl, double left, double top) {
    ctl.Move(left, top);
    ctl.Visible = false;
    ctl.ZOrder(0);
  };
  marker(m.imgBeishu, 4 * sx, 585 * sy);
  marker(m.lblDifen, valueLeft, 586 * sy);
  marker(m.Imgwealth, 4 * sx, 617 * sy);
  marker(m.lbwealth, valueLeft, 617 * sy);
  m.lbwealth.Font.Size = 18;
  double diceTop = smallScreen(c) ? 553 * sy : 559 * sy;
  marker(m.imgsezi(0), 18 * sx, diceTop);
  marker(m.imgsezi(1), smallScreen(c) ? 48 * sx + 3 : 48 * sx, diceTop);
  m.lblDifen.Font.Size = 18;
  double captionLeft = smallScreen(c) ? 424 * sx - 10 : 424 * sx;
  constexpr int kCaptionTop[3] = {280, 312, 344};
  for (int i = 0; i <= 2; ++i) {
    m.lbfont(i).Visible = false;
    m.lbfont(i).Move(captionLeft, kCaptionTop[i] * sy);
  }
}

}  // namespace

void LayoutTablePanels(Client& c) {
  double sx = c.win.ScaleX, sy = c.win.ScaleY;
  c.main().ZhiNan.Visible = false;
  layoutCountdown(c, sx, sy);
  layoutClaimButtons(c, sx, sy);
  createTileImages(c);
  createDiceStore(c);
  layoutMessageLines(c, sx, sy);
  layoutChatLine(c, sx, sy);
  layoutOptionMarkers(c, sx, sy);
  c.table.SeatWealth = {};
}
