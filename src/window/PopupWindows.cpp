/*
 * Hides or unloads the pop-up windows in groups; hiding skips windows that are not loaded, so none
 * is created just to be hidden.
 */
#include "window/PopupWindows.h"

#include "state/Client.h"
#include "settlement/HeroForm.h"
#include "settlement/ScoreForm.h"
#include "window/HuifuForm.h"
#include "window/InformationForm.h"
#include "window/TalkForm.h"

void HideChatWindows(Client& c) {
  c.huifu.hideIfLoaded();
  c.Talk.hideIfLoaded();
}

void HideBoards(Client& c) {
  c.Score.hideIfLoaded();
  c.Hero.hideIfLoaded();
}

void UnloadChatWindows(Client& c) {
  c.Talk.Unload();
  c.huifu.Unload();
  c.Information.Unload();
}
