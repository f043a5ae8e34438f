#include "table/HandSort.h"

#include <array>

#include "state/Client.h"
#include "runtime/Errors.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"

namespace {

int suitNibble(std::int16_t t) { return (t / 16) & 15; }
int rankOf(std::int16_t t) { return t & 15; }

// The tile at j comes before the one at i: higher suit nibble first, then lower rank.
bool before(std::int16_t j, std::int16_t i) {
  return suitNibble(i) < suitNibble(j) || (suitNibble(i) == suitNibble(j) && rankOf(i) > rankOf(j));
}

// The exchange sort of the original: equal codes are never exchanged.
template <class Get>
void exchangeSort(int first, int last, Get&& at) {
  for (int i = first; i < last; ++i)
    for (int j = i + 1; j <= last; ++j)
      if (before(at(j), at(i))) std::swap(at(i), at(j));
}

bool isIndicator(const Client& c, std::int16_t tile) {
  return c.table.IndicatorTile.has_value() && *c.table.IndicatorTile == tile;
}

// Moves the run of `count` equal tiles found first at k in [from, last] to the front of
// [from, last], shifting the tiles before it up.
template <class Match>
void runToFront(PlayerRecord& p, int from, int last, int count, std::int16_t tile, Match&& match) {
  int k = from;
  while (k <= last && !match(p.Slots[k].Tile)) ++k;
  if (k > last) return;
  for (int i = k - 1; i >= from; --i) p.Slots[i + count].Tile = p.Slots[i].Tile;
  for (int i = from; i < from + count; ++i) p.Slots[i].Tile = tile;
}

int facePicture(int position, std::int16_t tile) {
  int view = position == 0 ? 4 : position;
  return PictureIndexOf(view, tile);
}

}  // namespace

void SortTiles(std::span<std::int16_t> tiles, std::uint8_t count) {
  if (count > tiles.size()) throw rt::RuntimeFault("SortTiles: count past the array");
  exchangeSort(0, count - 1, [&](int i) -> std::int16_t& { return tiles[static_cast<std::size_t>(i)]; });
}

void SortHand(Client& c, std::uint8_t position, std::int16_t count) { ArrangeHand(c, position, count); }

void ArrangeHand(Client& c, std::uint8_t position, std::int16_t count) {
  if (position > 3) throw rt::RuntimeFault("ArrangeHand: no such seat");
  PlayerRecord& p = c.table.Players[position];
  int first = p.HandStart, last = p.HandStart + count - 1;
  if (first < 0 || last >= kSlots) throw rt::RuntimeFault("ArrangeHand: range past the slots");

  std::array<std::int16_t, kSlots> before{};
  if (position == 0)
    for (int i = first; i <= last; ++i) before[i] = p.Slots[i].Tile;

  std::int16_t wild = c.table.WildTile;
  auto isWild = [&](std::int16_t t) { return t == wild; };
  auto isInd = [&](std::int16_t t) { return isIndicator(c, t); };
  p.WildCount = 0;
  for (int i = first; i <= last; ++i) p.WildCount += isWild(p.Slots[i].Tile) ? 1 : 0;
  p.IndicatorCount = 0;
  for (int i = first; i <= last; ++i) p.IndicatorCount += isInd(p.Slots[i].Tile) ? 1 : 0;

  exchangeSort(first, last, [&](int i) -> std::int16_t& { return p.Slots[i].Tile; });
  if (c.table.IndicatorTile)
    runToFront(p, first, last, p.IndicatorCount, *c.table.IndicatorTile, isInd);
  runToFront(p, first + p.IndicatorCount, last, p.WildCount, wild, isWild);

  for (int i = first; i <= last; ++i) {
    const HandSlot& s = p.Slots[i];
    if (position == 0) c.main().MJ_Image(s.Image).ZOrder(0);
    // A slot whose tile stayed keeps its picture, unless it still shows the standing back that
    // the restore, the onlooker view and the deal draw it with: a hand laid out face down turns
    // face up at its first sort.
    bool faceDown = c.main().MJ_Image(s.Image).picture().id() == PictureId(c.table.pics.TilePictureIds[StandingBack(0)]);
    bool repicture = position != 0 || c.table.DealState <= 0 || s.Tile != before[i] || faceDown;
    if (repicture) ShowTile(c, s.Image, static_cast<std::int16_t>(facePicture(position, s.Tile)));
  }
}
