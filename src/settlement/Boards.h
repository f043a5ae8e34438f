#pragma once
// What the scoreboard and the leaderboard share: their place over the table.
#include "runtime/Form.h"

struct Client;

// Centres a board over the table surface Pic1 (twips of the screen).
void CentreOverTable(Client& c, rt::Form& board);
