#pragma once
// Seats on screen, hand slots and tile names (the seat and suit bits are in wire/PacketFields.h).
#include <array>
#include <cstdint>
#include <string>

#include "wire/PacketFields.h"

struct Client;

// The tile sizes by relative seat in design pixels (the own row, the left, the opposite and the
// right seat), for the player's view and the onlooker's; the places are in table/SeatPlaces.h.
// A lying tile (the discard rows, the wall), and how far a wall stack's upper layer sits above
// its lower one.
constexpr std::array<int, 4> kLyingTileWidths{36, 48, 30, 48};
constexpr std::array<int, 4> kLyingTileHeights{50, 35, 36, 35};
constexpr std::array<int, 4> kWallLayerOffsets{22, 20, 16, 20};
// A standing hand tile.
constexpr std::array<int, 4> kStandingTileWidths{48, 35, 36, 35};
constexpr std::array<int, 4> kStandingTileHeights{78, 66, 50, 66};
// A meld tile: a meld claimed in the player's view lies 60 high in the own row; the onlooker's
// melds and a restored table's lie 56 high there.
constexpr std::array<int, 4> kMeldTileWidths{45, 45, 34, 45};
constexpr std::array<int, 4> kMeldTileHeights{60, 35, 40, 35};
constexpr std::array<int, 4> kRestoredMeldTileHeights{56, 35, 40, 35};

// Screen place of a seat: 0 own (bottom), 1 left, 2 opposite, 3 right.
int RelativeSeat(const Client& c, std::uint8_t seatBit);
// Whether the tile is the hand's wild tile or its indicator.
bool IsWildOrIndicator(const Client& c, std::int16_t tile);
// The own concealed slot that shows this image, -1 when none does.
std::int16_t FindInHand(const Client& c, std::int16_t image);
// The tile's name for the settlement lines ("东风", "3条"); empty for a code outside the set.
std::string TileName(std::int16_t number, std::int16_t suit);

// Suit index (0 honours, 1 bamboo, 2 characters, 3 dots) and rank of a tile code.
inline int SuitIndex(std::int16_t tile) { return FlagToIndex(static_cast<std::uint8_t>((tile >> 4) & 0xFF)); }
inline int Rank(std::int16_t tile) { return tile & 15; }
// Index into the tile picture table: view x 36 + suit index x 9 + rank - 1.
inline int PictureIndexOf(int view, std::int16_t tile) { return view * 36 + SuitIndex(tile) * 9 + Rank(tile) - 1; }
// The back pictures of a view: a standing back and a lying back.
inline int StandingBack(int view) { return view * 36 + 7; }
inline int LyingBack(int view) { return view * 36 + 8; }
// Whether a seat holding this many concealed tiles must discard (3n + 2).
inline bool MustDiscardCount(int handCount) { return (handCount + 1) % 3 == 0; }
