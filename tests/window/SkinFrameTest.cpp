/*
 * Draws the skinned window frame and checks its geometry, the pictures of its title buttons, and
 * what closing, minimising and dragging do. The tests send mouse events in window pixels, while
 * control positions are in units of 15 to the pixel. Hovering is governed by one shared flag: a
 * title button takes it when it lights up, and the drag area or the bare window gives it back.
 * Until then no other title button can light up.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "window/SkinFrame.h"

namespace {

struct FrameTable : inputtest::Table {
  FrameTable() {
    DrawSkinFrame(c);
    m.setWindowState(0);
  }
  rt::Input& input() { return t.v.rt.input; }
  int closePicture() { return pictureNumber(m.ImgClose(0)); }
  int minPicture() { return pictureNumber(m.ImgMin(0)); }
  // 1 normal, 2 hover, 3 pressed (the holder whose picture the button shows).
  static int pictureNumber(const rt::Image& b) {
    const std::string& n = b.picture().name();
    // Works because the picture names end in a single digit; a button without a picture gives 0.
    return n.empty() ? 0 : n.back() - '0';
  }
  // The mouse at pixels of the window.
  void moveTo(double x, double y) { input().mouseMove(m, x, y); }
};

TEST(SkinFrame, EightPiecesOfTheSkinAndTheTitleBarInPlace) {
  FrameTable tb;
  MainForm& m = tb.m;
  const double W = m.Width, H = m.Height;
  ASSERT_EQ(m.Painted.size(), 8u);
  // Each row is the target left, top, width and height, then the same four in the skin. Corners
  // keep their size and edges stretch: the side pieces fill H - 420, which is the height less 300
  // at the top and 120 at the bottom, from a source 2880 high. The bottom row therefore starts at
  // 300 + 2880 = 3180 in the skin.
  const double expected[8][8] = {
      {0, 0, 120, 300, 0, 0, 120, 300},           {120, 0, W - 240, 300, 120, 0, 120, 300},
      {W - 120, 0, 120, 300, 570, 0, 120, 300},   {0, 300, 120, H - 420, 0, 300, 120, 2880},
      {W - 120, 300, 120, H - 420, 570, 300, 120, 2880}, {0, H - 120, 120, 120, 0, 3180, 120, 120},
      {120, H - 120, W - 240, 120, 120, 3180, 120, 120}, {W - 120, H - 120, 120, 120, 570, 3180, 120, 120},
  };
  for (int i = 0; i < 8; ++i) {
    const rt::Form::PaintedPiece& p = m.Painted[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.picture.name(), "Skin");
    const double got[8] = {p.left, p.top, p.width, p.height, p.srcLeft, p.srcTop, p.srcWidth, p.srcHeight};
    for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(got[k], expected[i][k]) << "piece " << i << " value " << k;
  }
  EXPECT_DOUBLE_EQ(m.ImgIcon.Left, 50);
  EXPECT_DOUBLE_EQ(m.ImgIcon.Width, 240);
  rt::Image &close = m.ImgClose(0), &min = m.ImgMin(0);
  EXPECT_DOUBLE_EQ(close.Width, 300);  // the 20-pixel picture
  // Positions run inwards from the right edge: the close button starts at W - 370 and the minimise
  // button at W - 370 - 330 = W - 700.
  EXPECT_DOUBLE_EQ(close.Left, W - 300 - 70);
  EXPECT_DOUBLE_EQ(close.Top, 25);
  EXPECT_DOUBLE_EQ(min.Left, close.Left - 300 - 30);
  EXPECT_DOUBLE_EQ(min.Top, 25);
  EXPECT_EQ(tb.closePicture(), 1);
  EXPECT_EQ(tb.minPicture(), 1);
  // The drag area begins where the icon ends, 50 + 240 = 290, and reaches up to the minimise
  // button, so it covers neither.
  EXPECT_DOUBLE_EQ(m.LbMove.Left, 290);
  EXPECT_DOUBLE_EQ(m.LbMove.Width, min.Left - 290);
  EXPECT_DOUBLE_EQ(m.LbMove.Height, 350);
  EXPECT_DOUBLE_EQ(m.lcaption.Left, 300);
  EXPECT_DOUBLE_EQ(m.lcaption.Top, 25);
  EXPECT_EQ(m.lcaption.ForeColor, rt::rgb(255, 255, 255));
  EXPECT_FALSE(m.ImgClose(1).Visible);
}

TEST(SkinFrame, PressedHoverAndNormalPicturesOfTheTitleButtons) {
  FrameTable tb;
  MainForm& m = tb.m;
  double x, y, w, h;
  // Gives the button's rectangle in window pixels; the 5 added below puts the mouse just inside
  // it.
  rt::Input::formRect(m.ImgClose(0), x, y, w, h);
  tb.moveTo(x + 5, y + 5);
  EXPECT_EQ(tb.closePicture(), 2);
  EXPECT_EQ(tb.minPicture(), 1);
  tb.input().mouseDown(m, x + 5, y + 5);
  EXPECT_EQ(tb.closePicture(), 3);
  // Released outside the button: no click, the hover picture stays ...
  tb.input().mouseUp(m, x - 200, y + 5);
  EXPECT_EQ(tb.closePicture(), 2);
  EXPECT_FALSE(tb.c.frmExit.isLoaded());
  rt::Input::formRect(m.ImgMin(0), x, y, w, h);
  tb.moveTo(x + 5, y + 5);  // the flag is cleared: no second hover
  EXPECT_EQ(tb.minPicture(), 1);
  // ... until the mouse crosses the drag area.
  rt::Input::formRect(m.LbMove, x, y, w, h);
  tb.moveTo(x + 5, y + 5);
  EXPECT_EQ(tb.closePicture(), 1);
  EXPECT_EQ(tb.c.win.CaptionButtonsNormal, -1);
  EXPECT_EQ(m.LbMove.MousePointer, 1);
  // The bare window resets too.
  rt::Input::formRect(m.ImgMin(0), x, y, w, h);
  tb.moveTo(x + 5, y + 5);
  EXPECT_EQ(tb.minPicture(), 2);
  tb.moveTo(2, 2);
  EXPECT_EQ(tb.minPicture(), 1);
}

TEST(SkinFrame, CloseOpensTheExitDialogMinimiseHidesTheDialogs) {
  FrameTable tb;
  tb.input().click(tb.m.ImgClose(0));
  ASSERT_TRUE(tb.c.frmExit.isLoaded());
  EXPECT_TRUE(tb.c.frmExit().Visible);
  tb.c.Talk().Show();
  tb.input().click(tb.m.ImgMin(0));
  EXPECT_EQ(tb.m.windowState(), 1);
  EXPECT_FALSE(tb.c.Talk().Visible);
  EXPECT_FALSE(tb.c.frmExit().Visible);
  EXPECT_EQ(tb.c.win.BossKeyMode, -1);  // the hide button's boss key
  // Asking isLoaded does not load the form, whereas calling huifu() would, so the check does not
  // disturb what it looks at.
  EXPECT_FALSE(tb.c.huifu.isLoaded());  // hiding loads nothing
}

TEST(SkinFrame, ALeftPressOnTheTitleBarDragsTheWindowAfterHidingTheChatWindows) {
  FrameTable tb;
  tb.c.Talk().Show();
  tb.c.huifu().Show();
  // The point is about 46.7 pixels, or 700 units, from the left and so beyond the drag area's
  // start at 290. Button 2 is the right one, which must neither drag nor hide anything.
  tb.input().mouseDown(tb.m, 400 / 15.0 + 20, 5, 2);
  EXPECT_EQ(tb.m.systemMoveRequests, 0);
  EXPECT_TRUE(tb.c.Talk().Visible);
  tb.input().mouseUp(tb.m, 400 / 15.0 + 20, 5, 2);
  tb.input().mouseDown(tb.m, 400 / 15.0 + 20, 5, 1);
  EXPECT_EQ(tb.m.systemMoveRequests, 1);
  EXPECT_EQ(tb.m.LbMove.MousePointer, 15);
  EXPECT_FALSE(tb.c.Talk().Visible);
  EXPECT_FALSE(tb.c.huifu().Visible);
  // The system takes over the move, so no control may keep the mouse captured afterwards.
  EXPECT_EQ(tb.input().captured(), rt::MouseTarget{});
}

}  // namespace
