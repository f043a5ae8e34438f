#pragma once
// Program-wide state of the server link and the dispatcher that the other subsystems read.
#include <array>
#include <cstdint>
#include <string>


// A command as the codec reads and writes it: the command number, three record bytes (the
// middle one a seat bit) and four 16-bit values.
struct CommandRecord {
  std::int16_t Cmd = 0;
  std::uint8_t B2 = 0;
  std::uint8_t Seat = 0;
  std::uint8_t B4 = 0;
  std::array<std::int16_t, 4> V{};
};

constexpr int kPacketSize = 272;
// 128 packets; equal read and write positions mean empty, so at most 127 whole packets wait.
constexpr int kRingSize = 34816;
constexpr int kProxyReplySize = 1024;

using Packet272 = std::array<std::uint8_t, kPacketSize>;
using ByteRing = std::array<std::uint8_t, kRingSize>;

struct LinkState {
  // The rings and the packet most recently taken from the receive ring.
  ByteRing RecvRing{}, SendRing{};
  std::int32_t RecvReadPos = 0, RecvWritePos = 0;
  std::int32_t SendReadPos = 0, SendWritePos = 0;
  Packet272 Packet{};
  CommandRecord RecvCommand;
  std::array<std::uint8_t, 2> SessionToken{};
  // The text to send with the next chat command (UTF-8); the encoder cuts and clears it.
  std::string ChatText;
  bool SendPending = false;
  bool DataArrived = false;
  std::int16_t SendTicks = 0;
  std::int16_t RecvTicks = 0;

  std::array<std::int16_t, 4> HandDice{};
  std::int16_t HandNumber = 0;
  std::int16_t TurnSeconds = 8;
  std::int16_t CountdownSeconds = 0;
  std::int16_t TurnCountdownOn = 0;
  std::int16_t TurnCountdownTicks = 0;
  std::int16_t OfferedKongMask = 0;
  std::array<std::int16_t, 7> ClaimOffered{};
  std::int16_t MustDiscard = 0;
  std::uint8_t SpecialKongWindow = 0;
  std::array<std::uint8_t, 4> SpecialKongDraws{};
  std::int16_t ShangTaiDone = 0;
  std::int16_t DubaoSelect = 0;
  std::array<std::int16_t, 15> DubaoTiles{};
  std::array<std::int16_t, 4> DubaoSeats{};
  std::int16_t ShangTaiCount = 0;
  std::array<std::int16_t, 4> ShangTaiImages{};
  std::int16_t ChanPending = 0;
  std::int16_t ChanThisHand = 0;
  std::array<std::int16_t, 4> ChallengeAnswered{};
  std::array<std::int16_t, 4> ChallengeBubbleTicks{};
  std::int16_t BlinkOn = 0;
  std::int16_t BlinkImagePrev = -1;
  std::int16_t AtTable = 0;
  std::int16_t HandStarted = 0;
  std::int16_t HandInProgress = 0;
  std::int16_t ResultPackets = 0;
  std::int16_t ProfilesPending = 0;
  std::int16_t NamesReceived = 0;
  std::array<std::string, 4> SeatNames;
  std::int16_t ScoreBoardFill = 0;
  std::int16_t LeaveAfterRound = 0;
  std::int16_t AfterRoundMode = 0;
  std::array<std::array<std::int32_t, 53>, 4> ScoreTable{};
  std::array<std::int32_t, 4> SeatWealth{};
  std::int32_t WealthMultiplier = 0;
  std::array<std::int16_t, 4> RestoreFaceDown{};
  std::int16_t RestoreTaken = 0;
  std::int16_t RestoreMaxTaken = 0;
  std::int16_t RestoreDone = 0;
  // (suit index, rank - 1)
  std::array<std::array<std::int16_t, 9>, 4> SeenTiles{};
};

