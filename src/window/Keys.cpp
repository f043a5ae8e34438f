/*
 * Routes key presses from the table's controls to the plug-in, the boss key, the exit dialog and
 * the chat log. Each control has its own entry function, since they differ in which keys they pass
 * on and how much F1 closes. Where F1 does both, the plug-in gets the key before PressBossKey
 * hides the windows.
 */
#include "window/Keys.h"

#include "state/Client.h"
#include "window/VosSetForm.h"
#include "window/InformationForm.h"
#include "settlement/HeroForm.h"
#include "window/HuifuForm.h"
#include "window/TalkForm.h"
#include "settlement/ScoreForm.h"
#include "window/frmExit.h"
#include "runtime/Input.h"
#include "window/ChatEntry.h"
#include "window/HallWindow.h"

namespace {

void toPlugin(Client& c, int key) {
  if (c.items.PropState > 0 && c.items.PropObject) c.items.PropObject->SetKeyDown(key);
}

bool isFunctionKey(int key) { return key >= rt::vk::F1 && key <= rt::vk::F6; }

// The keys passed on to the plug-in is F1 only, then the boss key on F1.
void f1Only(Client& c, int key) {
  if (key != kBossKey) return;
  toPlugin(c, key);
  PressBossKey(c, true, true);
}

// The two marks last from one key press to the next, and any other key clears both: Alt, X, C
// opens nothing, since X wipes the mark of Alt.
void altThenC(Client& c, int key) {
  std::array<std::int16_t, 2>& s = c.win.AltCState;
  if (key == rt::vk::Menu) {
    s[0] = 1;
  } else if (key == rt::vk::C) {
    s[1] = 1;
  } else {
    s = {};
    return;
  }
  if (s[0] != 1 || s[1] != 1) return;
  s = {};
  ShowChatLog(c);
}

}  // namespace

// The card is unloaded while the others are only hidden and keep their contents.
void PressBossKey(Client& c, bool allWindows, bool stopTurnTime) {
  c.win.BossKeyMode = -1;
  c.Information.Unload();
  c.Talk.hideIfLoaded();
  c.huifu.hideIfLoaded();
  if (allWindows) {
    c.VosSet.hideIfLoaded();
    c.frmExit.Unload();
    c.Hero.hideIfLoaded();
    c.Score.hideIfLoaded();
  }
  if (stopTurnTime) c.win.TurnSeconds = 0;
  c.main().setWindowState(1);
  MinimizeHallWindow(c);
}

void Chat_KeyDown(Client& c, int& key, int) {
  if (isFunctionKey(key)) toPlugin(c, key);
  if (key == kBossKey) PressBossKey(c, true, true);
}

void Form_KeyDown(Client& c, int& key, int) {
  // With the focus in the chat line F2 to F6 are left to Chat_KeyDown; F1 goes on either way.
  if (key == kBossKey || (isFunctionKey(key) && !IsSet(c.win.ChatHasFocus))) toPlugin(c, key);
  // Pressed here, F1 leaves the boards and the turn time as they are.
  if (key == kBossKey) PressBossKey(c, false, false);
}

void Pic2_KeyDown(Client& c, int& key, int) { f1Only(c, key); }
void Sysmsg_KeyDown(Client& c, int, int& key, int) { f1Only(c, key); }

void ShowExitDialogFromKey(Client& c) {
  MainForm& m = c.main();
  // A second Esc closes the dialog again.
  if (c.frmExit.isLoaded() && c.frmExit.loaded()->Visible) {
    c.frmExit.loaded()->Hide();
    return;
  }
  frmExit& d = c.frmExit();
  d.Top = (m.Height - d.Height) / 2 + m.Top;
  d.Left = (m.Width - d.Width) / 2 + m.Left;
  if (c.table.HandNumber < 0) c.table.HandNumber = 0;
  // A running hand shows the label with the caption it already has. Between hands of an unfinished
  // round the caption is replaced, and an onlooker during a hand also falls through to that test.
  if (IsSet(c.table.HandInProgress) && !IsSet(c.win.OnlookerMode)) {
    d.Label2.Visible = true;
  } else if (!IsSet(c.settle.RoundComplete) && c.table.HandNumber != 0) {
    d.Label2.Caption = "您未打完一圈，逃跑会扣分！";
    d.Label2.Visible = true;
  } else {
    d.Label2.Visible = false;
  }
  d.Show();
}

void Pic1_KeyDown(Client& c, int& key, int) {
  if (key == rt::vk::Escape) {
    if (c.items.PropState > 0 && c.items.PropObject) c.items.PropObject->setbankstate(2);
    ShowExitDialogFromKey(c);
    return;
  }
  // F1 also reaches altThenC, where it clears a pending Alt.
  f1Only(c, key);
  altThenC(c, key);
}
