#pragma once
// The first confirmed win of a hand: the record board's labels, WinnerSeat, and for an own
// win on a claimed tile that tile moved to the right end of the own hand.
struct Client;

void MarkWin(Client& c, int p);
