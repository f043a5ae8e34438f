#include "support/TestClient.h"

#include "table/PictureTables.h"

TestClient::TestClient(float scale) {
  c.win.ScaleX = c.win.ScaleY = scale;
  if (scale != 1.0f) {
    v.services.screenW = 800;
    v.services.screenH = 600;
  }
  InitPictureTables(c);
}
