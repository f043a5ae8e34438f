#include "window/frmOtherExit.h"

#include "app/Client.h"

frmOtherExit::frmOtherExit(Client& c) : rt::Form(c.rt.forms, "frmOtherExit") {
  BorderStyle = 0;
  ShowInTaskbar = false;
  Picture = c.rt.pictures.byName("frmOtherExit");
}
