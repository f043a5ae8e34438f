/*
 * Lays out the exit dialog in its constructor and fills in the button pictures and the warning
 * when it loads.
 */
#include "window/frmExit.h"

#include "state/Client.h"
#include "table/PictureTables.h"

frmExit::frmExit(Client& c) : rt::Form(c.rt.forms, "frmExit", rt::ScaleMode::Pixels), c_(c) {
  Caption = "退出";
  BorderStyle = 0;
  ShowInTaskbar = false;
  // The form's own size is in fifteenths of a pixel, while the controls inside are placed in
  // pixels.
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
}

void frmExit::Form_Load() {
  Opacity = 200;
  for (rt::PictureBox* b : {&pbCloseMe, &pbCancel}) {
    b->Width = 65;
    b->Height = 30;
  }
  LoadGifPicture(c_, PictureId(c_.table.pics.DialogPictureIds[0]), "GIF", pbCloseMe);
  LoadGifPicture(c_, PictureId(c_.table.pics.DialogPictureIds[2]), "GIF", pbCancel);
  // An onlooker gets no warning even while a hand runs.
  Label2.Visible = IsSet(c_.table.HandInProgress) && !IsSet(c_.win.OnlookerMode);
}
