#include "items/PluginCalls.h"

#include "app/Client.h"

// The plug-in object comes from the plug-in host; without one, or away from the table, the
// table plays without items.
bool InitGameDll(Client& c) {
  ItemsState& it = c.items;
  if (!it.PropObject || c.link.AtTable == 0) {
    it.PropState = -1;
    return false;
  }
  it.PropState = 1;
  return true;
}

void ClearPropShow(Client& c) {
  ItemsState& it = c.items;
  if (it.ChestDisplayCleared != 0) return;
  it.ChestDisplayCleared = -1;
  MainForm& m = c.main();
  for (rt::Image* img : m.ImgProp.all()) {
    img->Visible = false;
    img->Enabled = false;
  }
  if (m.LbProp.Visible) {
    m.LbProp.Caption.clear();
    m.LbProp.Visible = false;
  }
  if (it.PropState > 0 && it.PropObject) it.PropObject->InitShowNext(true);
}
