#include "table/WallIndicator.h"

#include "state/Client.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"
#include "table/WallBuild.h"

namespace {

rt::Image& tile(Client& c, int p) { return c.main().MJ_Image(WallPlace(p)); }

// The face-up lying picture of the indicator tile in the view of a wall side (an empty
// indicator counts as code 0, as the variant does in arithmetic).
std::int16_t indicatorPicture(const Client& c, int side) {
  int code = c.table.IndicatorTile.value_or(0);
  int suit = (code / 16) % 16, rank = code % 16;
  return static_cast<std::int16_t>(36 * side + 9 * FlagToIndex(static_cast<std::uint8_t>(suit)) + rank - 1);
}

void moveByTwoStacks(Client& c, int side, int p) {
  rt::Image& img = tile(c, p);
  double sx = c.win.ScaleX, sy = c.win.ScaleY;
  switch (side) {
    case 0: img.Left -= 2 * img.Width; break;
    case 1: img.Left += 8 * sx; img.Top -= 30 * sy; break;
    case 2: img.Left += 2 * img.Width; break;
    default: img.Left += 8 * sx; img.Top += 30 * sy; break;
  }
}

// Left side: the run's lower tiles, then its upper tiles, then the upper tiles of the stacks
// before it, the side's first stack last and so frontmost.
void reorderLeftSide(Client& c, int count, int pos) {
  for (int q = pos; q >= pos - count + 2; q -= 2) tile(c, q).ZOrder(0);
  for (int q = pos - 1; q >= pos - count + 1; q -= 2) tile(c, q).ZOrder(0);
  for (int q = pos - count - 1; q >= 34; q -= 2) tile(c, q).ZOrder(0);
}

// Right side: its lower tiles, then its upper tiles, up to the stack at the wall back.
void reorderRightSide(Client& c) {
  int back = c.table.WallBack;
  for (int q = 103; q <= back + 1; q += 2) tile(c, q).ZOrder(0);
  for (int q = 102; q <= back; q += 2) tile(c, q).ZOrder(0);
}

}  // namespace

void ShowIndicator(Client& c, std::int16_t wallPos) {
  int side = wallPos / 34;
  ShowTile(c, wallPos, indicatorPicture(c, side));
  c.main().MJ_Image(wallPos).Visible = true;
}

void RedrawIndicator(Client& c, std::int16_t wallPos) {
  int side = c.table.WallBack / 34;
  rt::Image& ind = c.main().MJ_Image(wallPos);
  const rt::Image& back = c.main().MJ_Image(c.table.WallBack);
  ind.Width = kLyingTileWidths[side] * static_cast<double>(c.win.ScaleX);
  ind.Height = kLyingTileHeights[side] * static_cast<double>(c.win.ScaleY);
  // Lifted by a wall layer above the tile at the wall back.
  ind.Top = back.Top - kWallLayerOffsets[side] * static_cast<double>(c.win.ScaleY);
  ind.Left = back.Left;
  ShowTile(c, wallPos, indicatorPicture(c, side));
  ind.ZOrder(0);
  ind.Visible = true;
}

void ShiftWallTiles(Client& c, std::int16_t side, std::int16_t count, std::int16_t pos) {
  if (side < 0 || side > 3) return;
  if (side == 0 || side == 2) {
    for (int p = pos; p > pos - count; --p) {
      moveByTwoStacks(c, side, p);
      tile(c, p).ZOrder(WallPlace(p) % 2);
    }
    return;
  }
  for (int p = pos; p > pos - count; --p) moveByTwoStacks(c, side, p);
  if (side == 1) reorderLeftSide(c, count, pos);
  else reorderRightSide(c);
}
