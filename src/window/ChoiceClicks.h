#pragma once
// Clicks on the chow and kong choice pictures above the claim buttons.
struct Client;

void ChowChoiceClick(Client& c, int index);
void KongChoiceClick(Client& c, int index);
