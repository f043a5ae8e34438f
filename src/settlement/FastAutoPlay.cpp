#include "settlement/AutoPlay.h"

void AutoPlayTurn(Client&) {}
