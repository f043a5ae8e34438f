#include "window/frmExit.h"

#include "state/Client.h"
#include "window/LeaveTable.h"
#include "table/HandResets.h"
#include "table/PictureTables.h"
#include "table/SharedHelpers.h"
#include "table/TableClear.h"
#include "window/HallWindow.h"

frmExit::frmExit(Client& c) : rt::Form(c.rt.forms, "frmExit", rt::ScaleMode::Pixels), c_(c) {
  Caption = "退出";
  BorderStyle = 0;
  ShowInTaskbar = false;
  Width = 250 * 15;
  Height = 130 * 15;
  Picture = c.rt.pictures.byName("frmExit");
  Label1.Caption = "您真的要退出吗？";
  Label1.Move(30, 36, 190, 18);
  Label2.Caption = "游戏正在进行，逃跑会扣分！";
  Label2.Move(30, 58, 190, 18);
  Label2.ForeColor = rt::rgb(192, 0, 0);
  pbCloseMe.Move(40, 88);
  pbCancel.Move(145, 88);
  // The handlers pass the client on: the dialog may be gone when they return.
  pbCloseMe.Click = [&c](int) { frmExit_pbCloseMe_Click(c); };
  pbCancel.Click = [&c](int) { frmExit_pbCancel_Click(c); };
}

void frmExit::Form_Load() {
  Opacity = 200;
  for (rt::PictureBox* b : {&pbCloseMe, &pbCancel}) {
    b->Width = 65;
    b->Height = 30;
  }
  LoadGifPicture(c_, PictureId(c_.table.pics.DialogPictureIds[0]), "GIF", pbCloseMe);
  LoadGifPicture(c_, PictureId(c_.table.pics.DialogPictureIds[2]), "GIF", pbCancel);
  Label2.Visible = c_.table.HandInProgress != 0 && c_.win.OnlookerMode == 0;
}

void frmExit_pbCancel_Click(Client& c) { c.frmExit.Unload(); }

void ReturnToHall(Client& c) {
  c.win.FirstHandReady = 0;
  ResetTableToIdle(c);
  ResetPlayers(c);
  ClearTable(c);
  // The return to idle has unloaded the dialogs.
  c.win.HallWindow = FindHallWindow(c);
  if (c.win.HallWindow == 0) c.rt.services.End();
  c.main().setWindowState(1);
  RestoreHallWindow(c);
}

void QuitFromOutside(Client& c) {
  if (MainForm* m = c.MainForm.loaded()) {
    rt::Socket* s = m->Winsock1.get();
    if (s && s->State() == rt::sock::Connected) {
      c.link.LinkWatchOn = false;
      c.link.LinkWatchTicks = 0;
      LeaveTable(c);
    }
    c.MainForm.Unload();
  }
  c.rt.services.End();
}

void frmExit_pbCloseMe_Click(Client& c) {
  if (c.items.PropState > 0) {
    if (c.items.PropObject) c.items.PropObject->UpdataMyProp(false);
    WaitSeconds(c, 0.25f);
  }
  c.table.HandInProgress = 0;
  rt::Socket* s = c.main().Winsock1.get();
  if (s && s->State() == rt::sock::Connected) {
    c.link.LinkWatchOn = false;
    c.link.LinkWatchTicks = 0;
    LeaveTable(c);
  }
  ReturnToHall(c);
}
