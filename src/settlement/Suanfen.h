#pragma once
// The settlement report of a hand.
struct Client;

// Writes the hand's report once its four score tables are in: each seat's itemised list and
// final score on the scoreboard, one row of the leaderboard, the hand's result on the players'
// coins, points, win and loss counters and level titles, and the table's running totals; then
// shows the scoreboard, ends the hand for the table (the prompt to continue, the held
// player-left command released, the ready countdown started) and saves the hand's record.
void Suanfen(Client& c);
