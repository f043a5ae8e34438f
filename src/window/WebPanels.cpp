#include "window/WebPanels.h"

#include "app/Client.h"

// The runtime has no web panel yet: the address and the visibility are kept for it.
void ShowAdvertPanel(Client& c, const std::string& address) {
  c.win.AdPanelAddress = address;
  c.win.AdPanelShown = -1;
}
