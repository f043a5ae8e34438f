#pragma once
// Tile codes as the server sends them and the state holds them: the suit bit in the high
// nibble, the rank in the low one. Honours are ranks 1 to 7 of suit 1 (the winds East, South,
// West, North, then the red, green and white dragons); bamboo, characters and dots have ranks 1
// to 9. A code is named by its short name, as the scenarios write tiles: 1m..9m characters (万),
// 1s..9s bamboo (条), 1p..9p dots (筒), E S W N, Rd Gd Wd; in code `"5m"_t`.
#include <cstddef>
#include <cstdint>
#include <string_view>

// Suit bits of a tile code's high nibble.
constexpr int kHonours = 1, kBamboo = 2, kCharacters = 4, kDots = 8;

namespace tiles {

constexpr std::int16_t Code(int suit, int rank) { return static_cast<std::int16_t>(suit << 4 | rank); }

constexpr std::int16_t East = Code(kHonours, 1), South = Code(kHonours, 2), West = Code(kHonours, 3),
                       North = Code(kHonours, 4), RedDragon = Code(kHonours, 5), GreenDragon = Code(kHonours, 6),
                       WhiteDragon = Code(kHonours, 7);

// The code of a short name ("5m", "E", "Rd"); -1 for a name that is no tile.
constexpr std::int16_t FromName(std::string_view name) {
  constexpr std::string_view honours[] = {"E", "S", "W", "N", "Rd", "Gd", "Wd"};
  for (int i = 0; i < 7; ++i)
    if (name == honours[i]) return Code(kHonours, i + 1);
  if (name.size() != 2 || name[0] < '1' || name[0] > '9') return -1;
  int rank = name[0] - '0';
  switch (name[1]) {
    case 'm': return Code(kCharacters, rank);
    case 's': return Code(kBamboo, rank);
    case 'p': return Code(kDots, rank);
    default: return -1;
  }
}

}  // namespace tiles

// Whether the value is the code of one of the 34 tiles (a suit bit and a rank of that suit).
constexpr bool IsTileCode(std::int16_t tile) {
  int suit = (tile >> 4) & 0xF, rank = tile & 0xF;
  if (tile < 0 || tile > 0xFF) return false;
  if (suit == kHonours) return rank >= 1 && rank <= 7;
  return (suit == kBamboo || suit == kCharacters || suit == kDots) && rank >= 1 && rank <= 9;
}

// "5m"_t: the code of a tile by its short name; a name that is no tile does not compile.
consteval std::int16_t operator""_t(const char* name, std::size_t size) {
  std::int16_t code = tiles::FromName({name, size});
  if (code < 0) throw "not a tile name";
  return code;
}
