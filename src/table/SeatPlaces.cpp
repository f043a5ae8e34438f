/*
 * Turns a seat and a slot number into table coordinates. AnchorOf gathers the seat's anchor, tile
 * size and scale as doubles, and the place functions step from there, so a result holds only for
 * the tile size set at the time of the call. StandLastTileApart alone moves a control.
 */
#include "table/SeatPlaces.h"

#include "state/Client.h"
#include "runtime/Controls.h"

namespace {

struct Anchor {
  double hx, hy, w, h, x, y;
};

Anchor AnchorOf(const Client& c, int p) {
  const TableState& t = c.table;
  const PlayerRecord& r = t.Players[p];
  return {static_cast<double>(r.HandX),          static_cast<double>(r.HandY),
          static_cast<double>(t.SideTileWidth[p]), static_cast<double>(t.SideTileHeight[p]),
          static_cast<double>(c.win.ScaleX),       static_cast<double>(c.win.ScaleY)};
}

}  // namespace

TablePlace StandingTilePlace(const Client& c, int p, int k, bool drawGap) {
  Anchor a = AnchorOf(c, p);
  switch (p) {
    case 0: return {a.hx + a.w * k, a.hy};
    case 1: return {a.hx - 5 * a.x * k, a.hy + (a.w / 2) * k + (drawGap ? 10 * a.y : 0)};
    case 2: return {a.hx - a.w * k - (drawGap ? 10 * a.x : 0), a.hy};
    // The right seat counts from k + 1, so slot 0 already lies a step off the anchor: 5 left and
    // 20 above it for width 40 at scale 1.
    default: return {a.hx - 5 * a.x * (k + 1), a.hy - (a.w / 2) * (k + 1) - (drawGap ? 10 * a.y : 0)};
  }
}

TablePlace MeldTilePlace(const Client& c, int p, int k) {
  Anchor a = AnchorOf(c, p);
  switch (p) {
    case 0: return {a.hx + k * (a.w - 2 * a.x), a.hy};
    case 1: return {a.hx - 5 * a.x * k, a.hy + k * (a.h - 17 * a.y)};
    case 2: return {a.hx - k * a.w, a.hy};
    default: return {a.hx - 5 * a.x * k - 10 * a.x, a.hy - k * (a.h - 17 * a.y)};
  }
}

TablePlace RaisedMeldPlace(const Client& c, int p, int k) {
  TablePlace place = MeldTilePlace(c, p, k);
  place.top -= (p == 1 || p == 3 ? 17 : 18) * static_cast<double>(c.win.ScaleY);
  return place;
}

void StandLastTileApart(const Client& c, int p, int slot, rt::Image& last, const rt::Image* before) {
  Anchor a = AnchorOf(c, p);
  if (p == 2) {
    // Slot 10 at width 30 lands 339 left of the anchor, where StandingTilePlace gives 300. Top is
    // left as it was.
    last.Left = a.hx - (slot + 1.3) * a.w;
    return;
  }
  if (!before) return;
  last.Left = before->Left - 5 * a.x;
  // A normal side step is half a width, so 0.65 opens a gap of 0.15 widths.
  last.Top = before->Top + (p == 1 ? 0.65 * a.w : -0.65 * a.w);
}
