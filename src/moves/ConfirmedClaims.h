#pragma once
// The server's confirmation of any seat's claim in the player view: kongs recorded, the
// claimer's bubble and voice, the meld moved into its slots and laid out, the counters, where
// the next draw comes from, and the winner marked.
#include <array>
#include <cstdint>

struct Client;

void ApplyAction(Client& c, std::int16_t kind, std::uint8_t seat, std::array<std::int16_t, 3>& tiles);
