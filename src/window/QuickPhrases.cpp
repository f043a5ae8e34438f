#include "window/QuickPhrases.h"

#include "state/Client.h"
#include "wire/Protocol.h"
#include "window/HuifuForm.h"
#include "window/TalkForm.h"
#include "wire/Codec.h"
#include "table/PictureTables.h"
#include "window/ChatEntry.h"

namespace {

constexpr int kWord1Normal = 500, kWord1Hover = 501, kWord2Normal = 502, kWord2Hover = 503;
constexpr int kBankNormal = 450;

void openPhrases(Client& c, bool voice) {
  if (TalkForm* t = c.Talk.loaded(); t && t->Visible) t->Hide();
  HuifuForm& h = c.huifu();
  rt::ListBox& mine = voice ? h.List2 : h.List1;
  rt::ListBox& other = voice ? h.List1 : h.List2;
  if (!h.Visible) {
    h.TopMost = true;
    PlaceAtChatLog(c, h);
    h.Show();
    mine.Visible = true;
    other.Visible = false;
    return;
  }
  if (mine.Visible) {
    h.Hide();
    return;
  }
  mine.Visible = true;
  other.Visible = false;
}

void hover(Client& c, std::int16_t& flag, int picture, rt::Image& button) {
  if (flag) return;
  LoadGifPicture(c, picture, "GIF", button);
  flag = -1;
}

// Sends the phrase on `line` (0-based) of the list as chat with V0 = kind, V2 = v2.
void sendPhrase(Client& c, const rt::ListBox& list, std::int16_t kind, std::int16_t v2) {
  int line = list.ListIndex;
  // Without a selected line there is no phrase to send.
  if (line < 0 || line >= list.ListCount()) return;
  CommandRecord rec;
  rec.Cmd = CmdChat;
  rec.Seat = c.table.Players[0].SeatBit;
  rec.V[0] = kind;
  rec.V[2] = v2;
  rec.V[3] = static_cast<std::int16_t>(line + 1);
  WindowState& w = c.win;
  MainForm& m = c.main();
  bool holdsPrefix = !w.WhisperPrefix.empty() && m.Chat.text().find(w.WhisperPrefix) != std::string::npos;
  c.link.ChatText = ComposeChatText(c, list.List(line), holdsPrefix, rec.V[1]);
  m.Chat.setText("");
  w.WhisperPrefix.clear();
  SendCommand(c, rec);
  c.huifu().Hide();
}

}  // namespace

void imgword1_Click(Client& c) { openPhrases(c, false); }
void imgword2_Click(Client& c) { openPhrases(c, true); }

void imgword1_MouseMove(Client& c) { hover(c, c.win.Word1Hover, kWord1Hover, c.main().imgword1); }
void imgword2_MouseMove(Client& c) { hover(c, c.win.Word2Hover, kWord2Hover, c.main().imgword2); }

void imgLocation_MouseMove(Client& c) {
  WindowState& w = c.win;
  MainForm& m = c.main();
  if (w.Word1Hover == -1) {
    LoadGifPicture(c, kWord1Normal, "GIF", m.imgword1);
    w.Word1Hover = 0;
  }
  if (w.Word2Hover == -1) {
    LoadGifPicture(c, kWord2Normal, "GIF", m.imgword2);
    w.Word2Hover = 0;
  }
  if (w.BankHoverShown) {
    LoadGifPicture(c, kBankNormal, "GIF", m.Bank);
    w.BankHoverShown = 0;
  }
}

void List1_DblClick(Client& c) {
  const rt::ListBox& list = c.huifu().List1;
  if (list.ListCount() == 0) return;
  sendPhrase(c, list, 2, 0);
}

void List2_DblClick(Client& c) { sendPhrase(c, c.huifu().List2, 1, 97); }
