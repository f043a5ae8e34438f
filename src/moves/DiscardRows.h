#pragma once
// Every seat's discards lie face up in rows of eight that grow towards the table centre.
#include <cstdint>

struct Client;

// Lays the image, with the picture it shows, into the row of relative seat `seat` and moves
// the seat's row cursor on; the place it took is kept in SavedRiverX / SavedRiverY.
void LayInRow(Client& c, int seat, std::int16_t image);
// After a reconnection: each seat's number of discards laid face down from the wall front.
void RestoreDiscardRows(Client& c);
