#pragma once
// State of the item plug-in bridge.
#include <cstdint>


struct ItemsState {
  std::int16_t ChestDisplayCleared = 0;
};

