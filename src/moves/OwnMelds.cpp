/*
 * Lays the own seat's claimed melds and moves the remaining hand tiles so that they begin three
 * slots further on. Each LayOwn function works out the sizes, lays the meld at the meld size, sets
 * the seat's size entry back to the hand size and then closes the hand. They read MeldEnd,
 * HandStart and HandCount as they were before the claim, and expect the meld's images already in
 * slots MeldEnd - 2 to MeldEnd. A slot and its image have to move together, or later clicks and
 * draws would meet the wrong tile.
 */
#include "moves/OwnMelds.h"

#include "state/Client.h"
#include "moves/MoveHelpers.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"

namespace {

// W and H are the standing hand tile, M and N the smaller meld tile, all scaled and rounded; x and
// y are the bare scales for small offsets.
struct OwnSizes {
  double W, H, M, N, x, y;
};

OwnSizes SizesOf(const Client& c) {
  return {static_cast<double>(ScaledX(c, 48)), static_cast<double>(ScaledY(c, 78)),
          static_cast<double>(ScaledX(c, 45)), static_cast<double>(ScaledY(c, 60)),
          static_cast<double>(c.win.ScaleX),   static_cast<double>(c.win.ScaleY)};
}

void SetOwnSize(Client& c, double w, double h) {
  c.table.SideTileWidth[0] = static_cast<std::int16_t>(w);
  c.table.SideTileHeight[0] = static_cast<std::int16_t>(h);
}

PlayerRecord& Own(Client& c) { return c.table.Players[0]; }

// An image operation that tolerates a slot without an image (nothing is moved then).
rt::Image* ImageOf(Client& c, std::int16_t image) { return image >= 0 ? &Tile(c, image) : nullptr; }

void ShowOwnFace(Client& c, std::int16_t image, std::int16_t tile) {
  if (image >= 0) ShowTile(c, image, static_cast<std::int16_t>(PictureIndexOf(0, tile)));
}

void ShowOwnBack(Client& c, std::int16_t image) {
  if (image >= 0) ShowTile(c, image, static_cast<std::int16_t>(LyingBack(0)));
}

// Neighbouring meld tiles overlap by two design pixels. At scale 1 the step is 45 - 2 = 43, so
// slot 2 lies 129 pixels right of HandX.
double MeldLeft(const Client& c, const OwnSizes& s, int k) { return c.table.Players[0].HandX + (k + 1) * (s.M - 2 * s.x); }

void ToMeldPlace(Client& c, const OwnSizes& s, std::int16_t image, int k, bool resize) {
  rt::Image* img = ImageOf(c, image);
  if (!img) return;
  img->Move(MeldLeft(c, s, k), Own(c).HandY);
  if (resize) {
    img->Width = s.M;
    img->Height = s.N;
  }
}

// The fourth kong tile lies over the middle one, slot e - 1, raised by 18 design pixels and
// brought to the front so that it stays visible.
void ToFourthPlace(Client& c, const OwnSizes& s, std::int16_t image, std::int16_t tile) {
  rt::Image* img = ImageOf(c, image);
  if (!img) return;
  int e = Own(c).MeldEnd;
  img->Move(MeldLeft(c, s, e - 1), Own(c).HandY - 18 * s.y, s.M, s.N);
  img->ZOrder(0);
  ShowOwnFace(c, image, tile);
}

// Slot `to` takes the whole of slot `from`, and its image moves right by `dx` (left when
// negative), keeping its top and size.
void Shift(Client& c, int to, int from, double dx) {
  PlayerRecord& r = Own(c);
  SlotAt(r, to) = SlotAt(r, from);
  // The slot has been copied by now, so this is the image that came from `from`. Callers must
  // choose an order in which no slot is overwritten before it is read.
  if (rt::Image* img = ImageOf(c, SlotAt(r, to).Image)) img->Left += dx;
}

// Slot i's image to its plain hand place, at the hand size.
void ToHandPlace(Client& c, const OwnSizes& s, int i) {
  PlayerRecord& r = Own(c);
  if (rt::Image* img = ImageOf(c, SlotAt(r, i).Image)) img->Move(r.HandX + i * s.W, r.HandY, s.W, s.H);
}

// Lays the meld of a chow or pong: faces Tiles 0, 1, 2 from left to right, the right on top.
void LayFaceUpMeld(Client& c, const OwnSizes& s, const std::array<std::int16_t, 3>& tiles) {
  int e = Own(c).MeldEnd;
  for (int i = 2; i >= 0; --i) {
    int k = e - i;
    std::int16_t image = SlotAt(Own(c), k).Image;
    ToMeldPlace(c, s, image, k, true);
    ShowOwnFace(c, image, tiles[2 - i]);
    if (rt::Image* img = ImageOf(c, image)) img->ZOrder(0);
  }
}

// Keeps the hand tiles that are none of `skip`, in their old order, at the top end of the
// slot range S .. S + C - 1.
void CompactHandSkipping(Client& c, const std::int16_t* skip, int skipCount) {
  PlayerRecord& r = Own(c);
  int s0 = r.HandStart, end = r.HandStart + r.HandCount - 1;
  int next = end;
  // Walking down is safe because `next` is never below i. With slots 3 to 8 and 4 and 6 skipped, 8
  // and 7 stay, 5 goes to 6 and 3 to 5; slots 3 and 4 keep old content that no longer counts.
  for (int i = end; i >= s0; --i) {
    bool skipped = false;
    for (int n = 0; n < skipCount; ++n) skipped = skipped || skip[n] == i;
    if (skipped) continue;
    SlotAt(r, next--) = SlotAt(r, i);
  }
}

void LayDragonSet(Client& c, const OwnSizes& s, std::array<std::int16_t, 3>& tiles) {
  PlayerRecord& r = Own(c);
  const auto& dragons = c.moves.DragonKongSlots;
  int e = r.MeldEnd;
  for (int i = 2; i >= 0; --i) {
    // The image is moved through its hand slot but turned up through its meld slot, so both must
    // already name the same images.
    std::int16_t image = SlotAt(r, dragons[i]).Image;
    if (rt::Image* img = ImageOf(c, image)) img->Move(MeldLeft(c, s, e - i), r.HandY, s.M, s.N);
    ShowOwnFace(c, SlotAt(r, e - i).Image, tiles[i]);
  }
  // Read before the compaction, which may overwrite this slot.
  c.table.LastDiscardImage = SlotAt(r, dragons[2]).Image;
  SetOwnSize(c, s.W, s.H);
  CompactHandSkipping(c, dragons.data(), 3);
  // Three tiles are gone, so the kept ones now begin exactly at HandStart + 3 and need only their
  // places.
  for (int i = r.HandStart + 3; i <= r.HandStart + r.HandCount - 1; ++i) ToHandPlace(c, s, i);
  // This set uses up three hand tiles where the other concealed kongs use four, so the count is
  // raised by one before the caller moves it on.
  r.HandCount = static_cast<std::int16_t>(r.HandCount + 1);
  c.table.CentreTakenByKong = 0;
}

void LayWindSet(Client& c, const OwnSizes& s, std::array<std::int16_t, 3>& tiles) {
  PlayerRecord& r = Own(c);
  const auto& winds = c.moves.WindKongSlots;
  int e = r.MeldEnd;
  for (int i = 2; i >= 0; --i) {
    std::int16_t image = SlotAt(r, winds[i]).Image;
    if (rt::Image* img = ImageOf(c, image)) img->Move(MeldLeft(c, s, e - i), r.HandY, s.M, s.N);
    ShowOwnBack(c, SlotAt(r, e - i).Image);
  }
  // The fourth wind is the only one shown face up, and its slot must be read before the
  // compaction.
  c.table.LastDiscardImage = SlotAt(r, winds[3]).Image;
  ToFourthPlace(c, s, c.table.LastDiscardImage, tiles[2]);
  SetOwnSize(c, s.W, s.H);
  CompactHandSkipping(c, winds.data(), 4);
  // Taking out four tiles leaves the rest starting at HandStart + 4, one slot too far. With start
  // 3 and 14 tiles they lie in 7 to 16 and move down to 6 to 15.
  for (int i = r.HandStart + 3; i <= r.HandStart + r.HandCount - 2; ++i) {
    SlotAt(r, i) = SlotAt(r, i + 1);
    ToHandPlace(c, s, i);
  }
}

// Expects the four equal tiles side by side in `slot` to `slot` + 3.
void LayNormalConcealedKong(Client& c, const OwnSizes& s, std::int16_t slot, std::array<std::int16_t, 3>& tiles) {
  PlayerRecord& r = Own(c);
  int e = r.MeldEnd;
  for (int i = 2; i >= 0; --i) {
    std::int16_t image = SlotAt(r, e - i).Image;
    ToMeldPlace(c, s, image, e - i, true);
    ShowOwnBack(c, image);
  }
  c.table.LastDiscardImage = SlotAt(r, slot + 3).Image;
  ToFourthPlace(c, s, c.table.LastDiscardImage, tiles[2]);
  SetOwnSize(c, s.W, s.H);
  // Tiles in front of the four move up by four, from the top down so none is lost. With start 3
  // and slot 5, slot 8 takes 4 and slot 7 takes 3; the next loop then brings the whole hand down
  // by one.
  for (int i = slot + 3; i >= r.HandStart + 4; --i) SlotAt(r, i) = SlotAt(r, i - 4);
  for (int i = r.HandStart + 3; i <= r.HandStart + r.HandCount - 2; ++i) {
    SlotAt(r, i) = SlotAt(r, i + 1);
    ToHandPlace(c, s, i);
  }
}

}  // namespace

void LayOwnChow(Client& c, std::int16_t a, std::int16_t b, std::array<std::int16_t, 3>& tiles) {
  OwnSizes s = SizesOf(c);
  SetOwnSize(c, s.M, s.N);
  LayFaceUpMeld(c, s, tiles);
  SetOwnSize(c, s.W, s.H);
  const PlayerRecord& r = Own(c);
  int s0 = r.HandStart, n = r.HandCount;
  // Needs a < b. Tiles between the two used ones move up by one, those before a by two, and then
  // the whole hand by one more, to begin at start + 3. With start 3, a = 5 and b = 8: 7 and 6 go
  // to 8 and 7, 4 and 3 to 6 and 5, and the last loop puts the first tile in slot 6.
  for (int i = b; i >= a + 2; --i) Shift(c, i, i - 1, s.W);
  for (int i = a + 1; i >= s0 + 2; --i) Shift(c, i, i - 2, 2 * s.W);
  for (int i = s0 + n; i >= s0 + 3; --i) Shift(c, i, i - 1, s.W);
}

void LayOwnPong(Client& c, std::array<std::int16_t, 3>& tiles) {
  OwnSizes s = SizesOf(c);
  SetOwnSize(c, s.M, s.N);
  LayFaceUpMeld(c, s, tiles);
  SetOwnSize(c, s.W, s.H);
  const PlayerRecord& r = Own(c);
  int s0 = r.HandStart, n = r.HandCount;
  // Hand slots are compared by the low byte, so higher bits are removed first. The array is the
  // caller's, which sees the change.
  tiles[0] = static_cast<std::int16_t>(tiles[0] & 0xFF);
  int p = 0;
  for (int i = s0; i <= s0 + n - 2; ++i) {
    // Takes the first two equal neighbours, which relies on the hand being sorted so that equal
    // tiles stand together.
    if (SlotAt(r, i).Tile == tiles[0] && SlotAt(r, i + 1).Tile == tiles[0]) {
      p = i;
      break;
    }
  }
  for (int i = p + 1; i >= s0 + 2; --i) Shift(c, i, i - 2, 2 * s.W);
  for (int i = s0 + n; i >= s0 + 3; --i) Shift(c, i, i - 1, s.W);
}

void LayOwnExposedKong(Client& c, std::int16_t slot, std::array<std::int16_t, 3>& tiles) {
  OwnSizes s = SizesOf(c);
  SetOwnSize(c, s.M, s.N);
  int e = Own(c).MeldEnd;
  for (int i = 2; i >= 0; --i) {
    std::int16_t image = SlotAt(Own(c), e - i).Image;
    // The size is left alone here, unlike in the other melds; only the place changes.
    ToMeldPlace(c, s, image, e - i, false);
    ShowOwnFace(c, image, tiles[2]);
  }
  ToFourthPlace(c, s, c.table.LastDiscardImage, tiles[2]);
  SetOwnSize(c, s.W, s.H);
  int s0 = Own(c).HandStart;
  // The fourth tile is the claimed discard, so just three leave the hand and one pass is enough.
  // With start 3 and slot 6, slots 5, 4, 3 go to 8, 7, 6.
  for (int i = slot + 2; i >= s0 + 3; --i) Shift(c, i, i - 3, 3 * s.W);
}

void LayOwnConcealedKong(Client& c, std::int16_t slot, std::array<std::int16_t, 3>& tiles) {
  OwnSizes s = SizesOf(c);
  SetOwnSize(c, s.M, s.N);
  const TableState& t = c.table;
  // Equal ranks in the first two tiles mean four of a kind. Different ranks count as a special set
  // only when one of the two choices is set; then a first rank of 5 or more picks the dragons and
  // a lower one the winds.
  bool normal = (tiles[0] & 15) == (tiles[1] & 15) || (t.WindKongChoice == -1 && t.DragonKongChoice == -1);
  if (normal) {
    LayNormalConcealedKong(c, s, slot, tiles);
  } else if ((tiles[0] & 15) >= 5) {
    LayDragonSet(c, s, tiles);
  } else {
    LayWindSet(c, s, tiles);
  }
}

void TakeAddedKongTile(Client& c, std::int16_t slot) {
  OwnSizes s = SizesOf(c);
  PlayerRecord& r = Own(c);
  // The caller must have copied the added tile to this slot beforehand. The tile code is read
  // next, before the shift overwrites its hand slot.
  c.table.LastDiscardImage = SlotAt(r, r.MeldEnd - 2).Image;
  c.table.LastDiscardTile = SlotAt(r, slot).Tile;
  SetOwnSize(c, s.W, s.H);
  // Runs upwards, as each slot takes its right neighbour. With start 6, 11 tiles and slot 9, slots
  // 9 to 15 take 10 to 16; the caller then lowers the count.
  for (int i = slot; i <= r.HandStart + r.HandCount - 2; ++i) Shift(c, i, i + 1, -s.W);
}
