#include "moves/DiscardRows.h"

#include "state/Client.h"
#include "moves/MoveHelpers.h"
#include "runtime/Vb.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"

namespace {


std::int16_t round16(double v) { return rt::toInt16(v); }

// The right seat's rows run up the table, so each newer tile lies partly under the one below
// it; from the third row on the second row is raised first and the newest row after it.
void OrderRightSeatRow(Client& c, std::int16_t image) {
  TableState& t = c.table;
  // The list holds three rows; a tile beyond them keeps the back place the row rule gave it.
  if (t.Seat3RiverCount >= static_cast<int>(t.Seat3RiverImages.size())) return;
  t.Seat3RiverImages[t.Seat3RiverCount] = image;
  int n = ++t.Seat3RiverCount;
  auto front = [&](int e) { Tile(c, t.Seat3RiverImages[e]).ZOrder(0); };
  if (n <= 8) {
    for (int e = n - 1; e >= 0; --e) front(e);
  } else if (n <= 16) {
    for (int e = n - 1; e >= 8; --e) front(e);
  } else {
    for (int e = 15; e >= 8; --e) front(e);
    for (int e = n - 1; e >= 16; --e) front(e);
  }
}

void AdvanceCursor(Client& c, int s, int w, int h) {
  PlayerRecord& r = c.table.Players[s];
  double x = c.win.ScaleX, y = c.win.ScaleY;
  switch (s) {
    case 0:
      r.RiverX = static_cast<std::int16_t>(r.RiverX + w);
      if ((r.RiverX - r.RiverRowX) / w == 8) {
        r.RiverX = r.RiverRowX;
        r.RiverY = round16(r.RiverY - h + 18 * y);
      }
      break;
    case 1: {
      r.RiverY = round16(r.RiverY + h - 17 * y);
      r.RiverX = static_cast<std::int16_t>(r.RiverX - 5);
      int step = round16(h - 17 * y);
      if ((r.RiverY - r.RiverRowY) / step == 8) {
        r.RiverY = r.RiverRowY;
        r.RiverX = round16(r.RiverX + 40 + w - 5 * x);
      }
      break;
    }
    case 2:
      r.RiverX = static_cast<std::int16_t>(r.RiverX - w);
      if ((r.RiverRowX - r.RiverX) / w == 8) {
        r.RiverX = r.RiverRowX;
        r.RiverY = round16(r.RiverY + h - 14 * y);
      }
      break;
    default: {
      r.RiverY = round16(r.RiverY - h + 17 * y);
      r.RiverX = static_cast<std::int16_t>(r.RiverX - 5);
      int step = round16(h - 17 * y);
      if ((r.RiverRowY - r.RiverY) / step == 8) {
        r.RiverY = r.RiverRowY;
        r.RiverX = round16(r.RiverX - w + 40 + 5 * x);
      }
      break;
    }
  }
}

}  // namespace

void LayInRow(Client& c, int s, std::int16_t image) {
  TableState& t = c.table;
  s &= 3;
  std::int16_t w = ScaledX(c, kLyingTileWidths[s]);
  std::int16_t h = ScaledY(c, kLyingTileHeights[s]);
  t.SideTileWidth[s] = w;
  t.SideTileHeight[s] = h;
  PlayerRecord& r = t.Players[s];
  rt::Image& img = Tile(c, image);
  img.Move(r.RiverX, r.RiverY, w, h);
  img.ZOrder(s == 1 || s == 2 ? 0 : 1);
  if (s == 3) OrderRightSeatRow(c, image);
  c.moves.SavedRiverX = r.RiverX;
  c.moves.SavedRiverY = r.RiverY;
  AdvanceCursor(c, s, w, h);
}

// The restored tiles are face down in their rows, none lies at the table centre: afterwards
// LastDiscardImage is -1, so the next draw lays nothing twice and no claim takes a face-down
// row tile; LastDiscardSeat names the seat whose row took the last tile.
void RestoreDiscardRows(Client& c) {
  TableState& t = c.table;
  SetSideSizes(c, kLyingTileWidths, kLyingTileHeights);
  for (int s = 0; s < 4; ++s) {
    for (int n = 0; n < c.table.RestoreFaceDown[s]; ++n) {
      if (c.table.RestoreTaken > c.table.RestoreMaxTaken) {
        t.LastDiscardImage = -1;
        return;
      }
      auto i = static_cast<std::int16_t>((t.WallFront + c.table.RestoreTaken) % kWallSize);
      ++c.table.RestoreTaken;
      t.LastDiscardImage = i;
      rt::Image& img = Tile(c, i);
      img.Visible = true;
      img.ZOrder(0);
      ShowTile(c, i, static_cast<std::int16_t>(LyingBack(s)));
      LayInRow(c, s, i);
      t.LastDiscardSeat = static_cast<std::uint8_t>(s);
    }
  }
  t.LastDiscardImage = -1;
}
