#pragma once
// A discard of any seat in the player view: the claimable last discard, spoken in the
// discarder's voice, and another seat's tile face up at the table centre.
#include <cstdint>
#include <string>

struct Client;

void ShowDiscard(Client& c, std::uint8_t seat, std::int16_t tile);
// The voice clip that names a discarded tile, in the player's view and the onlooker's: the
// suit digit (1 honours, 2 bamboo, 8 characters, 4 dots), the rank, ".wav".
std::string DiscardClip(std::int16_t tile);
