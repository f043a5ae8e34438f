#pragma once
// State of the item plug-in bridge.
#include <cstdint>
#include <memory>

#include "items/ItemPlugin.h"

struct ItemsState {
  std::int16_t ChestDisplayCleared = 0;
  // 0 no plug-in; above 0 loaded (2: it offers the chest pick).
  std::int16_t PropState = 0;
  std::shared_ptr<ItemPlugin> PropObject;
  std::int16_t ChestCountdownOn = 0;
  std::int16_t PropUseBusy = 0;
  PropScoreInfo PropScore;
};
