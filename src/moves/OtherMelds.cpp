/*
 * Moves a claimed meld's images to their places beside a seat's hand, turns them up or down and
 * settles which tile covers which. TakeKongFromHand has to run before LayOtherKong: it fills slots
 * e - 2 to e and, for kind 32, sets LastDiscardImage, which LayOtherKong lays as the fourth tile.
 * Places and sizes come from the scaled side sizes in the table state, so these must be set first.
 * Slots whose image is negative are passed over.
 */
#include "moves/OtherMelds.h"

#include "state/Client.h"
#include "moves/MoveHelpers.h"
#include "moves/OwnMelds.h"
#include "table/PictureTables.h"
#include "table/SeatPlaces.h"
#include "table/TileModel.h"

namespace {

// Seats 1 and 3 have their tiles in overlapping columns. Callers go through the slots in rising
// order, so at seat 1 each later tile covers the one before, and at seat 3 it goes under it.
void StackAsColumn(rt::Image& img, int p) {
  if (p == 1) img.ZOrder(0);
  if (p == 3) img.ZOrder(1);
}

// Moves the image of slot k to its meld place at the meld size and stacks it by the seat's
// column. A slot without an image (a meld no claim filled, after a reconnection) is skipped.
rt::Image* LayMeldSlot(Client& c, int p, int k) {
  std::int16_t image = SlotAt(c.table.Players[p], k).Image;
  if (image < 0) return nullptr;
  TablePlace at = MeldTilePlace(c, p, k);
  rt::Image& img = Tile(c, image);
  img.Move(at.left, at.top, c.table.SideTileWidth[p], c.table.SideTileHeight[p]);
  StackAsColumn(img, p);
  return &img;
}

void ShowFace(Client& c, int p, std::int16_t image, std::int16_t tile) {
  if (image < 0) return;
  ShowTile(c, image, static_cast<std::int16_t>(PictureIndexOf(p, tile)));
}

// After a chow or pong the seat must discard: its last hand tile stands apart like a drawn one.
void SetLastTileApart(Client& c, int p) {
  const PlayerRecord& r = c.table.Players[p];
  int l = r.HandStart + r.HandCount - 1;
  // The test for a slot before l comes first, so an empty hand at the start of the slots returns
  // before SlotAt could fault on a negative index.
  if (l - 1 < 0 || SlotAt(r, l).Image < 0) return;
  std::int16_t before = SlotAt(r, l - 1).Image;
  StandLastTileApart(c, p, l, Tile(c, SlotAt(r, l).Image), before >= 0 ? &Tile(c, before) : nullptr);
}

}  // namespace

// The low four bits are the rank. Ranks 5, 6, 7 give true; 5, 5, 5 is an ordinary kong and 1, 2, 3
// is no dragon set, so both give false.
bool IsDragonSet(const ClaimTiles& tiles) {
  return (tiles[0] & 15) != (tiles[1] & 15) && (tiles[0] & 15) >= 5;
}

void TakeKongFromHand(Client& c, int p, std::int16_t kind) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[p];
  int e = r.MeldEnd, s = r.HandStart, n = r.HandCount;
  SlotAt(r, e) = SlotAt(r, s);
  SlotAt(r, e - 1) = SlotAt(r, s + 1);
  SlotAt(r, e - 2) = SlotAt(r, s + 2);
  // The fourth tile is found with the old start and count held in s and n. With s = 3 and n = 14
  // it is slot 16.
  if (kind == 32) t.LastDiscardImage = SlotAt(r, s + n - 1).Image;
  if (t.LastDiscardImage >= 0) Tile(c, t.LastDiscardImage).ZOrder(0);
  r.HandCount = static_cast<std::int16_t>(n - 3);
  r.HandStart = static_cast<std::int16_t>(s + 3);
}

void LayOtherChowPong(Client& c, int p, int e, const ClaimTiles& tiles) {
  // Runs from the lowest meld slot up, as the stacking needs: with e = 5, slots 3, 4, 5 take tiles
  // 0, 1, 2.
  for (int i = 2; i >= 0; --i) {
    int k = e - i;
    ShowFace(c, p, SlotAt(c.table.Players[p], k).Image, tiles[2 - i]);
    LayMeldSlot(c, p, k);
  }
  SetLastTileApart(c, p);
}

void SizeKongImages(Client& c, int p, int e) {
  for (int k = e - 2; k <= e; ++k) {
    std::int16_t image = SlotAt(c.table.Players[p], k).Image;
    if (image < 0) continue;
    rt::Image& img = Tile(c, image);
    img.Width = c.table.SideTileWidth[p];
    img.Height = c.table.SideTileHeight[p];
  }
}

void LayOtherKong(Client& c, int p, int e, std::int16_t kind, const ClaimTiles& tiles) {
  const PlayerRecord& r = c.table.Players[p];
  // The dragon set has three different faces and no fourth tile, so it ends here without touching
  // the last discard.
  if (kind == 32 && IsDragonSet(tiles)) {
    for (int i = 2; i >= 0; --i) {
      int k = e - i;
      LayMeldSlot(c, p, k);
      ShowFace(c, p, SlotAt(r, k).Image, tiles[2 - i]);
    }
    return;
  }
  double w = c.table.SideTileWidth[p], h = c.table.SideTileHeight[p], y = c.win.ScaleY;
  std::int16_t fourth = c.table.LastDiscardImage;
  for (int i = 2; i >= 0; --i) {
    int k = e - i;
    LayMeldSlot(c, p, k);
    std::int16_t image = SlotAt(r, k).Image;
    if (kind == 32) {
      // A concealed kong shows three backs; only the fourth tile, laid on top further down, tells
      // which kong it is.
      if (image >= 0) ShowTile(c, image, static_cast<std::int16_t>(LyingBack(p)));
    } else {
      ShowFace(c, p, image, tiles[2 - i]);
    }
  }
  if (fourth < 0) return;
  rt::Image& f = Tile(c, fourth);
  f.Width = w;
  f.Height = h;
  if (p == 2) {
    TablePlace at = RaisedMeldPlace(c, p, e - 1);
    f.Move(at.left, at.top);
  } else if (SlotAt(r, e - 1).Image >= 0) {
    // The loop above has just placed the middle tile, so its position is current. The fourth lies
    // 18 design pixels higher and comes to the front, or the three others could cover it.
    const rt::Image& middle = Tile(c, SlotAt(r, e - 1).Image);
    f.Move(middle.Left, middle.Top - 18 * y);
    f.ZOrder(0);
  }
  ShowFace(c, p, fourth, tiles[2]);
}

// Expects the added tile in slot e - 2, the first slot of the next free meld place. That slot is
// only a stopover: MeldEnd stays as it is, since the tile joins a pong laid earlier.
void LayAddedTile(Client& c, int p, int e, const ClaimTiles& tiles) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[p];
  std::int16_t a = SlotAt(r, e - 2).Image;
  if (a >= 0) {
    rt::Image& img = Tile(c, a);
    img.ZOrder(0);
    img.Width = t.SideTileWidth[p];
    img.Height = t.SideTileHeight[p];
  }
  if (p == 0) {
    // Must come before the count drops, because the shift inside runs up to the last slot by the
    // old HandCount.
    TakeAddedKongTile(c, t.KongChoices[0]);
    r.HandCount = static_cast<std::int16_t>(r.HandCount - 1);
  }
  int j = -1;
  // Searches only the melds before the stopover slot. The state test keeps a chow holding the same
  // tile from matching.
  for (int i = p == 0 ? 1 : 2; i <= e - 3; ++i) {
    if (SlotAt(r, i).Tile == tiles[2] && SlotAt(r, i).State == slot::Pong) {
      j = i;
      break;
    }
  }
  // The search stops at the pong's first tile; this step goes on to the middle one. A pong in
  // slots 3 to 5 gives j = 3, then 4.
  if (j >= 0 && SlotAt(r, j + 1).Tile == tiles[2] && SlotAt(r, j + 1).State == slot::Pong) ++j;
  if (j >= 0 && a >= 0) {
    rt::Image& img = Tile(c, a);
    // Over the middle tile of its pong; the own row and the right seat's take the left of the
    // tile under it.
    TablePlace at = RaisedMeldPlace(c, p, j);
    if (p == 0 || p == 3) {
      std::int16_t under = SlotAt(r, j).Image;
      at.left = under >= 0 ? Tile(c, under).Left : img.Left;
    }
    img.Move(at.left, at.top);
    ShowFace(c, p, a, tiles[2]);
  }
  if (p != 0 && a >= 0) Tile(c, a).Visible = true;
}

// Restacks the hand after a claim, since meld images brought to the front or back may now lie
// wrongly against it. Only the side columns overlap this way, so seats 0 and 2 return at once.
void FinalStackingPass(Client& c, int p, std::int16_t kind) {
  TableState& t = c.table;
  if (p != 1 && p != 3) return;
  const PlayerRecord& r = t.Players[p];
  for (int i = r.HandStart; i < r.HandStart + r.HandCount; ++i) {
    std::int16_t image = SlotAt(r, i).Image;
    if (image >= 0) Tile(c, image).ZOrder(p == 1 ? 0 : 1);
  }
  if (p != 1 || kind != 64) return;
  if (r.Slots[1].Image >= 0) Tile(c, r.Slots[1].Image).ZOrder(1);
  for (int i = 1; i <= r.SpecialAsideCount - 1 && 4 + i < 8; ++i) Tile(c, t.PutAsideImages[1][4 + i]).ZOrder(0);
  if (r.Slots[0].Image < 0) return;
  // The two loops work as a pair. With RedAsideCount 3 and SpecialAsideCount 1, images 0, 1 and 2
  // go to the back, then 1 and 2 come to the front, with 2 on top.
  for (int i = 0; i < r.RedAsideCount && i < 4; ++i) Tile(c, t.PutAsideImages[1][i]).ZOrder(1);
  for (int i = r.SpecialAsideCount; i < r.RedAsideCount && i < 4; ++i) Tile(c, t.PutAsideImages[1][i]).ZOrder(0);
}
