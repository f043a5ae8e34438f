#pragma once
// The seat draw at the table centre once the seating is complete, and the compass turned to
// the own seat.
#include <cstdint>

struct Client;

// Four standing backs in a row at the centre; after 0.5 s a random one turns into the own
// seat's wind; after another 0.5 s all four go. Both pauses block the window.
void PlaySeatDraw(Client& c, std::int16_t ownSeat);
// The compass picture of the own seat (seat bit 0 is taken, and kept, as seat bit 1).
void ShowCompass(Client& c);
