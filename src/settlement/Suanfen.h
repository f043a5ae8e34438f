#pragma once
// The settlement report of a hand on the scoreboard.
struct Client;

void Suanfen(Client& c);
