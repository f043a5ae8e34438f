#pragma once
// Preparing the table state for a new hand: the screen side (ResetTableGeometry) and the four
// player records with the per-hand counters (the two player resets).
struct Client;

// No tile at the centre, the discard sizes, every tile image, claim button and ready mark
// hidden, the ready marks placed, the seat names emptied.
void ResetTableGeometry(Client& c);
// The player reset at the first start of a hand (start button, ready countdown): leaves
// HandStarted as it is, so the all-ready check stays on after a played hand.
void ResetPlayersOnStart(Client& c);
// The player reset of the dispatcher's paths and of every return to the hall: also turns the
// all-ready check off until the next hand start.
void ResetPlayers(Client& c);
