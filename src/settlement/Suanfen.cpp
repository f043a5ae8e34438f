#include "settlement/Suanfen.h"

#include <string>

#include "app/Client.h"

void Suanfen(Client& c) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  m.Sysmsg(0).Clear();
  m.Sysmsg(0).AddItem("请点击【继续】按钮继续游戏！");
  c.win.ButtonLatch[2] = 0;
  l.HandInProgress = 0;
  c.win.StartPressed = 0;
  c.win.FirstHandReady = 0;
  l.TurnCountdownOn = 0;
  l.HoldReadyCommand = 0;
  if (c.win.OnlookerMode != 0) return;
  l.ReadyCountdownOn = true;
  l.ReadyCountdownTicks = 0;
  l.CountdownSeconds = c.win.FastAutoMode != 0 ? 3 : 15;
  m.Number.Caption = std::to_string(l.CountdownSeconds);
  m.Number.ForeColor = rt::rgb(0, 255, 0);
  m.Number.Visible = true;
  m.Time_Img.Visible = true;
  m.Time_Img.ZOrder(0);
  m.Number.ZOrder(0);
}
