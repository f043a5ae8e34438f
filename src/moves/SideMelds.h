#pragma once
// The onlooker's meld layouts: the meld tile sizes, the chow and pong, the kong with its fourth
// tile, the added-kong tile over its pong, and the re-layering of the side seats afterwards.
#include <array>
#include <cstdint>

#include "state/TableState.h"

struct Client;

// A hand slot by index; an index past the 19 slots is a run-time fault.
HandSlot& SideSlot(PlayerRecord& r, int k);

// The meld tile sizes of the onlooker's view (kMeldTileWidths, kRestoredMeldTileHeights).
void SetWatchMeldSizes(Client& c);
// Lays the three tiles of seat p's chow or pong in slots e - 2 .. e, faces up.
void LayWatchChowPong(Client& c, int p, int e, const std::array<std::int16_t, 3>& tiles);
// After another seat's chow or pong: its last concealed tile stands apart at the end of its hand.
void SetWatchLastTileApart(Client& c, int p);
// Lays seat p's kong in slots e - 2 .. e with its fourth tile LastDiscardImage on the middle
// one; a concealed kong (kind 32) takes its fourth tile from the hand as well.
void LayWatchKong(Client& c, int p, int e, std::int16_t kind, const std::array<std::int16_t, 3>& tiles);
// Lays seat p's three-dragons set in slots e - 2 .. e, faces up, with no fourth tile.
void LayWatchDragonSet(Client& c, int p, int e, const std::array<std::int16_t, 3>& tiles);
// Lays the added-kong tile (the image of slot e - 2) over the middle tile of its pong.
void LayWatchAddedTile(Client& c, int p, int e, const std::array<std::int16_t, 3>& tiles);
// The side seats' hand images in their stacking order again (left: to the front, right: to the
// back); after an added kong also their put-aside tiles.
void RelayerWatchHand(Client& c, int p, std::int16_t kind);
