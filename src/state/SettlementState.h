#pragma once
// State of the settlement, the records and the automatic play.
#include <array>
#include <cstdint>
#include <string>

#include "state/Flag.h"

// 16-bit counts by suit index (0 honours, 1 bamboo, 2 characters, 3 dots) and rank - 1.
using SuitRankTable = std::array<std::array<std::int16_t, 9>, 4>;

struct AiTables {
  SuitRankTable AiTileCounts{};  // tiles the evaluation still has in hand
  SuitRankTable AiUsedTiles{};   // tiles the evaluation has put into melds
  SuitRankTable AiWeights{};     // scratch: how tied each held tile is to its neighbours
};

struct SettlementState {
  std::int16_t AiPassedWins = 0;
  std::array<double, 4> RoundScore{};
  std::int16_t RoundWasDrawn = 0;
  // The automatic player: the evaluator's tables and the tile of the pong it judged.
  AiTables ai;
  std::int16_t AiClaimTile = 0;
  // The system line has said that the hand records file cannot be written.
  bool RecordsUnsavedShown = false;

  // The hand's results and the round: score tables, result lines, what follows the round.
  std::int16_t ResultDisplayDue = 0;
  std::array<double, 4> SessionTotal{};
  // Leaving and the closed table.
  std::int16_t RoundComplete = 0;
  std::int16_t ResultPackets = 0;
  std::int16_t ScoreBoardFill = 0;
  std::int16_t LeaveAfterRound = 0;
  std::int16_t AfterRoundMode = 0;
  std::array<std::array<std::int32_t, 53>, 4> ScoreTable{};
  // Hand results.
  std::int16_t ScoreTablesReceived = 0;
  std::string ResultText;
  std::uint8_t ResultPercent = 0;
  std::array<std::int16_t, 4> SeatCapped{};
};

