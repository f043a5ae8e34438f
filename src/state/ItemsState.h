#pragma once
// State of the item plug-in bridge: the plug-in object, the chests it lays out, its label and
// the treasure-chest pick.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "state/Flag.h"
#include "state/ItemPlugin.h"

// The gold count-up label of the chest pick.
struct GoldCountUpState {
  std::array<float, 4> step{};     // gold added per animation step, by relative seat
  std::array<double, 4> shown{};   // amount shown so far
  std::int16_t widestPrefix = 0;   // in half-width units
  std::int16_t amountLength = 0;   // characters of the largest amount
};

struct ItemsState {
  // -1 not used at this run, 0 not started or shut down, 1 loaded, 2 loaded with chests.
  std::int16_t PropState = 0;
  std::shared_ptr<ItemPlugin> PropObject;
  ChestGeometry Chest;
  std::int16_t ChestDisplayCleared = 0;

  // A timed plug-in label: ticks counted, ticks after which it goes.
  std::array<std::int16_t, 2> PropLabelTicks{};
  std::int16_t PropLabelTimed = 0;

  // The plug-in's settlement figures (PropScoreLines, PropScoreGold, PropScoreType).
  PropScoreInfo PropScore;

  // The chest pick.
  std::array<std::int16_t, 4> ChestPicks{-1, -1, -1, -1};
  std::int16_t ChestCountdownOn = 0;
  std::int16_t ChestTickCount = 0;
  std::int16_t ChestSecondsLeft = 0;
  std::int16_t PropUseBusy = 0;
  std::int16_t ChestAnimOn = 0;
  std::int16_t ChestAnimStep = 0;
  std::int16_t ChestAnimSteps = 0;
  GoldCountUpState GoldCountUp;
  std::array<std::string, 4> PropPrefixes;
};
