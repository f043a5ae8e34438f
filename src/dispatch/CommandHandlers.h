#pragma once
// The handlers of the server's commands that the dispatcher routes to, one per command, and
// the display of a received chat line. Each reads RecvCommand (the record) and Packet (the body).
#include <string>

#include "state/LinkState.h"

struct Client;

void OnDeal(Client& c, CommandRecord& rec);             // 1
void OnDiscard(Client& c, CommandRecord& rec);          // 2
void OnPlayerNames(Client& c, CommandRecord& rec);      // 3
void OnHandStart(Client& c, CommandRecord& rec);        // 4
void OnDraw(Client& c, CommandRecord& rec);             // 5
void OnClaimPrompt(Client& c, CommandRecord& rec);      // 6
void OnClaim(Client& c, CommandRecord& rec);            // 7
void OnHandResult(Client& c, CommandRecord& rec);       // 9
void OnWildTile(Client& c, CommandRecord& rec);         // 14
void OnRevealHand(Client& c, CommandRecord& rec);       // 15
void OnTableState(Client& c, CommandRecord& rec);       // 16
void OnScoreTable(Client& c, CommandRecord& rec);       // 17
void OnPlayerProfile(Client& c, CommandRecord& rec);    // 20
void OnPlayerLeft(Client& c, CommandRecord& rec);       // 21
void OnGameAborted(Client& c, CommandRecord& rec);      // 22
void OnPlayerReady(Client& c, CommandRecord& rec);      // 23
void OnDealerChallenge(Client& c, CommandRecord& rec);  // 26
void OnDrawKongVote(Client& c, CommandRecord& rec);     // 27
void OnTableRestore(Client& c, CommandRecord& rec);     // 40
void OnTableRestoreHeader(Client& c, CommandRecord& rec);  // 41
void OnItemPacket(Client& c, CommandRecord& rec);       // 44, 45 and every unlisted number
void OnItemReward(Client& c, CommandRecord& rec);       // 46
void OnOwnCoins(Client& c, CommandRecord& rec);         // 91
void OnOtherCoins(Client& c, CommandRecord& rec);       // 92

// Shows a received chat line (the decoder has taken the text from the body).
void ShowReceivedChat(Client& c, const std::string& text);
