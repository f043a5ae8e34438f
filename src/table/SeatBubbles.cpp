/*
 * Works out where a seat's claim bubble belongs and moves the shared word picture onto it. The two
 * place functions only return coordinates; PlaceBubbleAt applies them, and RaiseShownBubbles
 * settles the stacking.
 */
#include "table/SeatBubbles.h"

#include <algorithm>

#include "state/Client.h"

namespace {

constexpr double kTableWidth = 1024, kRightEdgeGap = 8;  // design pixels

}  // namespace

TablePlace SeatBubblePlace(Client& c, int p) {
  MainForm& m = c.main();
  double x = c.win.ScaleX, y = c.win.ScaleY;
  if (p == 1) return {8 * x, 280 * y};
  // The second term wins once the bubble is wider than 1016 - 936 = 80 design pixels: at scale 1 a
  // bubble 90 wide starts at 926.
  if (p == 3) return {std::min(936 * x, (kTableWidth - kRightEdgeGap) * x - m.Speak(2).Width), 280 * y};
  const rt::Image& tou = m.Tou(2);
  return {tou.Left + 0.8 * tou.Width, tou.Top + 0.8 * tou.Height};
}

TablePlace PlayerViewBubblePlace(Client& c, int p) {
  TablePlace at = SeatBubblePlace(c, p);
  if (p == 2) at = {at.left - 60 * c.win.ScaleY, at.top + 65 * c.win.ScaleY};
  return at;
}

void PlaceBubbleAt(Client& c, rt::Image& bubble, TablePlace at) {
  rt::Image& words = c.main().Words;
  bubble.Move(at.left, at.top);
  words.Move(bubble.Left + (bubble.Width - words.Width) / 2, bubble.Top + (bubble.Height - words.Height) / 2);
}

void RaiseShownBubbles(Client& c) {
  MainForm& m = c.main();
  for (rt::Image* bubble : m.Speak.all())
    if (bubble->Visible) bubble->ZOrder(0);
  // Raised last, or a bubble would cover its own word.
  if (m.Words.Visible) m.Words.ZOrder(0);
}
