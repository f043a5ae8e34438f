#include "table/CountdownClock.h"

#include <string>

#include "state/Client.h"

void ShowCountdownClock(Client& c, int seconds, ClockInFront front) {
  MainForm& m = c.main();
  m.Number.Caption = std::to_string(seconds);
  m.Number.ForeColor = rt::rgb(0, 255, 0);
  m.Number.Visible = true;
  m.Time_Img.Visible = true;
  if (front == ClockInFront::Seconds) {
    m.Time_Img.ZOrder(0);
    m.Number.ZOrder(0);
  } else {
    m.Number.ZOrder(0);
    m.Time_Img.ZOrder(0);
  }
}
