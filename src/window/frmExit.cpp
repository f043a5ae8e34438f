#include "window/frmExit.h"

#include "app/Client.h"

frmExit::frmExit(Client& c) : rt::Form(c.rt.forms, "frmExit") {
  BorderStyle = 0;
  ShowInTaskbar = false;
  Picture = c.rt.pictures.byName("frmExit");
  Label2.Caption = "游戏正在进行，逃跑会扣分！";
}
