/*
 * Opens, switches or hides the one phrase window that two buttons share, and swaps the pictures of
 * those buttons as the mouse moves. Word1Hover and Word2Hover record that a hover picture is
 * showing: a move over the button sets the flag, and a move over the location bar loads the normal
 * picture and clears it.
 */
#include "window/QuickPhrases.h"

#include "state/Client.h"
#include "window/HuifuForm.h"
#include "window/TalkForm.h"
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
  // The visible list tells whose window is open: while List1 shows, imgword1 hides the window, but
  // imgword2 passes this test and swaps in List2.
  if (mine.Visible) {
    h.Hide();
    return;
  }
  mine.Visible = true;
  other.Visible = false;
}

void hover(Client& c, std::int16_t& flag, int picture, rt::Image& button) {
  if (IsSet(flag)) return;
  LoadGifPicture(c, picture, "GIF", button);
  flag = -1;
}

}  // namespace

void imgword1_Click(Client& c) { openPhrases(c, false); }
void imgword2_Click(Client& c) { openPhrases(c, true); }

void imgword1_MouseMove(Client& c) { hover(c, c.win.Word1Hover, kWord1Hover, c.main().imgword1); }
void imgword2_MouseMove(Client& c) { hover(c, c.win.Word2Hover, kWord2Hover, c.main().imgword2); }

void imgLocation_MouseMove(Client& c) {
  WindowState& w = c.win;
  MainForm& m = c.main();
  if (IsSet(w.Word1Hover)) {
    LoadGifPicture(c, kWord1Normal, "GIF", m.imgword1);
    w.Word1Hover = 0;
  }
  if (IsSet(w.Word2Hover)) {
    LoadGifPicture(c, kWord2Normal, "GIF", m.imgword2);
    w.Word2Hover = 0;
  }
  if (IsSet(w.BankHoverShown)) {
    LoadGifPicture(c, kBankNormal, "GIF", m.Bank);
    w.BankHoverShown = 0;
  }
}
