#pragma once
// The first confirmed win of a hand: the record board's labels, WinnerSeat, and for an own
// win on a claimed tile that tile moved to the right end of the own hand.
struct Client;

// The first win of the hand: the scoreboard's names coloured (the winner's red, the others
// green) and WinnerSeat set; false, doing nothing, when the hand has its winner already.
bool MarkFirstWinner(Client& c, int p);
void MarkWin(Client& c, int p);
