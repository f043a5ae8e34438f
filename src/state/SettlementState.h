#pragma once
// State of the settlement, the records and the automatic play.
#include <array>
#include <cstdint>

#include "settlement/Evaluator.h"


struct SettlementState {
  std::int16_t AiPassedWins = 0;
  std::array<double, 4> RoundScore{};
  std::int16_t RoundWasDrawn = 0;
  // The automatic player: the evaluator's tables and the tile of the pong it judged.
  AiTables ai;
  std::int16_t AiClaimTile = 0;
  // The system line has said that the hand records file cannot be written.
  bool RecordsUnsavedShown = false;
};

