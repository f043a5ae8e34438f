// The onlooker's deal and draw: the wall images go into the hands as standing backs, the
// watched hand included.
#include "state/Client.h"
#include "runtime/Errors.h"
#include "moves/DealDraw.h"
#include "moves/MoveChecks.h"
#include "moves/MoveHelpers.h"
#include "moves/Side.h"
#include "moves/SideMelds.h"
#include "table/PictureTables.h"
#include "table/SeatPlaces.h"
#include "table/TileModel.h"
#include "table/WallBuild.h"

namespace {

int NextFront(Client& c) {
  TableState& t = c.table;
  int image = t.WallFront;
  t.WallFront = NextFrontPlace(t.WallFront);
  return image;
}

// The onlooker's back draws do not look at the indicator's place.
int NextBack(Client& c) {
  TableState& t = c.table;
  int image = t.WallBack;
  t.WallBack = NextBackPlace(t.WallBack);
  return image;
}

// A watched-hand tile: a standing back at its slot, `extra` pixels right of its place.
void PlaceWatchedTile(Client& c, int k, int image, double extra) {
  const TableState& t = c.table;
  rt::Image& img = Tile(c, image);
  img.Width = t.SideTileWidth[0];
  img.Height = t.SideTileHeight[0];
  ShowTile(c, static_cast<std::int16_t>(image), static_cast<std::int16_t>(StandingBack(0)));
  TablePlace at = StandingTilePlace(c, 0, k);
  img.Move(at.left + extra, at.top);
}

void DealRoundToWatched(Client& c, int k0, std::uint8_t count, std::array<std::int16_t, 4>& tiles) {
  PlayerRecord& r = c.table.Players[0];
  for (int n = 0; n < count; ++n) {
    int k = k0 + n;
    HandSlot& s = SideSlot(r, k);
    s.Tile = static_cast<std::int16_t>(tiles[n] & 0xFF);
    s.State = slot::InHand;
    s.Image = static_cast<std::int16_t>(NextFront(c));
    PlaceWatchedTile(c, k, s.Image, 0);
  }
}

// A drawn tile of the watched seat stands half a tile apart when it comes from the wall back,
// and from the front only once the deal is over (a restored hand).
void DrawToWatched(Client& c, int k, std::array<std::int16_t, 4>& tiles) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[0];
  double w = t.SideTileWidth[0];
  if (t.DealState > 0) {
    for (int i = r.HandStart; i <= r.HandStart + r.HandCount - 2; ++i) {
      TablePlace at = StandingTilePlace(c, 0, i);
      Tile(c, SideSlot(r, i).Image).Move(at.left, at.top);
    }
  }
  HandSlot& s = SideSlot(r, k);
  s.Tile = static_cast<std::int16_t>(tiles[3] & 0xFF);
  s.State = slot::InHand;
  bool fromFront = IsSet(t.DrawFromFront);
  double extra = fromFront && t.DealState <= 0 ? 0 : w / 2;
  s.Image = static_cast<std::int16_t>(fromFront ? NextFront(c) : NextBack(c));
  PlaceWatchedTile(c, k, s.Image, extra);
}

void AddToOther(Client& c, int p, int k0, std::uint8_t count) {
  TableState& t = c.table;
  PlayerRecord& r = t.Players[p];
  bool fromFront = count != 1 || IsSet(t.DrawFromFront);
  int n = fromFront ? count : 1;
  for (int i = 0; i < n; ++i) {
    int k = k0 + i;
    int image = fromFront ? NextFront(c) : NextBack(c);
    HandSlot& s = SideSlot(r, k);
    s.Image = static_cast<std::int16_t>(image);
    s.State = slot::InHand;
    PlaceOtherBack(c, p, k, image);  // another seat's tiles take no draw gap here
  }
}

// The special tiles a table restore put aside above the left hand stay on top of its tiles.
void RaiseLeftPutAside(Client& c) {
  const TableState& t = c.table;
  for (int i = 0; i < t.Players[1].SpecialAsideCount; ++i) {
    if (4 + i >= 8) throw rt::RuntimeFault("PutAsideImages: row past the table");
    Tile(c, t.PutAsideImages[1][4 + i]).ZOrder(0);
  }
}

// Refuses, before anything moves, a deal or draw that the hand cannot take (see
// CheckDealInto), or a put-aside list of the left seat past its table.
void CheckWatchDeal(Client& c, int p, std::uint8_t count) {
  const TableState& t = c.table;
  const PlayerRecord& r = t.Players[p];
  CheckDealInto(c, p, count);
  if (p == 1 && r.SpecialAsideCount > 0) {
    if (r.SpecialAsideCount > 4) throw rt::RuntimeFault("PutAsideImages: row past the table");
    for (int i = 0; i < r.SpecialAsideCount; ++i) CheckImage(c, t.PutAsideImages[1][static_cast<std::size_t>(4 + i)]);
  }
}

}  // namespace

void WatchAddTiles(Client& c, std::uint8_t seat, std::uint8_t count, std::array<std::int16_t, 4>& tiles) {
  TableState& t = c.table;
  int p = RelativeSeat(c, seat);
  CheckWatchDeal(c, p, count);
  SetHandSizes(c);
  PlayerRecord& r = t.Players[p];
  int k0 = r.HandStart + r.HandCount;
  r.HandCount = static_cast<std::int16_t>(r.HandCount + count);
  if (p == 0 && count != 1) {
    DealRoundToWatched(c, k0, count, tiles);
  } else if (p == 0) {
    DrawToWatched(c, k0, tiles);
  } else {
    AddToOther(c, p, k0, count);
    if (p == 1 && r.SpecialAsideCount > 0) RaiseLeftPutAside(c);
  }
  t.DrawFromFront = -1;
}
