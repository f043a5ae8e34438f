#pragma once
// Where a seat's tiles lie on the table, by relative seat (0 the own or watched row at the
// bottom, 1 left, 2 opposite, 3 right), for the player's view and the onlooker's alike. The
// places are measured from the seat's hand anchor (HandX, HandY) at the seat's current tile
// size (SideTileWidth, SideTileHeight); the sizes themselves are in table/TileModel.h.
struct Client;
namespace rt {
class Image;
}

struct TablePlace {
  double left = 0, top = 0;
};

// Hand slot k: the bottom row runs right of the anchor a tile a step, the opposite one left of
// it, the side ones down (left seat) or up (right seat) the table, half a tile a step and
// overlapping. `drawGap` sets a tile another seat drew 10 pixels apart from its hand.
TablePlace StandingTilePlace(const Client& c, int p, int k, bool drawGap = false);
// Meld slot k: the watched row runs right of the anchor in overlapping steps, the opposite one
// left of it, the side ones down or up the table, each tile 17 pixels into the one before.
TablePlace MeldTilePlace(const Client& c, int p, int k);
// A tile laid over meld slot k (an added kong tile, the fourth tile of the opposite seat's
// kong): 17 pixels above it on the side seats, 18 on the bottom and opposite rows.
TablePlace RaisedMeldPlace(const Client& c, int p, int k);
// After a chow or pong another seat must discard: its last concealed tile `last` (slot `slot`)
// stands apart like a drawn one, the opposite seat's 1.3 tiles past its hand, a side seat's a
// step on from the tile before it (`before`; without it a side seat's tile stays).
void StandLastTileApart(const Client& c, int p, int slot, rt::Image& last, const rt::Image* before);
