/*
 * Shuts the item plug-in down by passing it the exit code, dropping this reference and zeroing
 * PropState; the display and chest functions have empty bodies.
 */
#include "items/ItemPlugin.h"

#include "app/Client.h"

void ExitGameDll(Client& c, int code) {
  if (c.items.PropObject) c.items.PropObject->ExitGame(code);
  c.items.PropObject.reset();
  c.items.PropState = 0;
}

void ShowPropText(Client&, std::string&) {}
void ShowPropMsg(Client&, std::string&, std::vector<std::int32_t>&, std::vector<std::int32_t>&) {}
void StartBaoXiang(Client&) {}
void ChestCountdownStep(Client&) {}
