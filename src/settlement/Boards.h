#pragma once
// What the scoreboard and the leaderboard share with the rest of the client: their place over
// the table and their return to empty when the table goes idle.
#include "runtime/Form.h"

struct Client;

// Centres a board over the table surface Pic1 (twips of the screen).
void CentreOverTable(Client& c, rt::Form& board);
// Empties both boards (avatars, names, lists and totals) and hides them.
void ClearBoards(Client& c);
