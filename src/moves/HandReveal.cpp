/*
 * Collects the other seats' tiles packet by packet and opens the table when the last one is in.
 * During this phase the HandCount of seats 1 to 3 counts the tiles still to come, so RevealHands
 * waits until all three are 0. From then on those hands are measured by the filled rows of
 * RevealedTiles, not by HandCount.
 */
#include "moves/HandReveal.h"

#include "state/Client.h"
#include "moves/MoveHelpers.h"
#include "table/HandSort.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"

namespace {

// Tiles stored for seat k: the first empty row, 14 when rows 0..13 are all filled.
int StoredCount(const Client& c, int k) {
  // A zero code marks an empty row, so a new packet continues where the last one stopped.
  const auto& col = c.table.RevealedTiles[k];
  for (int r = 0; r < 14; ++r)
    if (col[r] == 0) return r;
  return 14;
}

void ShowOwnHand(Client& c) {
  PlayerRecord& r = c.table.Players[0];
  if (!IsSet(c.win.OnlookerMode)) {
    for (int i = r.HandStart; i < r.HandStart + r.HandCount; ++i) {
      const HandSlot& s = SlotAt(r, i);
      if (s.Image >= 0) ShowTile(c, s.Image, static_cast<std::int16_t>(PictureIndexOf(0, s.Tile)));
    }
    return;
  }
  SortHand(c, 0, r.HandCount);
  for (int i = r.HandStart; i < r.HandStart + r.HandCount; ++i) {
    std::int16_t image = SlotAt(r, i).Image;
    if (image < 0) continue;
    rt::Image& img = Tile(c, image);
    img.Width = c.table.SideTileWidth[0];
    img.Height = c.table.SideTileHeight[0];
  }
}

// The discard the winner took, laid next to the winner's hand.
void LayWinningDiscard(Client& c, int k, int n, std::int16_t last) {
  TableState& t = c.table;
  if (t.LastDiscardImage < 0) return;
  double x = c.win.ScaleX, y = c.win.ScaleY;
  double w = t.SideTileWidth[k], h = t.SideTileHeight[k];
  rt::Image& d = Tile(c, t.LastDiscardImage);
  ShowTile(c, t.LastDiscardImage, static_cast<std::int16_t>(PictureIndexOf(k, t.LastDiscardTile)));
  if (k == 2) {
    // The place just past the hand, counted leftwards from HandX: with w 36, HandStart 3, n 13 and
    // ScaleX 1 it lies 576 + 5 = 581 to the left.
    const PlayerRecord& top = t.Players[2];
    d.Move(top.HandX - w * (top.HandStart + n) - 5 * x, top.HandY, w, h);
    return;
  }
  if (last < 0) return;
  const rt::Image& l = Tile(c, last);
  if (k == 1) {
    d.Move(l.Left - 5 * x, l.Top + h - 13 * y, w, h);
    d.ZOrder(0);
  } else {
    d.Move(l.Left - 5 * x, l.Top - h + 13 * y, w, h);
    d.ZOrder(1);
  }
}

void ShowOtherHand(Client& c, int k) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[k];
  int n = StoredCount(c, k);
  bool winner = k == t.WinnerSeat;
  int l = r.HandStart + n - 1;
  if (winner && n > 0 && SlotAt(r, l).Image >= 0)
    ShowTile(c, SlotAt(r, l).Image, static_cast<std::int16_t>(PictureIndexOf(k, SlotAt(r, l).Tile)));
  // The sort arranges HandStart .. HandStart + count - 1; the revealed tiles are its range.
  SortHand(c, static_cast<std::int16_t>(k), static_cast<std::int16_t>(winner ? n - 1 : n));
  for (int i = r.HandStart; i < r.HandStart + n; ++i) {
    std::int16_t image = SlotAt(r, i).Image;
    if (image < 0) continue;
    rt::Image& img = Tile(c, image);
    img.Width = t.SideTileWidth[k];
    img.Height = t.SideTileHeight[k];
  }
  // A hand that is complete by itself holds 3m + 2 tiles. With 14 stored, 12 % 3 is 0 and nothing
  // is added; with 13, 11 % 3 is 2, so the winning tile is the last discard.
  if (winner && (n - 2) % 3 != 0) LayWinningDiscard(c, k, n, n > 0 ? SlotAt(r, l).Image : -1);
}

}  // namespace

void RevealHands(Client& c, std::uint8_t seat, std::array<std::int16_t, 4>& tiles) {
  TableState& t = c.table;
  SetSideSizes(c, {48, 45, 36, 45}, {60, 35, 39, 35});
  int k = (FlagToIndex(t.Players[0].SeatBit) + 4 - FlagToIndex(seat)) & 3;
  if (k == 0) return;
  PlayerRecord& r = t.Players[k];
  int row = StoredCount(c, k);
  // Tiles are read from element 3 downwards, so a final packet for two remaining tiles uses
  // elements 3 and 2.
  for (int n = 0; n < 4 && r.HandCount > 0 && row < 19 && r.HandStart + row < kSlots; ++n, ++row) {
    t.RevealedTiles[k][row] = tiles[3 - n];
    SlotAt(r, r.HandStart + row).Tile = tiles[3 - n];
    --r.HandCount;
  }
  for (int p = 1; p <= 3; ++p)
    if (t.Players[p].HandCount != 0) return;
  ShowOwnHand(c);
  for (int p = 1; p <= 3; ++p) ShowOtherHand(c, p);
}
