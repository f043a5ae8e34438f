/*
 * Lays out the table-closed dialog and sizes its two image buttons on load; the text of Label1 is
 * not set here.
 */
#include "window/frmOtherExit.h"

#include "state/Client.h"

frmOtherExit::frmOtherExit(Client& c) : rt::Form(c.rt.forms, "frmOtherExit", rt::ScaleMode::Pixels) {
  Caption = "退出";
  BorderStyle = 0;
  ShowInTaskbar = false;
  Width = 250 * 15;
  Height = 130 * 15;
  Picture = c.rt.pictures.byName("frmOtherExit");
  Label1.Move(25, 34, 200, 44);
  Label1.WordWrap = true;
  // Stretched pictures fill the 70 by 30 boxes set in Form_Load.
  imgOK.Stretch = imgCancel.Stretch = true;
  imgOK.setPicture(c.rt.pictures.byId(130));
  imgCancel.setPicture(c.rt.pictures.byId(132));
  imgOK.Move(38, 88);
  imgCancel.Move(142, 88);
}

void frmOtherExit::Form_Load() {
  Opacity = 200;
  for (rt::Image* b : {&imgOK, &imgCancel}) {
    b->Width = 70;
    b->Height = 30;
  }
}
