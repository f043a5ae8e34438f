#pragma once
// The automatic play of the own turn: the plain move when the turn time runs out, and the fast
// automatic mode, which plays like a player with the hand evaluator's judgements.
#include <cstdint>

struct Client;

// The turn ran out: the pass when none was sent, and the newest tile when a discard is due.
void TimeoutTurn(Client& c);
// The fast automatic mode: 上台 when offered, a win, a kong or a worthwhile pong, else the
// pass and the discard that leaves the best hand.
void AutoPlayTurn(Client& c);

// The tile whose removal leaves the best hand (wild and indicator tiles only when nothing
// else is held: then the newest tile).
std::int16_t ChooseDiscard(Client& c);
// Whether the pong of `tile` gains more than 150 for its suit; leaves its code in AiClaimTile.
bool AdviseClaim(Client& c, std::int16_t kind, std::uint8_t tile);
// Grey, disabled and hidden claim buttons; the chow and kong choices hidden too.
void CloseClaimPrompt(Client& c);
