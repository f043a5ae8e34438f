/*
 * Maps seats to screen places, finds tiles in the own hand and names them, reading the table state
 * without changing it.
 */
#include "table/TileModel.h"

#include "state/Client.h"

int RelativeSeat(const Client& c, std::uint8_t seatBit) {
  // Masking with 3 wraps negative differences: own index 1 minus other index 3 is -2, which
  // becomes 2.
  return (FlagToIndex(c.table.Players[0].SeatBit) - FlagToIndex(seatBit)) & 3;
}

bool IsWildOrIndicator(const Client& c, std::int16_t tile) {
  return tile == c.table.WildTile || (c.table.IndicatorTile && tile == *c.table.IndicatorTile);
}

std::int16_t FindInHand(const Client& c, std::int16_t image) {
  const PlayerRecord& own = c.table.Players[0];
  // Slots outside the hand's range are skipped, and of equal images the lowest slot wins.
  for (int i = own.HandStart; i < own.HandStart + own.HandCount && i < kSlots; ++i)
    if (i >= 0 && own.Slots[i].Image == image) return static_cast<std::int16_t>(i);
  return -1;
}

std::string TileName(std::int16_t number, std::int16_t suit) {
  static const char* const honours[] = {"东风", "南风", "西风", "北风", "红中", "发财", "白板"};
  switch (suit) {
    case kHonours:
      return number >= 1 && number <= 7 ? honours[number - 1] : "";
    case kBamboo:
      return std::to_string(number) + "条";
    case kCharacters:
      return std::to_string(number) + "万";
    case kDots:
      return std::to_string(number) + "筒";
    default:
      return "";
  }
}
