#include "plugin/PluginCalls.h"

#include <limits>

#include "state/Client.h"
#include "plugin/LateBoundPlugin.h"

namespace {

constexpr int kChestSlotCount = 15;

// Creates the plug-in object through the plug-in host. A plug-in the host cannot find is not
// used for this run; one found but not created (it failed to load) is tried again later.
bool createPlugin(Client& c) {
  ItemsState& it = c.items;
  if (!IsSet(c.table.AtTable) || !c.rt.plugins.available(kItemPluginId)) {
    it.PropState = -1;
    return false;
  }
  std::shared_ptr<rt::PluginObject> object = c.rt.plugins.create(kItemPluginId);
  if (!object) return false;
  it.PropObject = std::make_shared<LateBoundPlugin>(std::move(object));
  return true;
}

void prepareChestImages(MainForm& m) {
  m.ImgProp(0).Visible = false;
  m.ImgProp(0).Enabled = false;
  for (int i = 1; i < kChestSlotCount; ++i) {
    if (!m.ImgProp.exists(i)) m.ImgProp.Load(i);
    m.ImgProp(i).Visible = false;
    m.ImgProp(i).Enabled = false;
  }
}

// The table window's id in the window system, as the plug-in's 32-bit handle (an X11 window id
// takes 29 bits); 0 when there is none.
std::int32_t tableWindowHandle(Client& c) {
  std::uint64_t id = c.rt.forms.windowId(c.main());
  return id <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) ? static_cast<std::int32_t>(id) : 0;
}

bool initialise(Client& c) {
  ItemsState& it = c.items;
  MainForm& m = c.main();
  m.Bank.Visible = true;
  m.Bank.ZOrder(0);
  m.KeyPreview = true;
  c.rt.random.Randomize(c.rt.loop.secondsOfDay());
  it.PropPrefixes = {};

  if (!it.PropObject && !createPlugin(c)) return false;
  if (!it.PropObject || !IsSet(c.table.AtTable)) {
    it.PropState = -1;
    return false;
  }
  it.PropState = -1;
  int scaleMode = c.win.ScaleY == 1.0f ? 1 : 2;
  if (!it.PropObject->Initdll(c.win.LoginAccount, c.win.LoginCredential, tableWindowHandle(c), scaleMode,
                              c.win.PropInitArg)) {
    c.link.PropPollOn = 0;
    it.PropState = 0;
    it.PropObject.reset();
    return false;
  }
  it.PropState = it.PropObject->GetBaoInfo(it.Chest) ? 2 : 1;
  prepareChestImages(m);
  c.link.PropPollOn = -1;
  return true;
}

}  // namespace

bool InitGameDll(Client& c) {
  // A failing call ends the start where it is, PropState as it stands then.
  try {
    return initialise(c);
  } catch (const std::exception&) {
    return false;
  }
}

void ClearPropShow(Client& c) {
  ItemsState& it = c.items;
  if (IsSet(it.ChestDisplayCleared)) return;
  it.ChestDisplayCleared = -1;
  MainForm& m = c.main();
  for (rt::Image* img : m.ImgProp.all()) {
    if (!img->Visible && !img->Enabled) continue;
    img->Visible = false;
    img->Enabled = false;
  }
  if (m.LbProp.Visible) {
    m.LbProp.Caption.clear();
    m.LbProp.Visible = false;
  }
  if (it.PropState > 0 && it.PropObject) it.PropObject->InitShowNext(true);
  it.PropScore.lines = {};
  it.PropScore.gold = {};
}

void ExitGameDll(Client& c, int code) {
  ItemsState& it = c.items;
  if (it.PropState <= 0) return;
  // A plug-in that fails its own shut-down is shut down all the same: the caller (leaving the
  // table, the end of the program) goes on.
  try {
    if (it.PropObject) it.PropObject->ExitGame(code);
  } catch (const std::exception&) {
  }
  it.PropState = 0;
  c.link.PropPollOn = 0;
  it.ChestCountdownOn = 0;
  it.ChestAnimOn = 0;
  it.ChestAnimStep = 0;
  // While the table window unloads (the end of the program) its controls go with it.
  MainForm* m = c.MainForm.loaded();
  if (!m) return;
  m->TimerProp.setEnabled(false);
  for (int i = m->ImgProp.UBound(); i >= 1; --i)
    if (m->ImgProp.exists(i)) m->ImgProp.Unload(i);
  m->ImgProp(0).Visible = false;
  m->ImgProp(0).Enabled = false;
  m->LbProp.Caption.clear();
  m->LbProp.Visible = false;
}

std::int16_t GetTextWidth(const std::string& text) {
  std::size_t width = rt::CodePage::ansiLength(text);
  return static_cast<std::int16_t>(std::min<std::size_t>(width, 32767));
}
