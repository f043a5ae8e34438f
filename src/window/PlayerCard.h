#pragma once
// The players' avatars: a click starts a private chat, a hover shows the player's card.
#include "runtime/Controls.h"

struct Client;

void Tou_Click(Client& c, int index);
void Tou_MouseMove(Client& c, int index);
// Every pointer move over the table window: the open card closes once the pointer is off its
// player's avatar, name, coins and level (over another player's, that one's card follows), and
// when the pointer leaves the window (`over` nullptr).
void CardPointerOver(Client& c, const rt::Control* over);
