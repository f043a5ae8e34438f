/*
 * Drives two browser panels, one for adverts and one for the seat shuffle page. WireWebPanels must
 * run first, since it connects the browsers' events to the handlers. A failed advert navigation
 * sets AdPanelFailed, which both paths that would show that panel test beforehand.
 */
#include "table/WebPanels.h"

#include "state/Client.h"

void WireWebPanels(Client& c, MainForm& m) {
  // The handlers hold the client by reference, so it must outlive them.
  m.WebBrowser1.DocumentComplete = [&c](const std::string& url) { WebBrowser1_DocumentComplete(c, url); };
  m.WebBrowser1.NavigateError = [&c](const std::string& url, int status) { WebBrowser1_NavigateError(c, url, status); };
  m.WebBrowser2.DownloadComplete = [&c] { WebBrowser2_DownloadComplete(c); };
  m.WebBrowser2.NavigateError = [&c](const std::string& url, int status) { WebBrowser2_NavigateError(c, url, status); };
}

void ShowAdvertPanel(Client& c, const std::string& address) {
  MainForm& m = c.main();
  m.WebBrowser1.Navigate(address);
  if (IsSet(c.win.AdPanelFailed)) return;
  m.WebBrowser1.Visible = true;
}

void PlaceAdvertPanel(Client& c, double scaleX, double scaleY) {
  MainForm& m = c.main();
  m.WebBrowser1.Move(m.Bird.Left + 2, m.Bird.Top + 2, 82 * scaleX, 80 * scaleY);
  m.WebBrowser1.Visible = false;
}

void ShowShufflePanel(Client& c) {
  MainForm& m = c.main();
  m.WebBrowser2.Navigate(c.table.ShufflePageUrl);
  m.WebBrowser2.ZOrder(0);
  m.WebBrowser2.Visible = true;
}

void HideShufflePanel(Client& c) { c.main().WebBrowser2.Visible = false; }

void WebBrowser1_DocumentComplete(Client& c, const std::string& url) {
  (void)url;
  MainForm& m = c.main();
  // The advert page gets no context menu either.
  c.win.M_Dom1 = m.WebBrowser1.Document();
  if (c.win.M_Dom1) c.win.M_Dom1->oncontextmenu = [&c] { return M_Dom1_oncontextmenu(c); };
  if (IsSet(c.win.AdPanelFailed)) return;
  m.WebBrowser1.Move(m.Bird.Left + 2, m.Bird.Top + 2);
  m.WebBrowser1.ZOrder(0);
  m.WebBrowser1.Visible = true;
}

void WebBrowser1_NavigateError(Client& c, const std::string& url, int statusCode) {
  (void)url;
  (void)statusCode;
  c.main().WebBrowser1.Visible = false;
  // With the flag set, a DocumentComplete that arrives after the error cannot bring the panel
  // back.
  c.win.AdPanelFailed = -1;
}

void WebBrowser2_DownloadComplete(Client& c) {
  c.win.M_Dom2 = c.main().WebBrowser2.Document();
  if (c.win.M_Dom2) c.win.M_Dom2->oncontextmenu = [&c] { return M_Dom2_oncontextmenu(c); };
}

void WebBrowser2_NavigateError(Client& c, const std::string& url, int statusCode) {
  (void)url;
  (void)statusCode;
  HideShufflePanel(c);
}

bool M_Dom1_oncontextmenu(Client& c) {
  (void)c;
  // False cancels the browser's own context menu.
  return false;
}

bool M_Dom2_oncontextmenu(Client& c) {
  (void)c;
  return false;
}

void StartSeatShuffle(Client& c) {
  MainForm& m = c.main();
  // The caller start sends the ready command with the own seat bit before this zeroes it; the
  // other order would send seat 0.
  for (PlayerRecord& p : c.table.Players) p.SeatBit = 0;
  m.ImgShuffle.Visible = m.LblShuffle.Visible = true;
  m.ImgShuffle.ZOrder(0);
  m.LblShuffle.ZOrder(0);
  m.TimerShuffle.setInterval(300);
  m.TimerShuffle.setEnabled(true);
  m.LblShuffle.Caption = c.table.ShuffleFrames[0];
  ShowShufflePanel(c);
  // start tests this flag, so a later press does not repeat the shuffle until it is set again.
  c.table.ShufflePending = 0;
}
