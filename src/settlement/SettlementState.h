#pragma once
// State of the settlement, the records and the automatic play.
#include <array>
#include <cstdint>


struct SettlementState {
  std::int16_t AiPassedWins = 0;
  std::array<double, 4> RoundScore{};
  std::int16_t RoundWasDrawn = 0;
};

