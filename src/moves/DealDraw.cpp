/*
 * Puts dealt and drawn wall tiles into a seat's hand. DealTiles checks the whole request first,
 * lays the previous discard into its row, then branches: backs for another seat, a deal round or a
 * single draw with faces for the own seat. The branches share the pointers WallFront and WallBack,
 * which name the next tile to leave the wall and move on once that image has been taken.
 * CentreTakenByKong and DrawFromFront hold for one call and are reset by it.
 */
#include "moves/DealDraw.h"

#include "state/Client.h"
#include "moves/DiscardRows.h"
#include "moves/MoveChecks.h"
#include "moves/MoveHelpers.h"
#include "table/HandSort.h"
#include "table/WallIndicator.h"
#include "table/PictureTables.h"
#include "table/SeatPlaces.h"
#include "table/SharedHelpers.h"
#include "table/TileModel.h"
#include "table/WallBuild.h"

namespace {

// The previous discard goes into its row when the next tile is drawn; the own discard only
// when the seat whose turn follows (relative seat 3) draws.
void LayCentreTile(Client& c, std::uint8_t seat, std::uint8_t count) {
  TableState& t = c.table;
  if (IsSet(t.CentreTakenByKong) || t.LastDiscardImage < 0) return;
  if (count == 1) SleepSeconds(c, 0.4f);
  int s = t.LastDiscardSeat;
  bool lay = (s >= 1 && s <= 3) || (s == 0 && seat == t.Players[3].SeatBit);
  if (!lay) return;
  LayInRow(c, s, t.LastDiscardImage);
  t.BlinkCount = 3;
}

void AdvanceWallFront(Client& c) { c.table.WallFront = NextFrontPlace(c.table.WallFront); }

// k0 is read before HandCount grows, so it names the first free slot, while the gap test sees the
// grown count. A single front tile stands apart once DealState is positive or when it is the
// fourteenth; a replacement from the back always does.
void DealToOther(Client& c, int p, std::uint8_t count) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[p];
  int k0 = r.HandStart + r.HandCount;
  r.HandCount = static_cast<std::int16_t>(r.HandCount + count);
  bool fromFront = count != 1 || IsSet(t.DrawFromFront);
  int tiles = fromFront ? count : 1;
  for (int n = 0; n < tiles; ++n) {
    int k = k0 + n;
    int image = 0;
    bool gap = false;
    if (fromFront) {
      image = t.WallFront;
      AdvanceWallFront(c);
      gap = count == 1 && (t.DealState > 0 || r.HandCount == 14);
    } else {
      image = t.WallBack;
      AdvanceWallBack(c);
      gap = true;
    }
    PlaceOtherBack(c, p, k, image, gap);
    SlotAt(r, k).Image = static_cast<std::int16_t>(image);
    SlotAt(r, k).State = slot::InHand;
  }
}

void ShowOwnTile(Client& c, int k, int image, std::int16_t code, double extraLeft) {
  const TableState& t = c.table;
  TablePlace at = StandingTilePlace(c, 0, k);
  ShowTile(c, static_cast<std::int16_t>(image), static_cast<std::int16_t>(PictureIndexOf(4, code)));
  Tile(c, image).Move(at.left + extraLeft, at.top, t.SideTileWidth[0], t.SideTileHeight[0]);
}

void DealRoundToOwn(Client& c, std::uint8_t count, std::array<std::int16_t, 4>& tiles) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[0];
  int k0 = r.HandStart + r.HandCount;
  r.HandCount = static_cast<std::int16_t>(r.HandCount + count);
  for (int n = 0; n < count; ++n) {
    int k = k0 + n;
    auto code = static_cast<std::int16_t>(tiles[n] & 0xFF);
    HandSlot& s = SlotAt(r, k);
    s = {slot::InHand, code, t.WallFront};
    ShowOwnTile(c, k, t.WallFront, code, 0);
    AdvanceWallFront(c);
  }
}

void DrawToOwn(Client& c, std::array<std::int16_t, 4>& tiles) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[0];
  int k = r.HandStart + r.HandCount;
  r.HandCount = static_cast<std::int16_t>(r.HandCount + 1);
  double w = t.SideTileWidth[0];
  if (t.DealState > 0) {
    // HandCount already includes the new tile, so the loop closes up just the old hand: with
    // HandStart 4 and a new count of 14 it moves slots 4 to 16 and leaves slot 17 for the draw.
    for (int i = r.HandStart; i <= r.HandStart + r.HandCount - 2; ++i) {
      TablePlace at = StandingTilePlace(c, 0, i);
      Tile(c, SlotAt(r, i).Image).Move(at.left, at.top);
    }
    if (!IsSet(t.DrawFromFront)) SortHand(c, 0, static_cast<std::int16_t>(r.HandCount - 1));
  }
  auto code = static_cast<std::int16_t>(tiles[3] & 0xFF);
  HandSlot& s = SlotAt(r, k);
  s.Tile = code;
  s.State = slot::InHand;
  if (IsSet(t.DrawFromFront)) {
    s.Image = t.WallFront;
    ShowOwnTile(c, k, t.WallFront, code, t.DealState > 0 ? w / 2 : 0);
    AdvanceWallFront(c);
  } else {
    s.Image = t.WallBack;
    ShowOwnTile(c, k, t.WallBack, code, w / 2);
    AdvanceWallBack(c);
  }
  // Three deal rounds and one draw give a non-dealer 13 tiles; the dealer reaches 14 while
  // DealState is still negative. The full hand then shows its backs for a second before SortHand
  // arranges it.
  bool complete = (t.DealState < 0 && r.HandCount == 14) || (!IsSet(r.IsDealer) && r.HandCount == 13);
  if (!complete) return;
  for (int i = r.HandStart; i < r.HandStart + r.HandCount; ++i)
    ShowTile(c, SlotAt(r, i).Image, static_cast<std::int16_t>(StandingBack(0)));
  SleepSeconds(c, 1.0f);
  SortHand(c, 0, r.HandCount);
}

// Refuses, before anything moves, a deal or draw that the hand cannot take (see
// CheckDealInto), an own tile code without a face, or a centre tile not laid out.
void CheckDeal(Client& c, int p, std::uint8_t count, const std::array<std::int16_t, 4>& tiles) {
  const TableState& t = c.table;
  // Must run first: it refuses counts above 4, which keeps the index into tiles below in range.
  CheckDealInto(c, p, count);
  if (p == 0)
    for (int n = count == 1 ? 3 : 0; n < (count == 1 ? 4 : count); ++n)
      CheckFace(4, static_cast<std::int16_t>(tiles[static_cast<std::size_t>(n)] & 0xFF));
  if (!IsSet(t.CentreTakenByKong) && t.LastDiscardImage >= 0) CheckImage(c, t.LastDiscardImage);
}

}  // namespace

void PlaceOtherBack(Client& c, int p, int k, int image, bool drawGap) {
  const TableState& t = c.table;
  TablePlace at = StandingTilePlace(c, p, k, drawGap);
  rt::Image& img = Tile(c, image);
  img.Move(at.left, at.top, t.SideTileWidth[p], t.SideTileHeight[p]);
  ShowTile(c, static_cast<std::int16_t>(image), static_cast<std::int16_t>(StandingBack(p)));
  if (p == 1) img.ZOrder(0);
  if (p == 3) img.ZOrder(1);
}

void AdvanceWallBack(Client& c) {
  TableState& t = c.table;
  t.WallBack = NextBackPlace(t.WallBack);
  // A back that lands on the indicator steps past it: with IndicatorPos 40 it becomes 41. Later
  // replacement draws take the second branch and redraw the indicator.
  if (t.WallBack == t.IndicatorPos) {
    t.BackReachedIndicator = -1;
    t.WallBack = static_cast<std::int16_t>(t.IndicatorPos + 1);
    RedrawIndicator(c, t.IndicatorPos);
  } else if (IsSet(t.BackReachedIndicator)) {
    RedrawIndicator(c, t.IndicatorPos);
  }
}

void DealTiles(Client& c, std::uint8_t seat, std::uint8_t count, std::array<std::int16_t, 4>& tiles) {
  TableState& t = c.table;
  int p = RelativeSeat(c, seat);
  CheckDeal(c, p, count, tiles);
  LayCentreTile(c, seat, count);
  t.CentreTakenByKong = 0;
  // Has to follow LayCentreTile, because LayInRow leaves lying-tile sizes in SideTileWidth and
  // SideTileHeight, which the placement below reads.
  SetHandSizes(c);
  if (p != 0) {
    DealToOther(c, p, count);
  } else if (count != 1) {
    DealRoundToOwn(c, count, tiles);
  } else {
    DrawToOwn(c, tiles);
  }
  // Changed after the tile is placed, so the fifth single draw itself still runs under the old
  // DealState.
  if (count == 1 && ++t.SingleDraws == 5) t.DealState = 1;
  t.DrawFromFront = -1;
}
