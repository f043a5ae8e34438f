#include "table/WallBuild.h"

#include "state/Client.h"
#include "table/PictureTables.h"
#include "table/SharedHelpers.h"
#include "table/TileModel.h"
#include "wire/HallMessages.h"
#include "sound/Sound.h"

std::int16_t WallPlace(int v) { return static_cast<std::int16_t>(((v % kWallSize) + kWallSize) % kWallSize); }

std::int16_t NextFrontPlace(std::int16_t front) { return static_cast<std::int16_t>((front + 1) % kWallSize); }

std::int16_t NextBackPlace(std::int16_t back) {
  int step = back % 2 == 0 ? 1 : 133;
  return static_cast<std::int16_t>((back + step) % kWallSize);
}

void BuildWall(Client& c) {
  MainForm& m = c.main();
  if (IsSet(c.win.SoundOn)) PlaySound(c, c.win.SoundPaths[4], 0);
  // Only the first stack of each side loads its back; the others copy it, so the growing wall
  // costs no resource access.
  for (int side = 0; side < 4; ++side) {
    auto back = static_cast<std::int16_t>(LyingBack(side));
    ShowTile(c, static_cast<std::int16_t>(34 * side), back);
    ShowTile(c, static_cast<std::int16_t>(34 * side + 1), back);
  }
  for (int s = 1; s <= 16; ++s) {
    for (int side = 0; side < 4; ++side)
      for (int layer = 0; layer <= 1; ++layer) {
        rt::Image& img = m.MJ_Image(34 * side + 2 * s + layer);
        img.setPicture(m.MJ_Image(34 * side + layer).picture());
        img.Visible = true;
      }
    WaitSeconds(c, 0.01f);
  }
  c.table.KongTable = {};
  // The hall hears of the new hand, once per build, after the last stack is up.
  c.win.HallWindow = c.rt.hall.findWindow(c.win.HallTitle);
  if (c.win.HallWindow != 0) c.rt.hall.post(c.win.HallWindow, TableMsgHandStart);
  c.table.SingleDraws = 0;
  c.table.KongCount = 0;
  c.table.BackReachedIndicator = 0;
}
