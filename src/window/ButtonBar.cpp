/*
 * Runs the nine buttons of the table's bar: their hover pictures and what a click does.
 * AnNiu_MouseMove and ResetButtonBarHover share the ButtonHover flags, so a picture is loaded only
 * when a button's hover state changes. AnNiu_Click checks the index and the button's latch, then
 * dispatches to the button's action. The start button carries state from press to press: it
 * latches itself, prepares the table once and reports the player ready.
 */
#include "window/ButtonBar.h"

#include <string>

#include "state/Client.h"
#include "wire/Protocol.h"
#include "window/VosSetForm.h"
#include "window/InformationForm.h"
#include "settlement/HeroForm.h"
#include "window/HuifuForm.h"
#include "window/TalkForm.h"
#include "settlement/ScoreForm.h"
#include "window/frmExit.h"
#include "window/frmOtherExit.h"
#include "settlement/RoundRecords.h"
#include "wire/Codec.h"
#include "runtime/CodePage.h"
#include "table/HandResets.h"
#include "table/PictureTables.h"
#include "table/TableClear.h"
#include "window/ChatEntry.h"
#include "window/HallWindow.h"
#include "window/Keys.h"
#include "table/WebPanels.h"

namespace {

// Entries of ButtonPictureIds: normal, then hover one further.
int normalEntry(const Client& c, int i) {
  // Buttons 0 and 1 own entries 0 to 3. Button 2 owns two pairs, 4 and 5 for the start picture and
  // 6 and 7 otherwise, which pushes the later buttons on by two: button 3 has 8 and 9, button 8
  // has 18 and 19.
  if (i < 2) return 2 * i;
  if (i == 2) return c.table.HandNumber < 1 && IsSet(c.win.ShowStartPicture) ? 4 : 6;
  return 2 * i + 2;
}

int hoverEntry(const Client& c, int i) {
  if (i == 2) return c.table.HandNumber <= 0 && IsSet(c.win.ShowStartPicture) ? 5 : 7;
  return normalEntry(c, i) + 1;
}

void showEntry(Client& c, int button, int entry) {
  LoadGifPicture(c, PictureId(c.table.pics.ButtonPictureIds[static_cast<std::size_t>(entry)]), "GIF",
                 c.main().AnNiu(button));
}

}  // namespace

void ResetButtonBarHover(Client& c) {
  for (int i = 0; i <= 8; ++i) {
    std::int16_t& hover = c.win.ButtonHover[static_cast<std::size_t>(i)];
    if (!IsSet(hover)) continue;
    hover = 0;
    showEntry(c, i, normalEntry(c, i));
  }
}

void AnNiu_MouseMove(Client& c, int index) {
  if (index < 0 || index > 8) return;
  std::int16_t& hover = c.win.ButtonHover[static_cast<std::size_t>(index)];
  // Mouse moves over an already lit button end here, so the picture is not loaded again at each
  // one.
  if (IsSet(hover)) return;
  hover = -1;
  showEntry(c, index, hoverEntry(c, index));
}

namespace {

// The hidden switch of the send button: the fast automatic mode on and off.
constexpr const char* kFastAutoOnPhrase = "qvmjk快速托管：开";
constexpr const char* kFastAutoOffPhrase = "qvmjk快速托管：关";
constexpr const char* kRulesPage = "http://info.brenlow.example/gameinfo/index.php?game=dwrx";

template <class Ref>
bool isShown(Ref& ref) {
  return ref.loaded() && ref.loaded()->Visible;
}

std::string trimmed(const std::string& s) {
  std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The plug-in's item warehouse closes before a dialog of the table opens.
void closeWarehouse(Client& c) {
  if (c.items.PropState > 0 && c.items.PropObject) c.items.PropObject->setbankstate(2);
}

// Centred over the table surface, in twips of the screen.
void centreOverTable(Client& c, rt::Form& f) {
  MainForm& m = c.main();
  // The dialog is placed in screen coordinates, so the window's and the surface's offsets are
  // added: a surface 600 high at 40 in a window at 100 puts a dialog 200 high at 200 + 100 + 40 =
  // 340.
  f.Top = (m.Pic1.Height - f.Height) / 2 + m.Top + m.Pic1.Top;
  f.Left = (m.Pic1.Width - f.Width) / 2 + m.Left + m.Pic1.Left;
}

// The line of the chat box as the Enter key composes it: a whisper to its seat (a seat 0
// whispers to everybody, naming the target), else a public line with the own nickname.
void sendChatLine(Client& c) {
  CommandRecord rec;
  rec.Cmd = CmdChat;
  rec.Seat = c.table.Players[0].SeatBit;
  MainForm& m = c.main();
  std::string text = m.Chat.text();
  WindowState& w = c.win;
  // A switch phrase is taken locally: the emptied text makes the next test return before anything
  // is sent.
  if (IsSet(w.CustomHall) && (text == kFastAutoOnPhrase || text == kFastAutoOffPhrase)) {
    bool on = text == kFastAutoOnPhrase;
    c.win.TurnSeconds = on ? 0 : 8;
    w.FastAutoMode = FlagOf(on);
    text.clear();
    m.Chat.setText("");
  }
  if (text.empty() || trimmed(text) == w.WhisperPrefix) return;
  const std::string& nickname = c.table.PlayerInfos[0].Nickname;
  if (!w.WhisperPrefix.empty() && text.find(w.WhisperPrefix) != std::string::npos) {
    rec.V[1] = w.WhisperSeat;
    std::size_t prefixLength = rt::utf8Length(w.WhisperPrefix);
    text = rt::utf8Sub(text, prefixLength, rt::utf8Length(text));
    // With seat 0, own nickname A and the prefix 你对B说 ：, the line 你对B说 ：hi goes out as A对B说 ：hi;
    // starting at character 1 leaves out the leading 你.
    if (w.WhisperSeat == 0) text = nickname + rt::utf8Sub(w.WhisperPrefix, 1, prefixLength) + text;
  } else {
    text = nickname + "说道： " + text;
  }
  c.link.ChatText = text;
  w.WhisperPrefix.clear();
  m.Chat.setText("");
  SendCommand(c, rec);
}

void toggleChatLog(Client& c) {
  if (isShown(c.Talk)) {
    c.Talk.loaded()->Hide();
    return;
  }
  ShowChatLog(c);
}

// Ready for the next hand: once per hand; after the table broke up, back to the hall.
void start(Client& c) {
  WindowState& w = c.win;
  MainForm& m = c.main();
  c.Hero.hideIfLoaded();
  c.Score.hideIfLoaded();
  // Comes before the latch test, so the button still leads back to the hall when it was already
  // pressed for this hand. AnNiu_Click exempts button 2 from its own latch test, which lets a
  // latched press get here.
  if (IsSet(c.table.TableBroken)) {
    EmptyTableToIdle(c);
    if (FindHallWindow(c) == 0) {
      c.rt.services.End();
      return;
    }
    m.setWindowState(1);
    RestoreHallWindow(c);
    return;
  }
  if (IsSet(w.ButtonLatch[2])) return;
  w.ShowStartPicture = 0;
  // Entry 6 is what normalEntry gives once ShowStartPicture is 0, so a later hover reset loads the
  // same picture.
  showEntry(c, 2, 6);
  m.OK(0).Visible = true;
  m.OK(0).ZOrder(0);
  w.StartPressed = -1;
  c.win.ReadyCountdownOn = false;
  m.Time_Img.Visible = false;
  m.Number.Visible = false;
  w.ButtonLatch[2] = -1;
  // The geometry, table and player resets run on the first press; while FirstHandReady stays set,
  // later presses skip them and just report ready.
  if (!IsSet(w.FirstHandReady)) {
    ResetTableGeometry(c);
    ClearTable(c);
    ResetPlayersOnStart(c);
    w.FirstHandReady = -1;
  }
  CommandRecord ready;
  ready.Cmd = CmdReady;
  ready.Seat = c.table.Players[0].SeatBit;
  ready.V[3] = 1;
  SendCommand(c, ready);
  if (IsSet(c.table.ShufflePending) && IsSet(c.table.RandomSeatMode)) StartSeatShuffle(c);
}

void toggleSettings(Client& c) {
  if (isShown(c.VosSet)) {
    c.VosSet.loaded()->Hide();
    return;
  }
  MainForm& m = c.main();
  VosSetForm& v = c.VosSet();
  // At a height of 200 the top lies 270 above the surface's lower edge, leaving 70 free below; the
  // width leaves a tenth of itself on the right.
  v.Top = m.Top + m.Pic1.Top + m.Pic1.Height - 1.35 * v.Height;
  v.Left = m.Left + m.Pic1.Left + m.Pic1.Width - 1.1 * v.Width;
  v.Show();
}

void hideGame(Client& c) {
  MinimiseTableAndDialogs(c);
  int key = kBossKey;
  Form_KeyDown(c, key, 0);
}

void toggleRecord(Client& c) {
  // Record and history each hide the other first, so the two dialogs, centred on the same spot, do
  // not overlap.
  c.Hero.hideIfLoaded();
  if (isShown(c.Score)) {
    c.Score.loaded()->Hide();
    return;
  }
  // The board shows the hand just written, or the one before while the report is being filled.
  LoadRoundRecord(c, static_cast<std::int16_t>(c.table.HandNumber - (IsSet(c.settle.ScoreBoardFill) ? 1 : 0)));
  ScoreForm& s = c.Score();
  centreOverTable(c, s);
  s.Show();
}

void toggleHistory(Client& c) {
  c.Score.hideIfLoaded();
  if (isShown(c.Hero)) {
    c.Hero.loaded()->Hide();
    return;
  }
  HeroForm& h = c.Hero();
  centreOverTable(c, h);
  h.Show();
}

void toggleExitDialog(Client& c) {
  MainForm& m = c.main();
  frmExit& d = c.frmExit();
  if (d.Visible) {
    d.Hide();
  } else {
    if (c.table.HandNumber < 0) c.table.HandNumber = 0;
    d.Label2.Visible = IsSet(c.table.HandInProgress) && !IsSet(c.win.OnlookerMode);
    d.Show();
  }
  d.TopMost = true;
  d.Left = (m.Pic1.Width - d.Width) / 2 + m.Left;
  d.Top = (m.Pic1.Height - d.Height) / 2 + m.Top;
}

}  // namespace

void MinimiseTableAndDialogs(Client& c) {
  c.main().setWindowState(1);
  c.Hero.hideIfLoaded();
  c.Score.hideIfLoaded();
  c.Talk.hideIfLoaded();
  c.huifu.hideIfLoaded();
  c.VosSet.hideIfLoaded();
  c.frmExit.hideIfLoaded();
  c.frmOtherExit.hideIfLoaded();
  c.Information.hideIfLoaded();
}

void AnNiu_Click(Client& c, int index) {
  // The index also addresses ButtonLatch, so it must be in range before the latch is read.
  if (index < 0 || index > 8) return;
  if (index != 2 && IsSet(c.win.ButtonLatch[static_cast<std::size_t>(index)])) return;
  switch (index) {
    case 0: sendChatLine(c); break;
    case 1: toggleChatLog(c); break;
    case 2: start(c); break;
    case 3:
      toggleSettings(c);
      closeWarehouse(c);
      break;
    case 4: hideGame(c); break;
    case 5:
      toggleRecord(c);
      closeWarehouse(c);
      break;
    case 6:
      toggleHistory(c);
      closeWarehouse(c);
      break;
    case 7: c.rt.services.shellOpen(kRulesPage); break;
    case 8:
      closeWarehouse(c);
      toggleExitDialog(c);
      break;
  }
}
