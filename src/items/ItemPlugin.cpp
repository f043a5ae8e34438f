#include "items/ItemPlugin.h"

#include "app/Client.h"

void ExitGameDll(Client& c, int code) {
  if (c.items.PropObject) c.items.PropObject->ExitGame(code);
  c.items.PropObject.reset();
  c.items.PropState = 0;
}
