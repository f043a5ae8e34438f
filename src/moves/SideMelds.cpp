// The onlooker's meld layouts. Melds run from the hand anchor by slot index, so a seat's melds
// line up one after the other: the watched seat's first meld in slots 1 to 3, the other seats'
// in slots 2 to 4. Slots without an image (nothing claimable since a restore) are skipped.
#include "moves/SideMelds.h"

#include "state/Client.h"
#include "moves/MoveHelpers.h"
#include "table/PictureTables.h"
#include "table/SeatPlaces.h"
#include "table/TileModel.h"

namespace {

int Face(const std::array<std::int16_t, 3>& tiles, int k, int view) { return PictureIndexOf(view, tiles[k]); }

// Places meld slot s of seat p at its size and gives it picture `pic`. `frontWatched` brings
// a watched-seat tile to the front (chow and pong); the left seat's go to the front, the right
// seat's to the back.
void LayMeldTile(Client& c, int p, int s, int pic, bool frontWatched) {
  PlayerRecord& r = c.table.Players[p];
  std::int16_t image = SideSlot(r, s).Image;
  if (image < 0) return;
  TablePlace at = MeldTilePlace(c, p, s);
  rt::Image& img = Tile(c, image);
  img.Move(at.left, at.top, c.table.SideTileWidth[p], c.table.SideTileHeight[p]);
  ShowTile(c, image, static_cast<std::int16_t>(pic));
  if (p == 1 || (p == 0 && frontWatched)) img.ZOrder(0);
  if (p == 3) img.ZOrder(1);
}

std::int16_t PutAside(const Client& c, int p, int row) {
  if (row < 0 || row >= 8) throw rt::RuntimeFault("PutAsideImages: row past the table");
  return c.table.PutAsideImages[p][row];
}

void RelayerPutAside(Client& c, int p) {
  PlayerRecord& r = c.table.Players[p];
  auto front = [&](int row) { Tile(c, PutAside(c, p, row)).ZOrder(0); };
  auto back = [&](int row) { Tile(c, PutAside(c, p, row)).ZOrder(1); };
  if (p == 1) {
    if (SideSlot(r, 1).Image >= 0) Tile(c, SideSlot(r, 1).Image).ZOrder(1);
    for (int j = 1; j < r.SpecialAsideCount; ++j) front(4 + j);
    if (SideSlot(r, 0).Image < 0) return;
    for (int j = 0; j < r.RedAsideCount; ++j) back(j);
    for (int j = r.SpecialAsideCount; j < r.RedAsideCount; ++j) front(j);
  } else if (p == 3) {
    for (int j = 0; j < r.SpecialAsideCount; ++j) front(4 + j);
    for (int j = 0; j < r.RedAsideCount; ++j) front(j);
  }
}

}  // namespace

HandSlot& SideSlot(PlayerRecord& r, int k) {
  if (k < 0 || k >= kSlots) throw rt::RuntimeFault("Slots: index past the hand");
  return r.Slots[static_cast<std::size_t>(k)];
}

void SetWatchMeldSizes(Client& c) { SetSideSizes(c, kMeldTileWidths, kRestoredMeldTileHeights); }

void LayWatchChowPong(Client& c, int p, int e, const std::array<std::int16_t, 3>& tiles) {
  for (int s = e - 2; s <= e; ++s) LayMeldTile(c, p, s, Face(tiles, s - e + 2, p), true);
}

// As the player view sets it: the next discard stands a little apart at the end of the hand,
// measured from the tile before it with the seat's meld width.
void SetWatchLastTileApart(Client& c, int p) {
  PlayerRecord& r = c.table.Players[p];
  int last = r.HandStart + r.HandCount - 1;
  if (r.HandCount < 2) return;
  std::int16_t image = SideSlot(r, last).Image, before = SideSlot(r, last - 1).Image;
  if (image < 0 || before < 0) return;
  StandLastTileApart(c, p, last, Tile(c, image), &Tile(c, before));
}

void LayWatchKong(Client& c, int p, int e, std::int16_t kind, const std::array<std::int16_t, 3>& tiles) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[p];
  double w = t.SideTileWidth[p], h = t.SideTileHeight[p], y = c.win.ScaleY;
  int pic = kind == 16 ? Face(tiles, 2, p) : LyingBack(p);
  for (int s = e - 2; s <= e; ++s) LayMeldTile(c, p, s, pic, false);
  std::int16_t fourth = t.LastDiscardImage;
  std::int16_t middle = SideSlot(r, e - 1).Image;
  if (fourth >= 0) {
    rt::Image& img = Tile(c, fourth);
    double midLeft = middle >= 0 ? Tile(c, middle).Left.get() : 0, midTop = middle >= 0 ? Tile(c, middle).Top.get() : 0;
    // On the middle tile: the watched row's and the opposite seat's at the raised meld place.
    TablePlace raised = RaisedMeldPlace(c, p, e - 1);
    if (p == 0) img.Move(midLeft, raised.top, w, h);
    if (p == 2) img.Move(raised.left, raised.top, w, h);
    if (p == 1 || p == 3) img.Move(midLeft, midTop - 18 * y, w, h);
    // Another seat's concealed kong stays hidden; the watched seat's shows its tile on top.
    int fourthPic = kind == 16 || p == 0 ? Face(tiles, 2, p) : LyingBack(p);
    ShowTile(c, fourth, static_cast<std::int16_t>(fourthPic));
    if (p == 1 || p == 3) img.ZOrder(0);
  }
  if (kind == 32) r.HandCount = static_cast<std::int16_t>(r.HandCount - 1);
}

void LayWatchDragonSet(Client& c, int p, int e, const std::array<std::int16_t, 3>& tiles) {
  for (int s = e - 2; s <= e; ++s) LayMeldTile(c, p, s, Face(tiles, s - e + 2, p), false);
}

void LayWatchAddedTile(Client& c, int p, int e, const std::array<std::int16_t, 3>& tiles) {
  PlayerRecord& r = c.table.Players[p];
  std::int16_t image = SideSlot(r, e - 2).Image;
  if (image < 0) return;
  for (int k = p == 0 ? 1 : 2; k <= e - 5; k += 3) {
    const HandSlot& first = SideSlot(r, k);
    if (first.Tile != tiles[2] || first.State != slot::Pong) continue;
    // Over the middle tile of the pong; the right seat's takes the left of the tile under it.
    int m = k + 1;
    rt::Image& img = Tile(c, image);
    TablePlace at = RaisedMeldPlace(c, p, m);
    if (p == 3) {
      std::int16_t middle = SideSlot(r, m).Image;
      at.left = middle >= 0 ? Tile(c, middle).Left : img.Left;
    }
    img.Move(at.left, at.top);
    ShowTile(c, image, static_cast<std::int16_t>(Face(tiles, 2, p)));
    return;
  }
}

void RelayerWatchHand(Client& c, int p, std::int16_t kind) {
  if (p != 1 && p != 3) return;
  PlayerRecord& r = c.table.Players[p];
  int first = r.HandStart, end = r.HandStart + r.HandCount;
  for (int i = first; i < end; ++i) {
    std::int16_t image = SideSlot(r, i).Image;
    if (image >= 0) Tile(c, image).Visible = false;
  }
  for (int i = first; i < end; ++i) {
    std::int16_t image = SideSlot(r, i).Image;
    if (image < 0) continue;
    rt::Image& img = Tile(c, image);
    img.Visible = true;
    img.ZOrder(p == 1 ? 0 : 1);
  }
  if (kind == 64) RelayerPutAside(c, p);
}
