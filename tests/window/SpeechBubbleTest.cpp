/*
 * Checks the speech bubbles, one small shaped window for each of the four seats, from making and
 * placing them to fading and unloading. PrepareSpeakBox finds or makes the seat's window and parks
 * it off the screen; showMe then moves it into place, sets the text and starts the timer that
 * drives the opacity. When the fade ends the window is parked again and kept for the next message.
 * Minimising the table hides the bubbles, and returning to idle unloads them.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "window/HallWindow.h"
#include "window/SpeechBubble.h"

namespace {

struct BubbleTable : inputtest::Table {
  explicit BubbleTable(float scale = 1.0f) : inputtest::Table(scale) {
    // Offsets other than 0, so that a bubble placed without adding the table window's position
    // would be caught.
    m.Left = 600;
    m.Top = 300;
  }
  int bubbles() {
    int n = 0;
    // Each comparison adds 1 or 0, so the result is the number of loaded bubble windows.
    for (rt::Form* f : c.rt.forms.all()) n += f->Caption == "speakbox";
    return n;
  }
  // One tick of the bubble's 1 ms timer, as the loop delivers it.
  void tick() { loop().runFor(15625); }
  rt::VirtualLoop& loop() { return t.loop(); }
};

TEST(SpeechBubbles, TheFirstMessageOfASeatMakesItsShapedWindowParkedOffTheScreen) {
  struct Case {
    int seat;
    double left, top;  // parked; `off` marks the coordinate that is off the screen
    double labelLeft, labelTop;
  };
  // Only a marker in the case table; the real parked coordinate is minus the window's own width or
  // height.
  const double off = -1;
  // 0.78125 is exactly 25/32, so scaled positions suit an exact comparison: seat 1 parks at a top
  // of 300 + 3000 * 0.78125 = 2643.75. The size of the window does not scale, but the label's
  // position does.
  for (float scale : {1.0f, 0.78125f}) {
    for (const Case& k : {Case{0, off, 8550, 260, 180}, Case{1, off, 3000, 570, 350}, Case{2, 6150, off, 450, 620},
                          Case{3, 11400, off, 270, 470}}) {
      BubbleTable tb(scale);
      SpeakBubbleForm& b = PrepareSpeakBox(tb.c, k.seat);
      EXPECT_EQ(b.Caption, "speakbox");
      EXPECT_EQ(b.Tag, std::to_string(k.seat) + "speak");
      EXPECT_EQ(b.Picture.name(), "imgSpeakBox" + std::to_string(k.seat));
      EXPECT_DOUBLE_EQ(b.Width, 160 * 15);
      EXPECT_DOUBLE_EQ(b.Height, 110 * 15);
      EXPECT_TRUE(b.ShapeByKeyColour);
      EXPECT_TRUE(b.TopMost);
      EXPECT_TRUE(b.Visible);
      EXPECT_FALSE(b.ShowInTaskbar);
      EXPECT_EQ(b.labPhrase.Caption, "  ");
      EXPECT_DOUBLE_EQ(b.Left, k.left == off ? -b.Width : 600 + k.left * scale) << k.seat;
      EXPECT_DOUBLE_EQ(b.Top, k.top == off ? -b.Height : 300 + k.top * scale) << k.seat;
      EXPECT_DOUBLE_EQ(b.labPhrase.Left, k.labelLeft * scale);
      EXPECT_DOUBLE_EQ(b.labPhrase.Top, k.labelTop * scale);
      // The text has a box of its own, inside the window.
      EXPECT_GT(b.labPhrase.Width * b.labPhrase.Height, 0);
      EXPECT_LE(b.labPhrase.Left + b.labPhrase.Width, b.Width);
      EXPECT_LE(b.labPhrase.Top + b.labPhrase.Height, b.Height);
      EXPECT_TRUE(b.picSplash.Picture.empty());
    }
  }
}

TEST(SpeechBubbles, ASecondMessageReusesTheSeatsWindowAndRestartsTheFade) {
  BubbleTable tb;
  SpeakBubbleForm& first = PrepareSpeakBox(tb.c, 1);
  first.showMe(1, "你好", 210, 8, 4, 2000);
  for (int i = 0; i < 40; ++i) tb.tick();
  // The level keeps counting 8 per tick after the opacity has stopped rising, 40 * 8 = 320, and so
  // also measures the hold.
  EXPECT_EQ(first.level, 320);
  SpeakBubbleForm& again = PrepareSpeakBox(tb.c, 1);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(tb.bubbles(), 1);
  PrepareSpeakBox(tb.c, 3);
  EXPECT_EQ(tb.bubbles(), 2);
  again.showMe(1, "再见", 210, 8, 4, 2000);
  // Without going back to 0 the new text would appear in the middle of the old fade.
  EXPECT_EQ(again.level, 0);
  EXPECT_EQ(again.labPhrase.Caption, "再见");
  tb.tick();
  EXPECT_EQ(again.level, 8);
  EXPECT_EQ(again.Opacity, 8);
}

TEST(SpeechBubbles, TheFadeRisesHoldsFallsAndParksTheWindow) {
  for (float scale : {1.0f, 0.78125f}) {
    BubbleTable tb(scale);
    SpeakBubbleForm& b = PrepareSpeakBox(tb.c, 2);
    b.showMe(2, "快点吧", 210, 8, 4, 2000);
    EXPECT_DOUBLE_EQ(b.Left, 600 + 6150 * scale);
    EXPECT_DOUBLE_EQ(b.Top, 300 + 1050 * scale);
    std::vector<int> alphas;
    int ticks = 0;
    // The limit ends the loop if the timer never switches itself off.
    while (b.tmrFadeIn.enabled() && ticks < 1000) {
      tb.tick();
      ++ticks;
      alphas.push_back(b.Opacity);
    }
    // The rise takes 26 ticks, as 26 * 8 = 208 is the last value not above 210. The hold takes
    // 2000 / 8 = 250. The fall goes down by 4 from 210, through 206 to 2 in 52 ticks, and the 53rd
    // reaches -2 and ends it.
    ASSERT_EQ(ticks, 26 + 250 + 53);
    EXPECT_EQ(alphas[0], 8);
    EXPECT_EQ(alphas[25], 208);
    EXPECT_EQ(alphas[26 + 249], 208);  // the hold
    EXPECT_EQ(alphas[276], 206);
    EXPECT_EQ(alphas[276 + 51], 2);
    EXPECT_EQ(alphas.back(), 2);  // the last step's alpha is below 0 and ignored
    EXPECT_EQ(b.labPhrase.Caption, "");
    // Parked at twice its width, further out than the single width used when the window is made.
    EXPECT_DOUBLE_EQ(b.Left, -2 * b.Width);
  }
}

TEST(SpeechBubbles, AnotherSeatValueLeavesTheWindowWhereItIs) {
  BubbleTable tb;
  SpeakBubbleForm& b = PrepareSpeakBox(tb.c, 0);
  double left = b.Left, top = b.Top;
  // showMe accepts a seat it has no place for and still runs the fade, while PrepareSpeakBox
  // throws for seat 4.
  b.showMe(7, "x", 210, 8, 4, 2000);
  EXPECT_DOUBLE_EQ(b.Left, left);
  EXPECT_DOUBLE_EQ(b.Top, top);
  EXPECT_TRUE(b.tmrFadeIn.enabled());
  EXPECT_THROW(PrepareSpeakBox(tb.c, 4), rt::RuntimeFault);
}

TEST(SpeechBubbles, AlphaOutsideTheByteIsIgnored) {
  BubbleTable tb;
  SpeakBubbleForm& b = PrepareSpeakBox(tb.c, 0);
  SetWindowAlpha(b, 120);
  // -2 is the value the last step of a fade produces, so ignoring it is part of normal running.
  for (int bad : {-1, 256, -2}) SetWindowAlpha(b, bad);
  EXPECT_EQ(b.Opacity, 120);
  SetWindowAlpha(b, 0);
  EXPECT_EQ(b.Opacity, 0);
  SetTopMost(b, 0);
  EXPECT_FALSE(b.TopMost);
  SetTopMost(b, -1);
  EXPECT_TRUE(b.TopMost);
}

TEST(SpeechBubbles, MinimisingHidesThemRestoringStopsThemTransparentOnTheTopmostBand) {
  BubbleTable tb;
  tb.c.table.HandNumber = 1;
  tb.m.setWindowState(0);
  SpeakBubbleForm& b = PrepareSpeakBox(tb.c, 3);
  b.showMe(3, "x", 210, 8, 4, 2000);
  tb.tick();
  tb.m.setWindowState(1);
  EXPECT_FALSE(b.Visible);
  // Shown again and taken off the topmost band, so that the checks below can only pass if
  // restoring itself hides the bubble and puts it back on top.
  b.Show();
  SetTopMost(b, 0);
  tb.m.setWindowState(0);
  EXPECT_FALSE(b.Visible);
  EXPECT_FALSE(b.tmrFadeIn.enabled());
  EXPECT_EQ(b.Opacity, 0);
  EXPECT_TRUE(b.TopMost);
}

TEST(SpeechBubbles, TheReturnToIdleUnloadsThemAndTheNextMessageMakesThemAnew) {
  BubbleTable tb;
  for (int s = 0; s <= 3; ++s) PrepareSpeakBox(tb.c, s).showMe(s, "x", 210, 8, 4, 2000);
  EXPECT_EQ(tb.bubbles(), 4);
  ResetTableToIdle(tb.c);
  EXPECT_EQ(tb.bubbles(), 0);
  // The lookup gives null for a seat without a bubble and does not make one.
  EXPECT_EQ(FindSpeakBox(tb.c, 2), nullptr);
  tb.loop().runForMs(500);  // no timer of an unloaded bubble runs
  SpeakBubbleForm& b = PrepareSpeakBox(tb.c, 2);
  EXPECT_EQ(FindSpeakBox(tb.c, 2), &b);
  EXPECT_EQ(tb.bubbles(), 1);
}

}  // namespace
