/*
 * Settles which seat won the hand first and, when that is seat 0 winning on a discard, lays the
 * discarded tile beside its hand; a WinnerSeat below 0 means nobody has won yet.
 */
#include "moves/WinMarking.h"

#include "state/Client.h"
#include "moves/MoveHelpers.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"

bool MarkFirstWinner(Client& c, int p) {
  TableState& t = c.table;
  if (t.WinnerSeat >= 0) return false;
  c.hooks.ColourScoreboardNames(p);
  t.WinnerSeat = static_cast<std::int16_t>(p);
  return true;
}

void MarkWin(Client& c, int p) {
  if (!MarkFirstWinner(c, p) || p != 0) return;
  TableState& t = c.table;
  t.SideTileWidth[0] = ScaledX(c, 48);
  t.SideTileHeight[0] = ScaledY(c, 78);
  const PlayerRecord& r = t.Players[0];
  // 14 tiles are complete as they stand (12 % 3 is 0); 13 leave a remainder of 2, so the last
  // discard completes them.
  if ((r.HandCount - 2) % 3 == 0 || t.LastDiscardImage < 0) return;
  std::int16_t last = SlotAt(r, r.HandStart + r.HandCount - 1).Image;
  double left = last >= 0 ? Tile(c, last).Left.get() : r.HandX;
  Tile(c, t.LastDiscardImage).Move(left + t.SideTileWidth[0], r.HandY, t.SideTileWidth[0], t.SideTileHeight[0]);
  ShowTile(c, t.LastDiscardImage, static_cast<std::int16_t>(PictureIndexOf(0, t.LastDiscardTile)));
}
