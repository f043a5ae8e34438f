#pragma once
// State of the tile moves of the player and onlooker views.
#include <array>
#include <cstdint>

struct MovesState {
  // The place where the newest discard-row tile lies (the row cursor just before it advanced);
  // one pair for the whole table, rewritten by every row placement.
  std::int16_t SavedRiverX = 0, SavedRiverY = 0;
  // Hand slots of the special sets' tiles found by the kong chooser: East, South, West, North
  // and Red, Green, White. An entry keeps its old value when its tile is not found.
  std::array<std::int16_t, 4> WindKongSlots{};
  std::array<std::int16_t, 3> DragonKongSlots{};
};
