#pragma once
// The own seat's confirmed melds laid face up to the left of the hand, and the hand closed up
// so that slot order and places stay in step. The caller moves HandCount, HandStart and
// MeldEnd on afterwards.
#include <array>
#include <cstdint>

struct Client;

void LayOwnChow(Client& c, std::int16_t slotA, std::int16_t slotB, std::array<std::int16_t, 3>& tiles);
void LayOwnPong(Client& c, std::array<std::int16_t, 3>& tiles);
void LayOwnExposedKong(Client& c, std::int16_t slot, std::array<std::int16_t, 3>& tiles);
// The normal concealed kong, the four-winds set and the three-dragons set.
void LayOwnConcealedKong(Client& c, std::int16_t slot, std::array<std::int16_t, 3>& tiles);
// Takes the added tile out of the hand; it becomes the claimable tile at LastDiscardImage.
void TakeAddedKongTile(Client& c, std::int16_t slot);
