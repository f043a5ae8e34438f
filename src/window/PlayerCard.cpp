// The avatar click and the player card are not built yet: they do nothing.
#include "window/PlayerCard.h"

void Tou_Click(Client&, int) {}
void Tou_MouseMove(Client&, int) {}
