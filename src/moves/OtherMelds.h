#pragma once
// The melds of the other seats laid open beside their hands, and the layout steps every
// confirmed claim takes: the kong image size, the added tile on its pong, the stacking pass.
#include <array>
#include <cstdint>

struct Client;

using ClaimTiles = std::array<std::int16_t, 3>;

// e is the seat's MeldEnd before the claim moves it on: the meld fills slots e - 2 .. e.
void LayOtherChowPong(Client& c, int p, int e, const ClaimTiles& tiles);
void SizeKongImages(Client& c, int p, int e);
void LayOtherKong(Client& c, int p, int e, std::int16_t kind, const ClaimTiles& tiles);
void LayAddedTile(Client& c, int p, int e, const ClaimTiles& tiles);
void FinalStackingPass(Client& c, int p, std::int16_t kind);
// Whether a kind-32 claim is the three-dragons set (different ranks, the first a dragon).
bool IsDragonSet(const ClaimTiles& tiles);
// A kong of seat p leaves its hand, in the player's view and the onlooker's: the first three
// concealed slots go to meld slots e .. e - 2 (e the seat's MeldEnd), a concealed kong (kind 32)
// takes its fourth tile from the hand's end as the last discard, that tile comes to the front,
// and the hand starts three slots on.
void TakeKongFromHand(Client& c, int p, std::int16_t kind);
