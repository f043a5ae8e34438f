#pragma once
// The hands laid open at the end of a hand: the other seats' tiles arrive up to four per
// packet; once every seat is complete the table turns face up at once.
#include <array>
#include <cstdint>

struct Client;

void RevealHands(Client& c, std::uint8_t seat, std::array<std::int16_t, 4>& tiles);
