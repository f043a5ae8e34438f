#pragma once
// The settlement report of a hand.
struct Client;

// Ends the hand for the table once its four score tables are in: the prompt to continue, the
// hand flags cleared, the held player-left command released and the ready countdown started.
// The scoreboard lists, the leaderboard row, the coins and the records file are not written
// here yet.
void Suanfen(Client& c);
