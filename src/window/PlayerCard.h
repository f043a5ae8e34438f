#pragma once
// The players' avatars: a click starts a private chat, a hover shows the player's card.
struct Client;

void Tou_Click(Client& c, int index);
void Tou_MouseMove(Client& c, int index);
