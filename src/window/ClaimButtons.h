#pragma once
// The claim buttons Operation(0..6) of the own prompt: 0 chow, 1 pong, 2 kong, 3 win, 4 pass,
// 5 上台, 6 独暴. The first accepted click answers the prompt; the choosers and senders of
// the tile moves fill the meld and send the answer.
struct Client;

// Click on Operation(index); the table's right click runs it with 4 (the pass).
void ClaimButtonClick(Client& c, int index);
// Claim buttons 0..4 grey, disabled and hidden; 上台 and 独暴 disabled and hidden.
void CloseClaimButtons(Client& c);
