#include "support/TestClient.h"

#include "table/PictureTables.h"

TestClient::TestClient(float scale) {
  // Parts are tested on their own; the start-up tests run StartTable themselves.
  c.StartOnLoad = false;
  c.win.ScaleX = c.win.ScaleY = scale;
  if (scale != 1.0f) {
    v.services.screenW = 800;
    v.services.screenH = 600;
  }
  InitPictureTables(c);
}
