#pragma once
// The embedded web panels of the table: the advert panel WebBrowser1 on the image Bird, and the
// seat-shuffle page WebBrowser2 under the shuffle picture.
#include <string>

struct Client;
class MainForm;

// Connects the panels' events to the handlers below.
void WireWebPanels(Client& c, MainForm& m);

// The login answer's advert address: the panel goes there and is shown, unless an earlier page
// failed (then it stays hidden for the rest of the run).
void ShowAdvertPanel(Client& c, const std::string& address);
// Places the advert panel on Bird (2 pixels in, unscaled) at 82 by 80 times the scale, hidden.
void PlaceAdvertPanel(Client& c, double scaleX, double scaleY);
// The shuffle page: navigates to ShufflePageUrl, brings the panel to the front and shows it.
void ShowShufflePanel(Client& c);
void HideShufflePanel(Client& c);

void WebBrowser1_DocumentComplete(Client& c, const std::string& url);
void WebBrowser1_NavigateError(Client& c, const std::string& url, int statusCode);
void WebBrowser2_DownloadComplete(Client& c);
void WebBrowser2_NavigateError(Client& c, const std::string& url, int statusCode);
bool M_Dom1_oncontextmenu(Client& c);
bool M_Dom2_oncontextmenu(Client& c);
// Starts the random seating's shuffle display: the seats are cleared, the shuffle picture,
// its caption and page are shown and its timer runs.
void StartSeatShuffle(Client& c);
