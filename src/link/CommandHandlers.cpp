// The command handlers not written yet: each receives its command and does nothing with it.
#include "link/CommandHandlers.h"

// Both parameters are unnamed, which keeps the common handler signature without unused-parameter
// warnings. The record comes by non-const reference, so a body that names it can change the
// caller's copy as well as read it.
void OnDeal(Client&, CommandRecord&) {}
void OnDiscard(Client&, CommandRecord&) {}
void OnPlayerNames(Client&, CommandRecord&) {}
void OnHandStart(Client&, CommandRecord&) {}
void OnDraw(Client&, CommandRecord&) {}
void OnClaimPrompt(Client&, CommandRecord&) {}
void OnClaim(Client&, CommandRecord&) {}
void OnHandResult(Client&, CommandRecord&) {}
void OnWildTile(Client&, CommandRecord&) {}
void OnRevealHand(Client&, CommandRecord&) {}
void OnTableState(Client&, CommandRecord&) {}
void OnScoreTable(Client&, CommandRecord&) {}
void OnPlayerProfile(Client&, CommandRecord&) {}
void OnPlayerLeft(Client&, CommandRecord&) {}
void OnGameAborted(Client&, CommandRecord&) {}
void OnPlayerReady(Client&, CommandRecord&) {}
void OnDealerChallenge(Client&, CommandRecord&) {}
void OnDrawKongVote(Client&, CommandRecord&) {}
void OnTableRestore(Client&, CommandRecord&) {}
void OnTableRestoreHeader(Client&, CommandRecord&) {}
void OnItemPacket(Client&, CommandRecord&) {}
void OnItemReward(Client&, CommandRecord&) {}
void OnOwnCoins(Client&, CommandRecord&) {}
void OnOtherCoins(Client&, CommandRecord&) {}
// Unlike the handlers above, this takes the text itself instead of a CommandRecord, and by const
// reference, so the caller's string cannot be altered through it.
void ShowReceivedChat(Client&, const std::string&) {}
