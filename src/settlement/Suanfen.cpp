// The settlement report is not built yet: showing the result writes nothing.
#include "settlement/Suanfen.h"

void Suanfen(Client&) {}
