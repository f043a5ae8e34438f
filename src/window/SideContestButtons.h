#pragma once
// The answers to the two side contests: the dealer challenge operZ(0..2) (拉庄 or 再拉一下,
// 庄踹, 过; command 26) and the draw-game kong vote imgHuangGang / imgBuHuangGang (command 27).
struct Client;

void DealerChallengeClick(Client& c, int index);
// Mouse over operZ(index): its hover picture, one button at a time.
void DealerChallengeHover(Client& c, int index);
// answer 1: kongs are void in a drawn hand (黄庄黄杠); 2: kongs count (黄庄不黄杠).
void KongVoteClick(Client& c, int answer);
void KongVoteHover(Client& c, int answer);

// The hover pictures back to the normal ones (the table's and the tiles' mouse moves).
void ResetChallengeHover(Client& c);
void ResetKongVoteHover(Client& c);
