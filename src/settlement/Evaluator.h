#pragma once
// The automatic player's measure of the own concealed hand, one suit at a time: the hand is
// counted into tables by suit and rank, then the best melds are taken out of a suit and the
// tiles left over are scored, with the tiles already seen on the table in mind.
#include <array>
#include <cstdint>

#include "state/SettlementState.h"

struct Client;

// Rebuilds the counts from the own concealed hand (wild and indicator tiles left out) and
// clears the used tiles. Every slot scanned keeps only the low byte of its tile code.
void CountHandTiles(Client& c);

// Value of the suit of `tile` in the current counts. Kind 0 (and 3, after a pong whose two hand
// tiles the caller took out): the counts as they are; kind 1: with one tile of that kind taken
// out for the evaluation. An evaluation consumes the counts: count again before the next one.
std::int16_t EvaluateSuit(Client& c, std::int16_t kind, std::uint8_t tile);
