#pragma once
// The plug-in operations the dispatcher calls: creating it when a profile arrives and clearing
// its display at each hand start.
struct Client;

// Makes the plug-in ready for this table; false when it cannot be used (PropState -1).
bool InitGameDll(Client& c);
// Clears the item display once per hand.
void ClearPropShow(Client& c);
