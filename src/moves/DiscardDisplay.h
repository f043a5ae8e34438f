#pragma once
// A discard of any seat in the player view: the claimable last discard, spoken in the
// discarder's voice, and another seat's tile face up at the table centre.
#include <cstdint>

struct Client;

void ShowDiscard(Client& c, std::uint8_t seat, std::int16_t tile);
