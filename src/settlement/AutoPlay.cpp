// The automatic play is not built yet: a run-out turn is answered by nothing.
#include "settlement/AutoPlay.h"

void TimeoutTurn(Client&) {}
void AutoPlayTurn(Client&) {}
