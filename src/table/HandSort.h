#pragma once
// Display order of tiles and the arrangement of a seat's concealed hand: indicator tiles first,
// then wild tiles, then dots, characters, bamboo and honours, each by rank.
#include <cstdint>
#include <span>

struct Client;

// Sorts elements 0..count-1 of the tiles into display order (count past the array is a
// run-time fault).
void SortTiles(std::span<std::int16_t> tiles, std::uint8_t count);
// Arranges the first `count` concealed slots of the seat at relative seat `position`.
void SortHand(Client& c, std::uint8_t position, std::int16_t count);
// The arrangement itself: sorts the slot tiles (the images stay in place), counts the wild and
// indicator tiles into the record and re-pictures the slot images.
void ArrangeHand(Client& c, std::uint8_t position, std::int16_t count);
