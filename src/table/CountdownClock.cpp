/*
 * Writes the seconds, shows both controls, then settles the stacking order: picture raised first,
 * digits over it, visible bubbles last.
 */
#include "table/CountdownClock.h"

#include <string>

#include "state/Client.h"
#include "table/SeatBubbles.h"

void ShowCountdownClock(Client& c, int seconds) {
  MainForm& m = c.main();
  m.Number.Caption = std::to_string(seconds);
  m.Number.ForeColor = rt::rgb(0, 255, 0);
  m.Number.Visible = true;
  m.Time_Img.Visible = true;
  m.Time_Img.ZOrder(0);
  m.Number.ZOrder(0);
  RaiseShownBubbles(c);
}
