#pragma once
// The game server's protocol by name: the commands by number, and the layout every packet
// shares. Each command's own fields (from byte 16 on) are named beside its handler in
// src/dispatch, or beside its sender.
#include <cstdint>

// The command number, byte 3 of a packet. Some numbers mean one thing from the server and
// another from the client; both names are listed.
enum Command : std::int16_t {
  CmdDeal = 1,
  CmdDiscard = 2,             // both ways: a seat's discard; the own discard sent
  CmdPlayerNames = 3,
  CmdHandStart = 4,
  CmdDraw = 5,
  CmdClaimPrompt = 6,
  CmdClaim = 7,               // from the server: a seat's claim or win
  CmdClaimAnswer = 7,         // from the client: the answer to its prompt (pass included)
  CmdNothing = 8,             // ignored
  CmdHandResult = 9,
  CmdWildTile = 14,
  CmdRevealHand = 15,
  CmdTableState = 16,         // from the server: the table's state, by kind
  CmdReady = 16,              // from the client: ready for the next hand (V3 = 1)
  CmdLeaveTable = 16,         // from the client: leaving (every other byte 0)
  CmdScoreTable = 17,
  CmdLogin = 18,              // from the client
  CmdLoginAnswer = 18,        // from the server
  CmdChat = 19,
  CmdPlayerProfile = 20,
  CmdPlayerLeft = 21,
  CmdGameAborted = 22,
  CmdPlayerReady = 23,
  CmdKeepAlive = 24,
  CmdDealerChallenge = 26,        // from the server
  CmdDealerChallengeAnswer = 26,  // from the client
  CmdDrawKongVote = 27,           // from the server
  CmdDrawKongVoteAnswer = 27,     // from the client
  CmdReconnect = 28,
  CmdReconnectAnswer = 29,
  CmdTableRestore = 40,
  CmdTableRestoreHeader = 41,
  CmdItemQuery = 44,
  CmdItem = 45,
  CmdItemReward = 46,
  CmdOwnCoins = 91,
  CmdOtherCoins = 92,
};

// The layout every packet shares: byte offsets into the 272 bytes.
namespace packet {
constexpr int CmdHigh = 2;           // high byte of the command number (0)
constexpr int Cmd = 3;               // the command number
constexpr int Arg5 = 5;              // read by no command
constexpr int Seat = 6;              // a seat bit in the low nibble
constexpr int Arg7 = 7;              // the discard count of a restore
constexpr int Values = 8;            // V0..V3: four big-endian 16-bit words at 8, 10, 12, 14
constexpr int Body = 16;             // the command's own fields
constexpr int ChatMark = 236;        // 4 bytes big-endian: 272 or 260 marks an item message
constexpr int SessionToken = 260;    // 2 bytes
constexpr int ReconnectTicket = 268; // 4 bytes little-endian
// The byte of value word i (0..3): its high byte, then its low byte.
constexpr int ValueHigh(int i) { return Values + 2 * i; }
constexpr int ValueLow(int i) { return Values + 2 * i + 1; }
}  // namespace packet
