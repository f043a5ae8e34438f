/*
 * Turns typed keys and avatar clicks into public lines or whispers. A click puts a prefix naming
 * the target into the box; on Enter ComposeChatText builds the outgoing form without it. Backspace
 * at the prefix works in two steps: SendChatLine saves the line and marks the removal, then
 * Chat_Change finishes it. ChatAllowed drops on Enter and TimerChat raises it again.
 */
#include "window/ChatEntry.h"

#include "state/Client.h"
#include "wire/Protocol.h"
#include "window/TalkForm.h"
#include "wire/Codec.h"
#include "runtime/CodePage.h"
#include "window/PlayerCard.h"

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kLogLimit = 100;
const std::string kSaid = "说道： ";

std::string trimBlanks(const std::string& s) {
  std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The text without its first n characters.
std::string dropChars(const std::string& s, std::size_t n) { return rt::utf8Sub(s, n, rt::utf8Length(s)); }

void caretToEnd(rt::TextBox& box) { box.SelStart = static_cast<int>(rt::utf8Length(box.text())); }

void sendTypedLine(Client& c) {
  WindowState& w = c.win;
  MainForm& m = c.main();
  // Until TimerChat_Timer sets ChatAllowed again, a typed line is discarded with a notice in the
  // log instead of being queued.
  if (!IsSet(w.ChatAllowed)) {
    if (m.Chat.text().empty()) return;
    AddChatLogLine(c, "（发送消息太快！）");
    m.Chat.setText("");
    return;
  }
  w.ChatAllowed = 0;
  m.TimerChat.setEnabled(true);
  CommandRecord rec;
  rec.Cmd = CmdChat;
  rec.Seat = c.table.Players[0].SeatBit;
  std::string text = m.Chat.text();
  // An empty line, or one holding only the prefix, stays in the box; the limit still runs.
  if (text.empty() || trimBlanks(text) == w.WhisperPrefix) return;
  bool holdsPrefix = !w.WhisperPrefix.empty() && text.find(w.WhisperPrefix) != std::string::npos;
  // The prefix stands at the start of the line.
  if (holdsPrefix) text = dropChars(text, rt::utf8Length(w.WhisperPrefix));
  c.link.ChatText = ComposeChatText(c, text, holdsPrefix, rec.V[1]);
  // Cleared only now, because ComposeChatText still reads the prefix for a whisper to seat 0.
  w.WhisperPrefix.clear();
  m.Chat.setText("");
  SendCommand(c, rec);
}

}  // namespace

std::string WhisperPrefixFor(Client& c, int i) {
  // The first character stands for the speaker; ComposeChatText drops exactly that one and puts
  // the own nickname there.
  return "你对" + c.table.PlayerInfos[static_cast<std::size_t>(i)].Nickname + "说 ：";
}

std::string ComposeChatText(Client& c, const std::string& text, bool whisper, std::int16_t& v1) {
  const WindowState& w = c.win;
  const std::string& own = c.table.PlayerInfos[0].Nickname;
  v1 = 0;
  if (!whisper) return own + kSaid + text;
  if (w.WhisperSeat == 0) return own + dropChars(w.WhisperPrefix, 1) + text;
  v1 = w.WhisperSeat;
  return text;
}

void AddChatLogLine(Client& c, const std::string& line) {
  rt::ListBox& log = c.Talk().Text1;
  log.AddItem(line);
  log.TopIndex = log.ListCount() - 1;
}

void SendChatLine(Client& c, int keyAscii) {
  c.rt.random.Randomize(c.rt.loop.secondsOfDay());
  rt::ListBox& log = c.Talk().Text1;
  // The whole log is emptied at the first key press that finds 101 or more lines.
  if (log.ListCount() > kLogLimit) log.Clear();
  WindowState& w = c.win;
  if (keyAscii == kEnter) {
    if (!IsSet(w.OnlookerMode)) sendTypedLine(c);
    return;
  }
  if (keyAscii != kBackspace || w.WhisperPrefix.empty()) return;
  rt::TextBox& chat = c.main().Chat;
  w.LineBeforeBackspace = chat.text();
  // With a prefix of 6 characters, a caret at 6 or before marks the removal, while at 7 Backspace
  // takes one ordinary character.
  if (chat.SelStart <= static_cast<int>(rt::utf8Length(w.WhisperPrefix))) w.PrefixRemovalPending = -1;
}

void Chat_Change(Client& c) {
  WindowState& w = c.win;
  if (!IsSet(w.PrefixRemovalPending)) return;
  // Reset before setText, so a change event raised by that call returns at the test above.
  w.PrefixRemovalPending = 0;
  rt::TextBox& chat = c.main().Chat;
  // Starts from the saved line, since the box has already lost a character to the key.
  std::string rest = dropChars(w.LineBeforeBackspace, rt::utf8Length(w.WhisperPrefix));
  w.WhisperPrefix.clear();
  w.WhisperSeat = 0;
  chat.setText(rest);
  caretToEnd(chat);
}

void Chat_GotFocus(Client& c) { c.win.ChatHasFocus = -1; }
void Chat_LostFocus(Client& c) { c.win.ChatHasFocus = 0; }

void TimerChat_Timer(Client& c) {
  c.main().TimerChat.setEnabled(false);
  c.win.ChatAllowed = -1;
}

void Tou_Click(Client& c, int index) {
  if (!IsSet(c.table.AtTable) || index <= 0 || index > 3) return;
  if (c.table.PlayerInfos[static_cast<std::size_t>(index)].Nickname.empty()) return;
  WindowState& w = c.win;
  MainForm& m = c.main();
  w.WhisperSeat = c.table.Players[static_cast<std::size_t>(index)].SeatBit;
  std::string rest = m.Chat.text();
  // An older prefix is taken off first, so choosing another player replaces the target and keeps
  // the typed text.
  if (!rest.empty() && !w.WhisperPrefix.empty() && rest.find(w.WhisperPrefix) != std::string::npos)
    rest = dropChars(rest, rt::utf8Length(w.WhisperPrefix));
  w.WhisperPrefix = WhisperPrefixFor(c, index);
  m.Chat.setText(w.WhisperPrefix + rest);
  caretToEnd(m.Chat);
  m.SetFocus(&m.Chat);
}

void PlaceAtChatLog(Client& c, rt::Form& f) {
  MainForm& m = c.main();
  // Its corner at a share of the table (of the whole window on the small screen).
  bool small = c.win.ScaleY < 1;
  f.Top = m.Pic1.Top + m.Top + (small ? m.Height * 0.6 : m.Pic1.Height * 0.66);
  f.Left = m.Pic1.Left + m.Left + (small ? m.Width * 0.27 : m.Pic1.Width * 0.3);
}

void Lbchat_Click(Client& c) {
  TalkForm& t = c.Talk();
  if (t.Visible) {
    t.Hide();
    return;
  }
  ShowChatLog(c);
}

void ShowChatLog(Client& c) {
  TalkForm& t = c.Talk();
  t.TopMost = true;
  // Worked out at each showing, so the log follows a table window that has moved.
  PlaceAtChatLog(c, t);
  t.Show();
}
