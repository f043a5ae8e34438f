// The table's keys are not built yet: a key press does nothing.
#include "window/Keys.h"

void Pic1_KeyDown(Client&, int&, int) {}
