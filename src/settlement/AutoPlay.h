#pragma once
// The automatic play: the answer to an own turn whose time ran out, and the fast mode.
struct Client;

// The turn ran out: answers the own prompt for the player.
void TimeoutTurn(Client& c);
// The fast automatic mode: plays the own prompt.
void AutoPlayTurn(Client& c);
