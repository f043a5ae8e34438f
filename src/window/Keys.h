#pragma once
// The keys of the table surface (the boss key F1 among them).
struct Client;

void Pic1_KeyDown(Client& c, int& key, int shift);
